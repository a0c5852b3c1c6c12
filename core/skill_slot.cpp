/*
 * Gives a slot's member name as text; a number that matches no member gives an empty view.
 */
#include "core/skill_slot.h"

namespace fern::core {

std::string_view SkillSlotName(SkillSlot slot) {
    switch (slot) {
        case SkillSlot::Skill1:
            return "Skill1";
        case SkillSlot::Skill2:
            return "Skill2";
        case SkillSlot::Skill3:
            return "Skill3";
    }
    return {};
}

}  // namespace fern::core
