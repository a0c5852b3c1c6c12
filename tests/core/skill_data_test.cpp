/*
 * Checks how a skill's level, value, price, lock state and texts are put together from saved keys,
 * the device language and a flag. A SkillData is a snapshot taken when it is constructed, while
 * the static LevelUp and Unlock change only what is saved. The tests therefore write keys or call
 * those functions first and build a new object afterwards. One table of twelve hero and slot pairs
 * supplies the expected values at level 1 and at the cap.
 */
#include "core/skill_data.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "core/game_flags.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "core/skill_slot.h"
#include "platform/base/application.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

using platform::Application;
using platform::PlayerPrefs;
using platform::SystemLanguage;

class SkillDataTest : public test::EngineTest {};

// The slot is kept as a plain number so that it can be printed in traces and passed to the price
// helper; Slot() casts it for the calls that need the enum.
struct SkillRow {
    HeroType kind;
    int slot;
    float valueAtLevel1;
    float valueAtCap;
    SkillSlot Slot() const { return static_cast<SkillSlot>(slot); }
};

// Values grow by a fixed amount over the 29 steps from level 1 to level 30. For the first row that
// is (5.8 - 2.9) / 29 = 0.1 a level. The second row is the fixed skill, with the same value at
// both ends.
constexpr SkillRow kSkillTable[] = {
    {HeroType::Hero1, 1, 2.9f, 5.8f},  {HeroType::Hero1, 2, 25.0f, 25.0f}, {HeroType::Hero1, 3, 0.47f, 1.05f},
    {HeroType::Hero2, 1, 1.0f, 2.45f}, {HeroType::Hero2, 2, 1.5f, 4.4f},   {HeroType::Hero2, 3, 4.05f, 8.4f},
    {HeroType::Hero3, 1, 0.52f, 1.1f}, {HeroType::Hero3, 2, 2.0f, 4.9f},   {HeroType::Hero3, 3, 5.0f, 7.9f},
    {HeroType::Hero4, 1, 1.0f, 3.9f},  {HeroType::Hero4, 2, 2.0f, 4.9f},   {HeroType::Hero4, 3, 2.0f, 4.9f},
};

// For a new player the second and third slots are locked, so 20 and 30 are the prices of unlocking
// them; the first slot is open and shows its price at level 1.
int NewPlayerPrice(int slot) {
    return slot == 1 ? 1 : (slot == 2 ? 20 : 30);
}

TEST_F(SkillDataTest, NewHeroHasLevelOneSkillsWithTheSecondAndThirdLocked) {
    for (const SkillRow& row : kSkillTable) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(row.kind) << " slot " << row.slot);
        const SkillData skill(row.kind, row.Slot());
        EXPECT_EQ(skill.level, 1);
        EXPECT_FLOAT_EQ(skill.value, row.valueAtLevel1);
        EXPECT_EQ(skill.locked, row.slot != 1);
        EXPECT_EQ(skill.price, NewPlayerPrice(row.slot));
        // The fixed skill counts as maxed only once unlocked.
        EXPECT_FALSE(skill.maxed);
        EXPECT_EQ(skill.key, Keys::Skill(row.kind, row.Slot()));
        EXPECT_FALSE(skill.name.empty());
        EXPECT_FALSE(skill.description.empty());
    }
}

TEST_F(SkillDataTest, SavedLevelBeyondTheCapBuildsTheCappedSkill) {
    for (const SkillRow& row : kSkillTable) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(row.kind) << " slot " << row.slot);
        // Saves a level above the cap; 40 must be read as 30.
        PlayerPrefs::SetInt(Keys::Skill(row.kind, row.Slot()), 40);
        SkillData::Unlock(row.kind, row.Slot());
        const SkillData skill(row.kind, row.Slot());
        EXPECT_EQ(skill.level, 30);
        EXPECT_TRUE(skill.maxed);
        EXPECT_FALSE(skill.locked);
        // An unlocked skill's price equals its level, here 30.
        EXPECT_EQ(skill.price, 30);
        EXPECT_FLOAT_EQ(skill.value, row.valueAtCap);
    }
}

TEST_F(SkillDataTest, DescriptionAndNextTextCarryTheValueAsAPercentage) {
    const SkillData skill(HeroType::Hero3, SkillSlot::Skill1);
    EXPECT_NE(skill.description.find("52"), std::string::npos) << skill.description;
    // rfind from position 0 can match only at the start, so the text must begin with 54: the value
    // 0.52 plus one step of 0.02, shown as a percentage.
    EXPECT_EQ(skill.nextText.rfind("54", 0), 0u) << skill.nextText;
}

TEST_F(SkillDataTest, UnlockingKeepsLevelOneAndTheNextStepCostsOneCrystal) {
    SkillData::Unlock(HeroType::Hero2, SkillSlot::Skill3);
    EXPECT_TRUE(log().Contains(Keys::SkillUnlocked(HeroType::Hero2, SkillSlot::Skill3)));
    SkillData skill(HeroType::Hero2, SkillSlot::Skill3);
    EXPECT_FALSE(skill.locked);
    EXPECT_EQ(skill.level, 1);
    EXPECT_FLOAT_EQ(skill.value, 4.05f);
    // Unlocking replaces the unlock price of 30 with the price of the next level, which is 1 at
    // level 1.
    EXPECT_EQ(skill.price, 1);

    SkillData::LevelUp(HeroType::Hero2, SkillSlot::Skill3);
    // Built again because the existing object still holds level 1.
    skill = SkillData(HeroType::Hero2, SkillSlot::Skill3);
    EXPECT_EQ(skill.level, 2);
    EXPECT_EQ(skill.price, 2);
}

TEST_F(SkillDataTest, FixedSkillIsWorthTwentyFiveAtAnyLevelAndMaxedOnceUnlocked) {
    SkillData::Unlock(HeroType::Hero1, SkillSlot::Skill2);
    // All three saved levels lie below the cap of 30, so being maxed here comes from the skill
    // having no growth, not from its level.
    for (int saved : {0, 12, 29}) {
        SCOPED_TRACE(saved);
        PlayerPrefs::SetInt(Keys::Skill(HeroType::Hero1, SkillSlot::Skill2), saved);
        const SkillData skill(HeroType::Hero1, SkillSlot::Skill2);
        EXPECT_FLOAT_EQ(skill.value, 25.0f);
        EXPECT_FLOAT_EQ(skill.increment, 0.0f);
        EXPECT_TRUE(skill.maxed);
    }
}

TEST_F(SkillDataTest, ChineseTextsOnlyOnASimplifiedChineseDeviceWithoutForceEnglish) {
    // The English texts are captured before the device language changes, because a skill picks its
    // texts while it is constructed.
    std::vector<SkillData> english;
    for (const SkillRow& row : kSkillTable)
        english.emplace_back(row.kind, row.Slot());

    Application::SetSystemLanguage(SystemLanguage::ChineseSimplified);
    for (std::size_t i = 0; i < std::size(kSkillTable); ++i) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << static_cast<int>(kSkillTable[i].kind) << " slot " << kSkillTable[i].slot);
        GameFlags::forceEnglish = false;
        const SkillData chinese(kSkillTable[i].kind, kSkillTable[i].Slot());
        EXPECT_NE(chinese.name, english[i].name);
        EXPECT_NE(chinese.description, english[i].description);
        // The next-level text is the same in both languages; only name and description are
        // translated.
        EXPECT_EQ(chinese.nextText, english[i].nextText);

        GameFlags::forceEnglish = true;
        const SkillData forced(kSkillTable[i].kind, kSkillTable[i].Slot());
        EXPECT_EQ(forced.name, english[i].name);
        EXPECT_EQ(forced.description, english[i].description);
    }

    // The generic Chinese device language does not count.
    GameFlags::forceEnglish = false;
    Application::SetSystemLanguage(SystemLanguage::Chinese);
    // Index 7 is Hero3 with slot 2, as the table has three rows per hero: 2 * 3 + 1.
    EXPECT_EQ(SkillData(HeroType::Hero3, SkillSlot::Skill2).name, english[7].name);
}

TEST_F(SkillDataTest, UnknownHeroKindOrSlotGivesAnEmptySkillAndALogLine) {
    // The first two pairs have a kind outside 1 to 4, the last two a valid kind with a slot
    // outside 1 to 3.
    for (auto [kind, slot] : {std::pair{0, 1}, std::pair{5, 1}, std::pair{2, 0}, std::pair{2, 4}}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " slot " << slot);
        log().Clear();
        // A kind that is no member, as a cast from a stored number makes it.
        const HeroType unknown = static_cast<HeroType>(kind);
        const SkillData skill(unknown, static_cast<SkillSlot>(slot));
        EXPECT_EQ(skill.level, 1);
        EXPECT_FLOAT_EQ(skill.value, 0.0f);
        EXPECT_EQ(skill.price, 0);
        EXPECT_TRUE(skill.key.empty());
        EXPECT_TRUE(skill.name.empty());
        // The message names the hero kind even when the slot is the part that does not exist.
        EXPECT_TRUE(log().Contains("no skill of hero kind " + std::to_string(kind)));
        // Both calls must accept the unknown pair without storing anything; the checks after the
        // loop depend on them.
        SkillData::LevelUp(unknown, static_cast<SkillSlot>(slot));
        SkillData::Unlock(unknown, static_cast<SkillSlot>(slot));
    }
    // Neither a slot name without a hero nor a hero name without a slot may have become a key.
    EXPECT_EQ(PlayerPrefs::Store().Has("Skill1"), false);
    EXPECT_EQ(PlayerPrefs::Store().Has("Hero2"), false);
}

TEST_F(SkillDataTest, DamagedSavedLevelReadsAsLevelOne) {
    // A negative number is rejected just like text: both read as level 1.
    PlayerPrefs::SetInt(Keys::Skill(HeroType::Hero4, SkillSlot::Skill1), -5);
    EXPECT_EQ(SkillData(HeroType::Hero4, SkillSlot::Skill1).level, 1);
    PlayerPrefs::SetString(Keys::Skill(HeroType::Hero4, SkillSlot::Skill1), "ten");
    EXPECT_EQ(SkillData(HeroType::Hero4, SkillSlot::Skill1).level, 1);
    EXPECT_TRUE(log().Contains(Keys::Skill(HeroType::Hero4, SkillSlot::Skill1)));
}

}  // namespace
}  // namespace fern::core
