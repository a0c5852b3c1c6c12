#pragma once

#include "core/category_kind.h"
#include "platform/base/event.h"

namespace fern::core {

// A category chosen by a category button; CategoryKind::None closes the category tab.
struct CategoryEvents {
    inline static platform::Event<CategoryKind> CategorySelected;

    static void RaiseCategorySelected(CategoryKind category);
};

}  // namespace fern::core
