/*
 * Exercises a hero's numbers from saved values to battle rolls. A hero is built from a kind, four
 * base attributes and a flag that sends its power to the team score; construction reads the saved
 * level and points, and setting gear, spending points or unlocking recalculates the derived
 * fields. Rolls, hits and rage then work on those fields, which some tests overwrite directly.
 * Earlier progress must be saved before the hero is built, or picked up with Recalculate. Random
 * draws are scripted where an exact amount matters.
 */
#include "core/hero_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio_hub.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "core/notice_counter.h"
#include "core/skill_slot.h"
#include "core/team_score.h"
#include "platform/base/enum_names.h"
#include "platform/base/random.h"
#include "platform/objects/behaviour.h"
#include "platform/persistence/player_prefs.h"
#include "services/leaderboard_service.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/reported_scores.h"

namespace fern::core {
namespace {

using platform::PlayerPrefs;
using platform::Random;
using services::LeaderboardService;

class HeroStatsTest : public test::EngineTest {
protected:
    static void Save(HeroType kind, HeroSavedValue value, int stored) {
        PlayerPrefs::SetInt(Keys::HeroSaved(kind, value), stored);
    }
    // The fallback of -1 tells a missing value from a stored 0.
    static int Saved(HeroType kind, HeroSavedValue value) {
        return PlayerPrefs::GetInt(Keys::HeroSaved(kind, value), -1);
    }
    static std::vector<std::int64_t> BestLevelReports() {
        return test::ReportedScores(LeaderboardService::BestLevelBoardId);
    }
};

// Hosts the experience gain as the hero unit does.
class GainHost : public platform::Behaviour {
public:
    std::vector<int> levelsAtCallback;
    HeroStats* stats = nullptr;
    // Notes the level at the moment of the call. The stats pointer has to be set before the gain
    // starts, because the first step can already level up.
    void OnLevelUp() { levelsAtCallback.push_back(stats->level); }
};

struct SfxHeard {
    // The list is static and outlives a test, so it is cleared before use. Each clip name is
    // copied, as the view need not last beyond the call.
    inline static std::vector<std::string> clips;
    static void On(std::string_view clip, float, float, bool, float) { clips.emplace_back(clip); }
};

TEST_F(HeroStatsTest, NewPlayersHeroStartsAtLevelOneAndOnlyKindOneIsUnlocked) {
    for (const auto& [kind, name] : platform::EnumNames<HeroType>::members()) {
        SCOPED_TRACE(name);
        // The four tens are base strength, agility, intellect and vitality, in that order.
        const HeroStats hero(kind, 10, 10, 10, 10, false);
        EXPECT_EQ(hero.level, 1);
        EXPECT_FLOAT_EQ(hero.xp, 0.0f);
        EXPECT_EQ(hero.points, 0);
        EXPECT_EQ(hero.xpToNext, 15);
        EXPECT_EQ(hero.IsUnlocked(), kind == HeroType::Hero1);
        EXPECT_EQ(hero.GetUnlockPrice(), kind == HeroType::Hero1 ? 0 : 2000);
    }
    EXPECT_EQ(log().CountAtLeast(platform::LogLevel::Warning), 0);
}

TEST_F(HeroStatsTest, DerivedNumbersFollowTheAttributesWithoutGear) {
    struct Case {
        int attribute;
        float hp;
        platform::Vector2 range;
        float crit;
        float dodge;
    };
    // Hit points are five times the attribute, and the range runs from half of it to all of it,
    // halved in whole numbers: 7 gives 3 to 7. Critical chance is 7 x 0.3 + 2 = 4.1 and dodge
    // chance 7 x 0.2 + 2 = 3.4.
    for (const Case& c :
         {Case{10, 50.0f, {5.0f, 10.0f}, 5.0f, 4.0f}, Case{7, 35.0f, {3.0f, 7.0f}, 4.1f, 3.4f}}) {
        SCOPED_TRACE(c.attribute);
        const int a = c.attribute;
        const HeroStats hero(HeroType::Hero1, a, a, a, a, false);
        EXPECT_FLOAT_EQ(hero.hp, c.hp);
        EXPECT_FLOAT_EQ(hero.maxHp, c.hp);
        EXPECT_EQ(hero.damage, c.range);
        EXPECT_EQ(hero.magic, c.range);
        EXPECT_FLOAT_EQ(hero.critChance, c.crit);
        EXPECT_FLOAT_EQ(hero.dodgeChance, c.dodge);
    }
}

TEST_F(HeroStatsTest, SpentPointsAddToTheAttributesAndGearToTheDerivedNumbers) {
    Save(HeroType::Hero3, HeroSavedValue::SpentStrength, 2);
    Save(HeroType::Hero3, HeroSavedValue::SpentVitality, 1);
    HeroStats hero(HeroType::Hero3, 10, 10, 10, 10, false);
    EXPECT_EQ(hero.strength, 12);
    EXPECT_EQ(hero.vitality, 11);

    GearBonusRecord gear;
    gear.damage = {1.0f, 4.0f};
    gear.magic = {2.0f, 3.0f};
    gear.hp = 7;
    gear.critChance = 1.5f;
    gear.agility = 4;
    // The low value makes the refill visible: SetGear raises hit points to the new maximum of 11 x
    // 5 + 7 = 62.
    hero.hp = 3.0f;
    hero.SetGear(gear);

    EXPECT_EQ(hero.agility, 14);
    EXPECT_FLOAT_EQ(hero.maxHp, 62.0f);
    EXPECT_FLOAT_EQ(hero.hp, 62.0f);
    // Strength 12 alone gives 6 to 12, and the gear adds 1 and 4 to the ends.
    EXPECT_EQ(hero.damage, (platform::Vector2{7.0f, 16.0f}));
    EXPECT_EQ(hero.magic, (platform::Vector2{7.0f, 13.0f}));
    EXPECT_FLOAT_EQ(hero.critChance, 1.5f + (14 * 0.3f + 2.0f));
    EXPECT_FLOAT_EQ(hero.dodgeChance, 14 * 0.2f + 2.0f);
}

TEST_F(HeroStatsTest, LevelCurveNeedsFifteenTimesTheTriangleNumber) {
    struct Case {
        int level;
        int xpToNext;
    };
    // Level n needs 15 x n x (n + 1) / 2, so level 3 needs 15 x 6 = 90. The stored index is one
    // below the level.
    for (const Case& c : {Case{1, 15}, Case{2, 45}, Case{3, 90}, Case{10, 825}}) {
        SCOPED_TRACE(c.level);
        Save(HeroType::Hero2, HeroSavedValue::LevelIndex, c.level - 1);
        const HeroStats hero(HeroType::Hero2, 5, 5, 5, 5, false);
        EXPECT_EQ(hero.level, c.level);
        EXPECT_EQ(hero.xpToNext, c.xpToNext);
    }
    HeroStats hero(HeroType::Hero2, 5, 5, 5, 5, false);
    // The last case left index 9 in storage, but ComputeXpToNext works from the level field.
    hero.level = -1;
    hero.ComputeXpToNext();
    EXPECT_EQ(hero.xpToNext, 0);
}

TEST_F(HeroStatsTest, ExperienceGainLevelsUpOverTimeAndSavesWhatIsLeftAtTheEnd) {
    AudioHub::SfxRequested.Add(&SfxHeard::On);
    SfxHeard::clips.clear();
    HeroStats hero(HeroType::Hero4, 10, 10, 10, 10, true);
    auto* host = MakeComponent<GainHost>("Hero4");
    host->stats = &hero;
    // The first step runs inside the start call with the frame time of the frame before.
    Step(0.25f);

    // Each quarter second adds 25 of the 100. The first 25 passes the 15 needed, and experience
    // restarts at zero instead of keeping the extra 10. Two more steps make 50, past 45, and
    // restart it again; the fourth leaves 25. The callback sees the old level, since it runs
    // before the level rises.
    host->StartCoroutine(hero.GainXp([host] { host->OnLevelUp(); }, 100.0f, 1.0f));
    EXPECT_EQ(hero.level, 2);
    EXPECT_EQ(host->levelsAtCallback, std::vector<int>{1});
    RunFrames(2, 0.25f);
    EXPECT_EQ(hero.level, 3);
    // Experience is not written during the gain, so reaching level 3 has stored none yet.
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::HeroSaved(HeroType::Hero4, HeroSavedValue::Experience)));
    RunFrames(2, 0.25f);

    EXPECT_EQ(host->levelsAtCallback, (std::vector<int>{1, 2}));
    EXPECT_EQ(hero.level, 3);
    EXPECT_EQ(hero.xpToNext, 90);
    EXPECT_EQ(Saved(HeroType::Hero4, HeroSavedValue::Experience), 25);
    EXPECT_EQ(Saved(HeroType::Hero4, HeroSavedValue::LevelIndex), 2);
    EXPECT_EQ(Saved(HeroType::Hero4, HeroSavedValue::UnspentPoints), 2);
    EXPECT_EQ(hero.points, 2);
    EXPECT_EQ(NoticeCounter::Get(), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::bestHeroLevelKey), 3);
    EXPECT_EQ(BestLevelReports(), (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(SfxHeard::clips.size(), 2u);
    EXPECT_EQ(engine().routines().routineCount(), 0u);
    AudioHub::SfxRequested.Remove(&SfxHeard::On);
}

TEST_F(HeroStatsTest, LevelUpNotAboveTheBestLevelStoresAndReportsNothing) {
    // Level 2 stays below the stored best of 10, so neither the record nor the leaderboard is
    // touched.
    PlayerPrefs::SetInt(Keys::bestHeroLevelKey, 10);
    HeroStats hero(HeroType::Hero1, 10, 10, 10, 10, false);
    hero.LevelUp();
    EXPECT_EQ(hero.level, 2);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::bestHeroLevelKey), 10);
    EXPECT_TRUE(BestLevelReports().empty());
}

TEST_F(HeroStatsTest, DamageCostsAtLeastOneHitPointAndHealsStopAtTheMaximum) {
    struct Case {
        int kind;
        int amount;
        float hpAfter;
        int amountAfter;
    };
    // Hit points start at 40 of 50. Damage below 1 is raised to 1 and written back into the hit,
    // and damage of 45 goes through to -5 without stopping at zero. A heal of 20 stops at 50, yet
    // its amount stays 20.
    constexpr Case cases[] = {
        {HitInfo::damageKind, 0, 39.0f, 1}, {HitInfo::damageKind, -5, 39.0f, 1},
        {HitInfo::damageKind, 7, 33.0f, 7}, {HitInfo::damageKind, 45, -5.0f, 45},
        {HitInfo::healKind, 4, 44.0f, 4},   {HitInfo::healKind, 20, 50.0f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " amount " << c.amount);
        HeroStats hero(HeroType::Hero1, 10, 10, 10, 10, false);
        hero.hp = 40.0f;
        HitInfo hit(c.kind);
        hit.amount = c.amount;
        hero.ApplyHit(hit);
        EXPECT_FLOAT_EQ(hero.hp, c.hpAfter);
        EXPECT_EQ(hit.amount, c.amountAfter);
    }
}

TEST_F(HeroStatsTest, RageGrowsByShareOfHalfTheHitPointsOrByThirtyAndStopsAtAHundred) {
    HeroStats hero(HeroType::Hero1, 10, 10, 10, 10, false);
    // With true, rage grows by the amount's share of half the maximum hit points: 5 of 25 is 20
    // percent. With false it grows by a flat 30.
    hero.AddRage(true, 5);
    EXPECT_FLOAT_EQ(hero.rage, 20.0f);
    hero.AddRage(false, 0);
    EXPECT_FLOAT_EQ(hero.rage, 50.0f);
    hero.AddRage(true, 25);
    EXPECT_FLOAT_EQ(hero.rage, 100.0f);
    hero.AddRage(false, 0);
    EXPECT_FLOAT_EQ(hero.rage, 100.0f);
}

TEST_F(HeroStatsTest, CriticalRollDrawsBetweenMaxAndMaxPlusMin) {
    struct Case {
        float critChance;
        bool critical;
        int low;
        int high;
    };
    // The normal range is 5 to 10, so a critical lands between 10 and 10 + 5. The two chances
    // force one outcome for all 200 rolls.
    for (const Case& c : {Case{100.5f, true, 10, 15}, Case{0.0f, false, 5, 10}}) {
        SCOPED_TRACE(c.critChance);
        HeroStats hero(HeroType::Hero4, 10, 10, 10, 10, false);
        hero.critChance = c.critChance;
        for (int i = 0; i < 200; ++i) {
            const HitInfo hit = hero.RollPhysical();
            EXPECT_EQ(hit.kind, HitInfo::damageKind);
            EXPECT_EQ(hit.critical, c.critical);
            EXPECT_GE(hit.amount, c.low);
            EXPECT_LE(hit.amount, c.high);
        }
    }
    HeroStats healer(HeroType::Hero3, 10, 10, 10, 10, false);
    // The first draw decides the critical, 0 being under the chance of 5. The second is the
    // amount, and 100 comes out as 15, the top of the critical range.
    Random::Script({0.0f, 100.0f});
    const HitInfo heal = healer.RollMagicKind1();
    EXPECT_EQ(heal.kind, HitInfo::healKind);
    EXPECT_TRUE(heal.critical);
    EXPECT_EQ(heal.amount, 15);
}

TEST_F(HeroStatsTest, SkillRollsScaleTheAmountByTheSkillValue) {
    struct Case {
        HeroType kind;
        int slot;
        float amountDraw;
        int amount;
        bool stun;
    };
    // No critical (draw 99); the second draw is the raw amount.
    constexpr Case cases[] = {
        {HeroType::Hero1, 1, 8.0f, 23, false}, {HeroType::Hero1, 3, 8.0f, 3, false},
        {HeroType::Hero2, 3, 8.0f, 32, false}, {HeroType::Hero3, 1, 9.0f, 4, false},
        {HeroType::Hero3, 2, 9.0f, 18, true},  {HeroType::Hero3, 3, 9.0f, 45, false},
        {HeroType::Hero4, 2, 7.0f, 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << " slot " << c.slot);
        HeroStats hero(c.kind, 10, 10, 10, 10, false);
        // The raw draws lie inside the normal range of 5 to 10. Hero3's third skill turns 9 into
        // 45, five times as much, and Hero4's second turns 7 into 14.
        Random::Script({99.0f, c.amountDraw});
        const HitInfo hit = hero.RollSkill(static_cast<SkillSlot>(c.slot));
        EXPECT_EQ(hit.kind, HitInfo::damageKind);
        EXPECT_FALSE(hit.critical);
        EXPECT_EQ(hit.amount, c.amount);
        EXPECT_EQ(hit.stun, c.stun);
        Random::ClearScript();
    }
}

TEST_F(HeroStatsTest, KindOnesSecondSkillIsAnEmptyDamageRecord) {
    HeroStats hero(HeroType::Hero1, 10, 10, 10, 10, false);
    const HitInfo hit = hero.RollSkill(SkillSlot::Skill2);
    EXPECT_EQ(hit.kind, HitInfo::damageKind);
    EXPECT_EQ(hit.amount, 0);
    // The roll sets the multiplier even though it returns no amount.
    EXPECT_FLOAT_EQ(hero.skillMultiplier, 25.0f);
}

TEST_F(HeroStatsTest, KindTwoSkillsRollWithHalfTheAgilityAddedToTheCriticalChance) {
    // A draw of 7 is under 5 + 10 x 0.5 but not under 5.
    for (HeroType kind : {HeroType::Hero2, HeroType::Hero4}) {
        SCOPED_TRACE(static_cast<int>(kind));
        HeroStats hero(kind, 10, 10, 10, 10, false);
        Random::Script({7.0f, 12.0f});
        EXPECT_EQ(hero.RollSkill(SkillSlot::Skill1).critical, kind == HeroType::Hero2);
        EXPECT_FLOAT_EQ(hero.critChance, 5.0f);
        Random::ClearScript();
    }
    // 0.1 + 1000.5 - 1000.5 is not 0.1 in reals of this size.
    HeroStats hero(HeroType::Hero2, 10, 2001, 10, 10, false);
    hero.critChance = 0.1f;
    for (int slot = 1; slot <= 3; ++slot)
        hero.RollSkill(static_cast<SkillSlot>(slot));
    // The comparison is exact because taking the extra chance off by subtraction would leave a
    // rounding error; the old value has to be kept and put back.
    EXPECT_EQ(hero.critChance, 0.1f);
}

TEST_F(HeroStatsTest, ResetGivesEverySpentPointBack) {
    Save(HeroType::Hero2, HeroSavedValue::LevelIndex, 7);
    Save(HeroType::Hero2, HeroSavedValue::SpentStrength, 3);
    Save(HeroType::Hero2, HeroSavedValue::SpentAgility, 2);
    Save(HeroType::Hero2, HeroSavedValue::SpentIntellect, 1);
    Save(HeroType::Hero2, HeroSavedValue::SpentVitality, 1);
    Save(HeroType::Hero2, HeroSavedValue::UnspentPoints, 0);
    HeroStats hero(HeroType::Hero2, 10, 11, 12, 13, false);
    GearBonusRecord gear;
    gear.strength = 2;
    hero.SetGear(gear);

    hero.ResetPoints();

    // The 3 + 2 + 1 + 1 spent points come back as 7. Zeros are stored rather than the keys
    // removed, and strength keeps its gear bonus: 10 + 2 = 12.
    EXPECT_EQ(hero.points, 7);
    EXPECT_EQ(Saved(HeroType::Hero2, HeroSavedValue::UnspentPoints), 7);
    for (auto spent : {HeroSavedValue::SpentStrength, HeroSavedValue::SpentAgility,
                       HeroSavedValue::SpentIntellect, HeroSavedValue::SpentVitality})
        EXPECT_EQ(Saved(HeroType::Hero2, spent), 0);
    EXPECT_EQ(hero.strength, 12);
    EXPECT_EQ(hero.agility, 11);
    EXPECT_EQ(hero.intellect, 12);
    EXPECT_EQ(hero.vitality, 13);
}

TEST_F(HeroStatsTest, AddingAPointSpendsOneUnspentPoint) {
    HeroStats hero(HeroType::Hero3, 10, 10, 10, 10, false);
    // With no unspent point the call spends nothing and creates no key.
    hero.AddPoint1();
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::HeroSaved(HeroType::Hero3, HeroSavedValue::SpentStrength)));

    Save(HeroType::Hero3, HeroSavedValue::UnspentPoints, 2);
    // The two points were stored after construction, so the hero sees them once Recalculate has
    // read storage again.
    hero.Recalculate();
    hero.AddPoint4();
    EXPECT_EQ(hero.points, 1);
    EXPECT_EQ(hero.vitality, 11);
    EXPECT_FLOAT_EQ(hero.maxHp, 55.0f);
    EXPECT_EQ(Saved(HeroType::Hero3, HeroSavedValue::SpentVitality), 1);
    EXPECT_EQ(Saved(HeroType::Hero3, HeroSavedValue::UnspentPoints), 1);
}

TEST_F(HeroStatsTest, PowerGoesToTheTeamScoreWhenLoadedWithReport) {
    HeroStats hero(HeroType::Hero2, 10, 11, 12, 13, true);
    EXPECT_EQ(core::TeamScore::heroScore2, 46);
    GearBonusRecord gear;
    gear.damage = {1.0f, 8.7f};
    gear.hp = 12;
    gear.magic = {0.5f, 3.9f};
    gear.vitality = 1;
    hero.SetGear(gear);
    // The attributes total 47 with the gear's vitality. The upper ends of damage and magic are cut
    // to whole numbers, 8 and 3, and 12 hit points count as 2.
    EXPECT_EQ(hero.Power(), 47 + 8 + 2 + 3);
    EXPECT_EQ(core::TeamScore::heroScore2, 60);

    const HeroStats quiet(HeroType::Hero3, 10, 10, 10, 10, false);
    EXPECT_EQ(core::TeamScore::heroScore3, 0);
}

TEST_F(HeroStatsTest, UnlockStoresTheFlagAndRecalculates) {
    HeroStats hero(HeroType::Hero3, 10, 10, 10, 10, false);
    hero.hp = 1.0f;
    hero.Unlock();
    EXPECT_TRUE(hero.IsUnlocked());
    // A second hero built from storage is unlocked too, so the flag was saved and not just set on
    // the first.
    EXPECT_TRUE(HeroStats(HeroType::Hero3, 10, 10, 10, 10, false).IsUnlocked());
    EXPECT_FLOAT_EQ(hero.hp, 50.0f);
    EXPECT_TRUE(log().Contains("Hero3"));
}

TEST_F(HeroStatsTest, UnknownHeroKindKeepsTheDefaultsAndStoresNothing) {
    for (int kind : {0, 5, -2}) {
        SCOPED_TRACE(kind);
        log().Clear();
        // A kind that is no member, as a cast from a stored number makes it.
        HeroStats hero(static_cast<HeroType>(kind), 10, 10, 10, 10, false);
        EXPECT_EQ(hero.level, 1);
        EXPECT_EQ(hero.points, 0);
        EXPECT_FALSE(hero.IsUnlocked());
        EXPECT_EQ(hero.GetUnlockPrice(), 0);
        hero.Unlock();
        hero.ResetPoints();
        const HitInfo hit = hero.RollSkill(SkillSlot::Skill1);
        EXPECT_EQ(hit.amount, 0);
        EXPECT_TRUE(log().Contains("hero kind " + std::to_string(kind)));
        // These keys carry no hero name in front; a kind without a name must not leave values
        // under them.
        EXPECT_FALSE(PlayerPrefs::HasKey("LevelIndex"));
        EXPECT_FALSE(PlayerPrefs::HasKey("UnspentPoints"));
        EXPECT_FALSE(PlayerPrefs::HasKey("Recruited"));
    }
}

TEST_F(HeroStatsTest, DamagedSavedValuesReadAsTheDefaults) {
    // Text where a number is expected reads as the default. The -4 saved next is a number but no
    // usable index, so it is logged and level 1 is used.
    PlayerPrefs::SetString(Keys::HeroSaved(HeroType::Hero1, HeroSavedValue::LevelIndex), "nine");
    EXPECT_EQ(HeroStats(HeroType::Hero1, 10, 10, 10, 10, false).level, 1);
    Save(HeroType::Hero1, HeroSavedValue::LevelIndex, -4);
    EXPECT_EQ(HeroStats(HeroType::Hero1, 10, 10, 10, 10, false).level, 1);
    EXPECT_TRUE(log().Contains("level of -4"));
}

}  // namespace
}  // namespace fern::core
