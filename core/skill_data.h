#pragma once

#include <string>

#include "core/hero_type.h"
#include "core/skill_slot.h"

namespace fern::core {

// One skill of one hero kind at its saved level. Built fresh from the preferences store wherever one is
// needed, so it never goes stale. A hero kind that is no member or a slot outside 1-3 gives an empty skill at
// level 1 with no key, and a log line.
class SkillData {
public:
    // Crystals to unlock the second and third slots.
    static constexpr int unlockPriceSlot2 = 20;
    static constexpr int unlockPriceSlot3 = 30;

    SkillData(HeroType kind, SkillSlot slot);

    // Saved level + 1, with no limit test: the caller stops at the level cap.
    static void LevelUp(HeroType kind, SkillSlot slot);
    static void Unlock(HeroType kind, SkillSlot slot);

    // Value gained per level.
    float increment = 0.0f;
    // Not yet unlocked (slots 2 and 3 only).
    bool locked = false;
    // Level cap reached, or the fixed skill once unlocked.
    bool maxed = false;
    // 1 to 30.
    int level = 1;
    // level x increment + base; the skill roll multiplies its amount by it.
    float value = 0.0f;
    std::string name;
    // Embeds the value as a percentage.
    std::string description;
    // The next level's value as a percentage, then a fixed suffix.
    std::string nextText;
    // Crystals for the next step: the unlock price while locked, else the current level.
    int price = 0;
    // Hero kind name then slot name: the level's preference key and the icon's sprite name.
    std::string key;
};

}  // namespace fern::core
