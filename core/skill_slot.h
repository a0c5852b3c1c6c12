#pragma once

#include <string_view>

namespace fern::core {

// The three skill slots of a hero kind; the member names are part of skill keys.
enum class SkillSlot { Skill1 = 1, Skill2 = 2, Skill3 = 3 };

// The member name; empty for a value that is no member.
std::string_view SkillSlotName(SkillSlot slot);

}  // namespace fern::core
