#pragma once

namespace fern::core {

// A category between the category buttons and the category tab. Only 0 has a meaning of its own; the
// buttons in the scene carry their other values.
enum class CategoryKind { None = 0 };

}  // namespace fern::core
