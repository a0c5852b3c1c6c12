/*
 * Plays the companion phase of a loaded battle and checks whom the companion heals or strikes and
 * that the turn hands over to one player phase, even when there is nothing to do. Load chooses the
 * companion and loads the battle, EndEnemyPhase empties the journal and starts the turn, and
 * Phases reads the hand-overs back in order. The last tests cover companions that act outside a
 * turn, through dropped coins or an experience bonus. The choice and the bonus are static state
 * that carries over from one battle to the next within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/companions/blast_companion.h"
#include "battle/companions/coin_companion.h"
#include "battle/companions/companion_unit.h"
#include "battle/companions/healer_companion.h"
#include "battle/units/battle_names.h"
#include "battle/units/enemy_manager.h"
#include "core/character_progress.h"
#include "core/companion_kind.h"
#include "core/hit_info.h"
#include "core/tags.h"
#include "platform/base/enum_names.h"
#include "platform/base/random.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/case_names.h"

namespace fern::battle {
namespace {

using core::CharacterProgress;
using core::CompanionKind;
using Journal = std::vector<std::string>;

class CompanionKindsTest : public test::BattleTest {
protected:
    void Choose(CompanionKind kind, int grade = 1) {
        CharacterProgress::AddCompanion(static_cast<int>(kind), grade);
        CharacterProgress::SetBattleSlot(1);
        CharacterProgress::SetBattleKind(static_cast<int>(kind));
        CharacterProgress::SetBattleGrade(static_cast<float>(grade));
    }

    // The choice comes first because the battle spawns the companion while loading. With 9999
    // health and no dodge, an enemy neither dies nor slips a blow, so lost health can be read as
    // damage dealt.
    void Load(CompanionKind kind, int enemies = 1) {
        Choose(kind);
        LoadBattle({.heroes = 2, .enemies = enemies});
        for (int slot = 0; slot < enemies; ++slot) {
            Enemy(slot)->hp = 9999;
            Enemy(slot)->maxHp = 9999;
            Enemy(slot)->dodgeChance = 0.0f;
        }
        ASSERT_NE(Companion(), nullptr);
    }

    CompanionUnit* Companion() const { return platform::FindObjectOfType<CompanionUnit>(); }

    // As the last enemy's turn ends it.
    void EndEnemyPhase() {
        // Lines from loading and from earlier wounds go, so that the journal starts with the
        // companion's hand-over.
        lines.clear();
        EnemyManager::EndEnemyPhase();
    }

    Journal Phases() const {
        Journal phases;
        // Searching backwards from position 0 can match only at the very start, so this drops
        // lines that begin with "sfx " and keeps the phase names.
        for (const std::string& line : lines)
            if (line.rfind("sfx ", 0) != 0) phases.push_back(line);
        return phases;
    }

    // Goes through the hero's own damage path, so callers read Hp afterwards instead of assuming
    // that the loss equals the amount.
    void Wound(int kind, int amount) {
        core::HitInfo hit(core::HitInfo::damageKind);
        hit.amount = amount;
        Hero(kind)->ApplyDamage(hit);
    }

    float Hp(int kind) const { return Hero(kind)->stats->hp; }
};

// endsAtOnce marks a kind that passes the phase on before any frame runs. An empty clip means that
// no sound is checked.
struct TurnCase {
    CompanionKind kind;
    bool endsAtOnce;
    const char* clip;
};

class CompanionTurnTest : public CompanionKindsTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(CompanionTurnTest, TakesItsTurnOnKeyedEventsAndHandsOverToExactlyOnePlayerPhase) {
    const TurnCase& c = GetParam();
    Load(c.kind, 2);
    // Gives the healer somebody to heal; with every hero at full health its turn would end at
    // once.
    Wound(2, 30);
    const float woundedHp = Hp(2);
    const int enemyHp = Enemy(0)->hp + Enemy(1)->hp;
    const platform::Vector3 home = Companion()->transform()->position();

    EndEnemyPhase();
    // Read before a frame has run: a kind without a turn of its own has already handed over inside
    // the call, the others have only begun.
    EXPECT_EQ(Phases(), c.endsAtOnce ? (Journal{"companion", "player"}) : (Journal{"companion"}));
    RunBattleSeconds(2.0f);
    // Two seconds on, a turn that ended twice would show a second "player" here.
    EXPECT_EQ(Phases(), (Journal{"companion", "player"}));
    if (*c.clip) {
        EXPECT_EQ(CountLines(c.clip), 1);
    }

    const bool heals = c.kind == CompanionKind::Companion1;
    // Whatever neither heals nor ends at once must strike. For Companion2 and Companion6 both
    // flags are false, so heroes and enemies alike must be left as they were.
    const bool strikes = !heals && !c.endsAtOnce;
    EXPECT_EQ(Hp(2) > woundedHp, heals);
    EXPECT_EQ(Enemy(0)->hp + Enemy(1)->hp < enemyHp, strikes);
    // A companion that moved for its blow has to be back at its starting x when the turn is over.
    EXPECT_FLOAT_EQ(Companion()->transform()->position().x, home.x);
}

INSTANTIATE_TEST_SUITE_P(SevenKinds, CompanionTurnTest,
                         testing::Values(TurnCase{CompanionKind::Companion1, false, "sfx CompanionHeal"},
                                         TurnCase{CompanionKind::Companion2, true, ""},
                                         TurnCase{CompanionKind::Companion3, false, "sfx StrikerVoice"},
                                         TurnCase{CompanionKind::Companion4, false, "sfx StrikerVoice"},
                                         TurnCase{CompanionKind::Companion5, false, "sfx StrikerVoice"},
                                         TurnCase{CompanionKind::Companion6, true, ""},
                                         TurnCase{CompanionKind::Companion7, false, "sfx BlastStep"}),
                         [](const testing::TestParamInfo<TurnCase>& param) {
                             // GoogleTest makes this part of the test's name, so it must be unique
                             // within the suite and hold only letters, digits and underscores.
                             return std::string(platform::EnumName(param.param.kind));
                         });

TEST_F(CompanionKindsTest, BlastHitsEveryEnemyWithItsOwnRollsAndAnEffectOnEach) {
    Load(CompanionKind::Companion7, 3);
    EndEnemyPhase();
    // Late enough for the blast to have landed and early enough for the turn to be still running,
    // as the last check of this test needs.
    RunBattleSeconds(0.625f);
    // Range (8, 14) + 1.5 at level 1, no grade: 9 to 15, doubled on a critical.
    std::vector<int> losses;
    for (int slot = 0; slot < 3; ++slot) {
        losses.push_back(9999 - Enemy(slot)->hp);
        EXPECT_GE(losses.back(), 9);
        EXPECT_LE(losses.back(), 30);
    }
    // One roll shared by the enemies would give three equal losses. Two equal ones can happen by
    // chance and are let through.
    EXPECT_FALSE(losses[0] == losses[1] && losses[1] == losses[2]) << "one draw per enemy";
    EXPECT_EQ(CountObjectsNamed("Blast"), 3);
    EXPECT_EQ(Phases(), (Journal{"companion"}));
}

TEST_F(CompanionKindsTest, HealerWithEveryHeroAtFullHealthEndsAtOnce) {
    Load(CompanionKind::Companion1);
    EndEnemyPhase();
    EXPECT_EQ(Phases(), (Journal{"companion", "player"}));
    // The turn ended without starting an animation.
    EXPECT_EQ(Companion()->skeleton->state().ToString(), BattleNames::idleAnimation);
}

TEST_F(CompanionKindsTest, HealerHealsTheMostWoundedHeroChosenAtTurnStart) {
    Load(CompanionKind::Companion1);
    Wound(1, 10);
    Wound(2, 20);
    const float first = Hp(1);
    const float second = Hp(2);
    EndEnemyPhase();
    // Hero 1 becomes the more wounded before the heal lands; the heal still goes to hero 2.
    Wound(1, 30);
    // Taken after the second wound and before the heal lands. Hero 1 has now been hit for 40
    // against 20 for hero 2, so a target chosen late would be hero 1 and change this value.
    const float firstAfterHit = Hp(1);
    RunBattleSeconds(1.0f);
    EXPECT_GT(Hp(2), second);
    EXPECT_FLOAT_EQ(Hp(1), firstAfterHit);
    // Makes sure that the second wound really took health; otherwise hero 1 would never have
    // become the more wounded.
    EXPECT_LT(firstAfterHit, first);
    // The log once said only that some hero was healed, not which one nor by how much.
    EXPECT_TRUE(log().Contains("Heal Hero2: "));
    // The log writes the health left after the heal, cut to a whole number.
    EXPECT_TRUE(log().Contains(", " + std::to_string(static_cast<int>(Hp(2))) + " hp left"));
    EXPECT_FALSE(log().Contains("Heal Hero1: "));
}

// A mode outside 0 and 1 used to leave the battle waiting for a turn that never ended.
TEST_F(CompanionKindsTest, HealerWithAnUnknownModeEndsTheTurn) {
    Load(CompanionKind::Companion1);
    // With a wounded hero the turn cannot end merely because nobody needs healing, so the mode
    // alone is tested.
    Wound(1, 20);
    static_cast<HealerCompanion*>(Companion())->mode = 5;
    EndEnemyPhase();
    EXPECT_EQ(Phases(), (Journal{"companion", "player"}));
}

class NoEnemyLeftTest : public CompanionKindsTest, public testing::WithParamInterface<CompanionKind> {};

// The last enemy can fall between the phases; a striker used to dash at nothing and wait.
TEST_P(NoEnemyLeftTest, EndsTheTurnAtOnce) {
    Load(GetParam());
    // Only the tag changes and the health stays at 9999, so the companion has to go by the tag to
    // see that no target is left.
    Enemy(0)->gameObject()->SetTag(std::string(core::Tags::dead));
    EndEnemyPhase();
    EXPECT_EQ(Phases(), (Journal{"companion", "player"}));
}

INSTANTIATE_TEST_SUITE_P(StrikerAndBlast, NoEnemyLeftTest,
                         testing::Values(CompanionKind::Companion3, CompanionKind::Companion7),
                         [](const testing::TestParamInfo<CompanionKind>& param) {
                             return std::string(platform::EnumName(param.param));
                         });

TEST_F(CompanionKindsTest, ShowcaseCompletingDoesNotEndAPhase) {
    Load(CompanionKind::Companion3);
    lines.clear();
    // Played outside the companion phase: if its completion ended a turn, a "player" line would
    // turn up in the journal.
    Companion()->PlayShowcase();
    RunBattleSeconds(1.0f);
    EXPECT_EQ(Phases(), Journal{});
}

// Big coins are worth ten and small ones one, so 23 gives 2 big and 3 small, and 10 gives a single
// big one. With the chance met, a drop of 0 still plays the skill animation but brings no coin.
struct CoinCase {
    int dropped;
    float roll;
    int big;
    int small;
    bool animates;
};

class CoinDropTest : public CompanionKindsTest, public testing::WithParamInterface<CoinCase> {};

TEST_P(CoinDropTest, DropsAsManyAgainWhenItsChanceIsMet) {
    const CoinCase& c = GetParam();
    Load(CompanionKind::Companion2);
    // The chance is drawn while the event is being raised, so the script can be cleared right
    // after it and later draws are random again.
    platform::Random::Script({c.roll});
    CharacterProgress::RaiseEnemyCoinsDropped(c.dropped);
    platform::Random::ClearScript();
    EXPECT_EQ(Companion()->skeleton->state().ToString(),
              c.animates ? BattleNames::skillAnimation : BattleNames::idleAnimation);
    // Coins come out one after another; this waits for the last of them but stays well short of
    // the time at which the first is collected.
    RunBattleSeconds(0.375f);
    EXPECT_EQ(CountObjectsNamed("BigCoin"), c.big);
    EXPECT_EQ(CountObjectsNamed("SmallCoin"), c.small);
}

// Chance (10 + 1) at level 1 and grade 1: 11 percent, met at exactly 11.
INSTANTIATE_TEST_SUITE_P(Drops, CoinDropTest,
                         testing::Values(CoinCase{23, 11.0f, 2, 3, true}, CoinCase{7, 0.0f, 0, 7, true},
                                         CoinCase{10, 5.0f, 1, 0, true}, CoinCase{0, 5.0f, 0, 0, true},
                                         CoinCase{23, 11.5f, 0, 0, false}),
                         [](const testing::TestParamInfo<CoinCase>& param) {
                             // std::to_string writes 11.0 as "11.000000". Spaces and dots are not
                             // allowed in a GoogleTest name, hence the pass through CaseName.
                             return test::CaseName(std::to_string(param.param.dropped) + " coins roll " +
                                                   std::to_string(param.param.roll));
                         });

TEST_F(CompanionKindsTest, BonusComesOnlyFromTheBattleCompanionAndResetsAtTheNextBattle) {
    // A preview elsewhere wakes the bonus companion without granting anything.
    Choose(CompanionKind::Companion6);
    // Made straight from the prefab and not by a battle, so the bonus has to stay at 0.
    platform::Instantiate(platform::Resources::LoadPrefab("Companions/Companion6"), {}, {});
    EXPECT_FLOAT_EQ(CharacterProgress::CompanionXpBonus::Get(), 0.0f);

    LoadBattle({.heroes = 1, .enemies = 1});
    // Base 5 + 0.5 at level 1.
    EXPECT_FLOAT_EQ(CharacterProgress::CompanionXpBonus::Get(), 5.5f);

    // Kind 0 means no companion. Nothing in the next battle sets a bonus, so the 5.5 must be
    // cleared by the loading itself.
    CharacterProgress::SetBattleKind(0);
    LoadBattle({.heroes = 1, .enemies = 1});
    EXPECT_FLOAT_EQ(CharacterProgress::CompanionXpBonus::Get(), 0.0f);
}

}  // namespace
}  // namespace fern::battle
