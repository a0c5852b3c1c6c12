/*
 * Works out a skill's figures and texts from its saved level, its unlock flag, the number table
 * and the text table. The constructor settles the level first, because the price, the value and
 * the texts follow from it. LevelUp and Unlock write only to the preferences, so an object built
 * earlier keeps its old figures and a new one has to be made to see the change.
 */
#include "core/skill_data.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/checked_prefs.h"
#include "core/game_flags.h"
#include "core/hero_type.h"
#include "core/int32.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/skill_slot.h"
#include "core/skill_texts.h"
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
struct SkillNumbers {
    float increment;
    float base;
};

// By hero kind, then slot. The fixed skill (kind 1, slot 2) is described separately below.
constexpr std::array<std::array<SkillNumbers, kSlots>, kHeroKinds> kSkills = {{
    {{{0.1f, 2.8f}, {0.0f, 25.0f}, {0.02f, 0.45f}}},
    {{{0.05f, 0.95f}, {0.1f, 1.4f}, {0.15f, 3.9f}}},
    {{{0.02f, 0.5f}, {0.1f, 1.9f}, {0.1f, 4.9f}}},
    {{{0.1f, 0.9f}, {0.1f, 1.9f}, {0.1f, 1.9f}}},
}};
static_assert(SkillTexts::heroKinds == kHeroKinds && SkillTexts::slots == kSlots, "one text per skill");

constexpr float kFixedValue = 25.0f;

static_assert(platform::EnumNames<SkillSlot>::members().size() == kSlots, "one skill row per slot");

// Has to pass before a kind or slot becomes a table index or part of a key; action ends the log
// line with what the caller does instead.
bool IsKnown(HeroType kind, SkillSlot slot, std::string_view action) {
    if (platform::EnumNames<HeroType>::Has(kind) && platform::EnumNames<SkillSlot>::Has(slot)) return true;
    platform::Log::Warning("SkillData: no skill of hero kind " + std::to_string(static_cast<int>(kind)) +
                           " in slot " + std::to_string(static_cast<int>(slot)) + "; " + std::string(action));
    return false;
}

std::string SkillKey(HeroType kind, SkillSlot slot) {
    return Keys::Skill(kind, slot);
}

std::string UnlockKey(HeroType kind, SkillSlot slot) {
    return Keys::SkillUnlocked(kind, slot);
}

bool ShowsChinese() {
    return platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified &&
           !GameFlags::forceEnglish;
}

// Takes a fraction: 0.5 comes out as 50, with no percent sign added here.
std::string Percent(float value) {
    return platform::NumberFormat::Format(value * 100.0f, kPercentFormat);
}

}  // namespace

SkillData::SkillData(HeroType kind, SkillSlot slot) {
    if (!IsKnown(kind, slot, "it stays empty")) return;
    key = SkillKey(kind, slot);

    // The preference holds the levels gained, one less than the level: 0 reads as level 1, and 29
    // reaches the cap of 30.
    level = WrapToInt32(static_cast<std::int64_t>(CheckedPrefs::GetInt(key)) + 1);
    if (level >= SaveStore::GetMaxSkillLevel()) {
        maxed = true;
        // A saved number past the cap is pulled back, so price and value stop growing there.
        level = SaveStore::GetMaxSkillLevel();
    } else if (level < 1) {
        platform::Log::Warning("SkillData: '" + key + "' holds level " + std::to_string(level) +
                               "; it reads as level 1");
        level = 1;
    }

    if (slot == SkillSlot::Skill1) {
        locked = false;
        price = level;
    } else {
        // Only the 1 that Unlock writes opens a slot; any other number leaves it locked.
        locked = CheckedPrefs::GetInt(UnlockKey(kind, slot)) != 1;
        price = !locked ? level : (slot == SkillSlot::Skill2 ? unlockPriceSlot2 : unlockPriceSlot3);
    }

    // Kinds and slots count from 1, the tables from 0.
    const auto kindIndex = static_cast<std::size_t>(static_cast<int>(kind) - 1);
    const auto slotIndex = static_cast<std::size_t>(static_cast<int>(slot) - 1);
    const SkillTexts::Entry& entry = SkillTexts::skills[kindIndex][slotIndex];
    const SkillTexts::Text& text = ShowsChinese() ? entry.chinese : entry.english;
    if (kind == HeroType::Hero1 && slot == SkillSlot::Skill2) {
        increment = 0.0f;
        value = kFixedValue;
        // Its value is the same at every level, so once unlocked there is nothing left to buy.
        // While locked, it keeps the unlock price set above.
        if (!locked) maxed = true;
        name = text.name;
        description = text.lead;
        nextText = entry.next;
        return;
    }

    const SkillNumbers& row = kSkills[kindIndex][slotIndex];
    increment = row.increment;
    // Level 1 already includes one increment. Hero1's first skill at level 5 has 5 x 0.1 + 2.8 =
    // 3.3, shown as 330, with 340 as the next level's figure.
    value = static_cast<float>(level) * increment + row.base;
    name = text.name;
    description = text.lead + Percent(value) + text.closing;
    nextText = Percent(value + increment) + entry.next;
}

void SkillData::LevelUp(HeroType kind, SkillSlot slot) {
    if (!IsKnown(kind, slot, "no level added")) return;
    const std::string levelKey = SkillKey(kind, slot);
    // Adds to the stored count, not to the level: 4 becomes 5, which takes the skill from level 5
    // to 6. Payment is the caller's part.
    PlayerPrefs::SetInt(levelKey, WrapToInt32(static_cast<std::int64_t>(CheckedPrefs::GetInt(levelKey)) + 1));
}

void SkillData::Unlock(HeroType kind, SkillSlot slot) {
    if (!IsKnown(kind, slot, "nothing unlocked")) return;
    const std::string unlockKey = UnlockKey(kind, slot);
    PlayerPrefs::SetInt(unlockKey, 1);
    platform::Log::Info("Skill unlocked: " + unlockKey);
}

}  // namespace fern::core
