#pragma once

#include <string>

namespace fern::battle {

// A companion's skill as the companion screens show it.
struct SkillInfo {
    std::string title;
    std::string description;
    std::string nextLevel;
};

}  // namespace fern::battle
