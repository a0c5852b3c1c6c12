#pragma once

#include <string>

namespace fern::platform {

// A font asset by name, registered by `content/` with Resources::Register<Font>. Headless, a font is only
// its identity: which one a text uses.
struct Font {
    std::string name;
};

}  // namespace fern::platform
