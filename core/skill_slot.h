#pragma once

#include "platform/base/enum_names.h"

namespace fern::core {

// The three skill slots of a hero kind; the member names are part of skill keys. `SkillSlot{}` (0) stands
// for no slot where a choice may be empty; a stored choice may hold any number, which no member matches.
enum class SkillSlot { Skill1 = 1, Skill2 = 2, Skill3 = 3 };

constexpr auto EnumNamesOf(SkillSlot) {
    return platform::MakeEnumTable<SkillSlot>({
        {SkillSlot::Skill1, "Skill1"},
        {SkillSlot::Skill2, "Skill2"},
        {SkillSlot::Skill3, "Skill3"},
    });
}

}  // namespace fern::core
