#pragma once

#include <string>

#include "core/hero_type.h"

namespace fern::content {

// The skeleton data of the four hero kinds: the body bones, the animations and keyed events of the kind's
// "skeleton" record in the data files, and the gear look.
struct HeroSkeletons {
    static std::string Name(core::HeroType kind);
    static void RegisterAll();
};

}  // namespace fern::content
