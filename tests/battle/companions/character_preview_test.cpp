/*
 * Loads a practice battle and checks that the chosen companion stands in it exactly once, wears
 * the badge of its grade, comes back after the panels close and walks to the victory spot. The
 * choice is kept in static CharacterProgress state that the battle reads while it loads, so a test
 * that wants a companion calls Choose before LoadBattle. After that the tests raise events, run
 * frames and look at the CharacterPreview found in the scene.
 */
#include "battle/companions/character_preview.h"

#include <gtest/gtest.h>

#include "battle/companions/companion_unit.h"
#include "core/character_progress.h"
#include "core/companion_kind.h"
#include "core/event_hub.h"
#include "core/game_events.h"
#include "platform/objects/engine.h"
#include "tests/battle/battle_fixture.h"

namespace fern::battle {
namespace {

using core::CharacterProgress;

class CharacterPreviewTest : public test::BattleTest {
protected:
    // The owned companion gets the grade cut to a whole number while the battle grade keeps its
    // fraction: 2.7 adds a companion of grade 2 and sets a battle grade of 2.7.
    void Choose(int kind, float grade) {
        CharacterProgress::AddCompanion(kind, static_cast<int>(grade));
        CharacterProgress::SetBattleSlot(1);
        CharacterProgress::SetBattleKind(kind);
        CharacterProgress::SetBattleGrade(grade);
    }

    CharacterPreview* Preview() const { return platform::FindObjectOfType<CharacterPreview>(); }

    // Counts over all the kinds by object name, so a leftover or an extra companion of another
    // kind raises the count too.
    int Companions() {
        int count = 0;
        for (int kind = 1; kind <= core::companionKindCount; ++kind)
            count += CountObjectsNamed(platform::EnumName(static_cast<core::CompanionKind>(kind)));
        return count;
    }
};

TEST_F(CharacterPreviewTest, BattleSpawnsTheChosenCompanionWithItsBadge) {
    for (int kind = 1; kind <= core::companionKindCount; ++kind) {
        SCOPED_TRACE(kind);
        Choose(kind, 2.7f);
        LoadBattle({.heroes = 1, .enemies = 1});
        ASSERT_TRUE(Preview()->preview);
        platform::GameObject* companion = Preview()->preview.get();
        EXPECT_EQ(companion->name(), platform::EnumName(static_cast<core::CompanionKind>(kind)));
        EXPECT_EQ(companion->transform()->parent(), Preview()->transform());
        // The fraction is dropped, not rounded: 2.7 gives the badge of grade 2, not 3.
        EXPECT_EQ(companion->GetComponent<CompanionUnit>()->tierBadge->spriteName(), "Badges/Grade2");
        // From the second kind on, this also shows that the companion of the battle before is
        // gone.
        EXPECT_EQ(Companions(), 1);
    }
}

TEST_F(CharacterPreviewTest, NoCompanionChosenSpawnsNothing) {
    LoadBattle({.heroes = 1, .enemies = 1});
    EXPECT_FALSE(Preview()->preview);
    EXPECT_EQ(Companions(), 0);
}

TEST_F(CharacterPreviewTest, PanelsRespawnTheCompanionOnce) {
    Choose(static_cast<int>(core::CompanionKind::Companion3), 1.0f);
    LoadBattle({.heroes = 1, .enemies = 1});
    // The reference turns false once its object is destroyed, which tells a respawned companion
    // from one that was left standing.
    const platform::Ref<platform::GameObject> first = Preview()->preview;
    // Closing the companion panel destroys every preview; the battle's own comes back.
    CharacterProgress::RaiseCompanionPanelToggled(false);
    Step(kFrame);
    EXPECT_FALSE(first);
    EXPECT_EQ(Companions(), 1);
    core::EventHub::RaiseHeroPanelToggled(true);
    Step(kFrame);
    EXPECT_EQ(Companions(), 1);
    // One panel closes and the other opens within the same frame, and still one companion may
    // stand.
    core::EventHub::RaiseHeroPanelToggled(false);
    CharacterProgress::RaiseCompanionPanelToggled(true);
    Step(kFrame);
    EXPECT_EQ(Companions(), 1);
}

TEST_F(CharacterPreviewTest, ProgressSavedStepWalksToTheVictorySpot) {
    Choose(static_cast<int>(core::CompanionKind::Companion1), 1.0f);
    LoadBattle({.heroes = 1, .enemies = 1});
    platform::GameObject* spot = platform::GameObject::Create("VictorySpot");
    spot->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    Preview()->victorySpot = spot->transform();
    core::GameEvents::RaiseStageClearStep(core::ClearStep::VictoryPose);
    RunBattleSeconds(1.0f);
    // The earlier clear step must not start the walk; a full second passes to show it.
    EXPECT_NE(Preview()->transform()->position().x, 3.0f);
    core::GameEvents::RaiseStageClearStep(core::ClearStep::ProgressSaved);
    RunBattleSeconds(1.0f);
    EXPECT_FLOAT_EQ(Preview()->transform()->position().x, 3.0f);
    // The spot lies at y 1 but the walk ends at -1, so the height is not simply taken over from
    // the spot.
    EXPECT_FLOAT_EQ(Preview()->transform()->position().y, -1.0f);
}

}  // namespace
}  // namespace fern::battle
