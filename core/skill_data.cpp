#include "core/skill_data.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "core/checked_prefs.h"
#include "core/game_flags.h"
#include "core/hero_type.h"
#include "core/int32.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/skill_slot.h"
#include "platform/base/application.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/persistence/player_prefs.h"
#include "platform/text/number_format.h"

namespace fern::core {

using platform::PlayerPrefs;

namespace {

constexpr int kHeroKinds = 4;
static_assert(platform::EnumNames<HeroType>::members().size() == kHeroKinds, "one skill row per hero kind");
constexpr int kSlots = 3;
constexpr std::string_view kPercentFormat = "0";
constexpr std::string_view kNextSuffix = "% at the next level";

struct SkillText {
    std::string_view name;
    std::string_view prefix;
    std::string_view suffix;
};

struct SkillRow {
    float increment;
    float base;
    SkillText english;
    SkillText chinese;
};

// By hero kind, then slot. The fixed skill (kind 1, slot 2) is described separately below.
const std::array<std::array<SkillRow, kSlots>, kHeroKinds> kSkills = {{
    {{
        {0.1f,
         2.8f,
         {"Heavy Strike", "Strikes an enemy for ", "% of physical damage."},
         {"重击", "重击敌人，造成", "%的物理伤害。"}},
        {0.0f, 25.0f, {}, {}},
        {0.02f,
         0.45f,
         {"Whirlwind", "Sweeps every enemy for ", "% of physical damage."},
         {"旋风斩", "横扫所有敌人，造成", "%的物理伤害。"}},
    }},
    {{
        {0.05f,
         0.95f,
         {"Battle Fury", "For three turns every strike adds a blow of ", "% of physical damage."},
         {"战意", "三回合内每次攻击追加一击，造成", "%的物理伤害。"}},
        {0.1f,
         1.4f,
         {"Plunder", "Robs an enemy for ", "% of physical damage and takes its coins."},
         {"掠夺", "掠夺敌人，造成", "%的物理伤害并夺取金币。"}},
        {0.15f,
         3.9f,
         {"Assassinate", "Strikes from the shadows for ", "% of physical damage; it may slay outright."},
         {"暗杀", "从暗影中突袭，造成", "%的物理伤害，有几率直接击杀。"}},
    }},
    {{
        {0.02f,
         0.5f,
         {"Arcane Bolt", "Hurls a bolt for ", "% of magic damage."},
         {"奥术飞弹", "发射飞弹，造成", "%的魔法伤害。"}},
        {0.1f,
         1.9f,
         {"Frost Nova", "Freezes an enemy for ", "% of magic damage and stuns it."},
         {"冰霜新星", "冰冻敌人，造成", "%的魔法伤害并使其眩晕。"}},
        {0.1f,
         4.9f,
         {"Meteor", "Calls down a meteor for ", "% of magic damage."},
         {"陨石术", "召唤陨石，造成", "%的魔法伤害。"}},
    }},
    {{
        {0.1f,
         0.9f,
         {"Charged Shot", "Fires a charged shot for ", "% of physical damage."},
         {"蓄力射击", "射出蓄力一箭，造成", "%的物理伤害。"}},
        {0.1f,
         1.9f,
         {"Arrow Rain", "Looses a volley for ", "% of physical damage on each target."},
         {"箭雨", "射出一轮箭雨，对每个目标造成", "%的物理伤害。"}},
        {0.1f,
         1.9f,
         {"Piercing Shot", "Fires a piercing shot for ", "% of physical damage."},
         {"穿透射击", "射出穿透一箭，造成", "%的物理伤害。"}},
    }},
}};

constexpr float kFixedValue = 25.0f;
constexpr std::string_view kFixedName = "Iron Guard";
constexpr std::string_view kFixedDescription =
    "Shields the whole party: every hero takes 35% less damage for "
    "three turns.";
constexpr std::string_view kFixedNextText = "Fully trained";
constexpr std::string_view kFixedChineseName = "钢铁守护";
constexpr std::string_view kFixedChineseDescription = "守护全队：三回合内所有英雄受到的伤害减少35%。";

bool IsKnown(HeroType kind, int slot, std::string_view action) {
    if (platform::EnumNames<HeroType>::Has(kind) && slot >= 1 && slot <= kSlots) return true;
    platform::Log::Warning("SkillData: no skill of hero kind " + std::to_string(static_cast<int>(kind)) +
                           " in slot " + std::to_string(slot) + "; " + std::string(action));
    return false;
}

std::string SkillKey(HeroType kind, int slot) {
    return Keys::Skill(kind, static_cast<SkillSlot>(slot));
}

std::string UnlockKey(HeroType kind, int slot) {
    return Keys::SkillUnlocked(kind, static_cast<SkillSlot>(slot));
}

bool ShowsChinese() {
    return platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified &&
           !GameFlags::forceEnglish;
}

std::string Percent(float value) {
    return platform::NumberFormat::Format(value * 100.0f, kPercentFormat);
}

}  // namespace

SkillData::SkillData(HeroType kind, int slot) {
    if (!IsKnown(kind, slot, "it stays empty")) return;
    key = SkillKey(kind, slot);

    level = WrapToInt32(static_cast<std::int64_t>(CheckedPrefs::GetInt(key)) + 1);
    if (level >= SaveStore::GetMaxSkillLevel()) {
        maxed = true;
        level = SaveStore::GetMaxSkillLevel();
    } else if (level < 1) {
        platform::Log::Warning("SkillData: '" + key + "' holds level " + std::to_string(level) +
                               "; it reads as level 1");
        level = 1;
    }

    if (slot == 1) {
        locked = false;
        price = level;
    } else {
        locked = CheckedPrefs::GetInt(UnlockKey(kind, slot)) != 1;
        price = !locked ? level : (slot == 2 ? unlockPriceSlot2 : unlockPriceSlot3);
    }

    if (kind == HeroType::Hero1 && slot == 2) {
        increment = 0.0f;
        value = kFixedValue;
        if (!locked) maxed = true;
        name = kFixedName;
        description = kFixedDescription;
        nextText = kFixedNextText;
        if (ShowsChinese()) {
            name = kFixedChineseName;
            description = kFixedChineseDescription;
        }
        return;
    }

    const SkillRow& row =
        kSkills[static_cast<std::size_t>(static_cast<int>(kind) - 1)][static_cast<std::size_t>(slot - 1)];
    increment = row.increment;
    value = static_cast<float>(level) * increment + row.base;
    const SkillText& text = ShowsChinese() ? row.chinese : row.english;
    name = text.name;
    description = std::string(text.prefix) + Percent(value) + std::string(text.suffix);
    nextText = Percent(value + increment) + std::string(kNextSuffix);
}

void SkillData::LevelUp(HeroType kind, int slot) {
    if (!IsKnown(kind, slot, "no level added")) return;
    const std::string levelKey = SkillKey(kind, slot);
    PlayerPrefs::SetInt(levelKey, WrapToInt32(static_cast<std::int64_t>(CheckedPrefs::GetInt(levelKey)) + 1));
}

void SkillData::Unlock(HeroType kind, int slot) {
    if (!IsKnown(kind, slot, "nothing unlocked")) return;
    const std::string unlockKey = UnlockKey(kind, slot);
    PlayerPrefs::SetInt(unlockKey, 1);
    platform::Log::Info("Skill unlocked: " + unlockKey);
}

}  // namespace fern::core
