#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/hero_screen_content.h"
#include "core/event_hub.h"
#include "core/hero_saved_value.h"
#include "core/hero_stats.h"
#include "core/hero_type.h"
#include "menus/companions/hero_object_cleaner.h"
#include "menus/heroes/level_up_marker.h"
#include "menus/heroes/level_up_markers.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/hero_screen_fixture.h"

namespace fern::content {
namespace {

using core::HeroSavedValue;
using core::HeroStats;
using core::HeroType;

// The home heroes wear the level-up layer's markers; each marker carries a cleaner of its own.
class HeroMarkersTest : public test::HeroScreenTest {
protected:
    // The first hero at a level with unspent points, as a won battle leaves it.
    static void StoreFirstHero(int level, int unspent) {
        const HeroStats saved(HeroType::Hero1, 0, 0, 0, 0, false);
        saved.SetSaved(HeroSavedValue::LevelIndex, level - 1);
        saved.SetSaved(HeroSavedValue::UnspentPoints, unspent);
    }
    static std::vector<ui::LevelUpMarker*> Markers(HeroType hero) {
        return Hero(hero)->gameObject()->GetComponentsInChildren<ui::LevelUpMarker>();
    }
    static ui::LevelUpMarkers* Layer() {
        platform::GameObject* camera = Named(HeroScreenContent::markerCameraObject);
        return camera ? camera->GetComponentInChildren<ui::LevelUpMarkers>() : nullptr;
    }
    void SpendOnePoint() {
        ASSERT_TRUE(Tap(HeroScreenContent::addPointButtons[0]));
        Step();
    }
};

// The cleaner alone (the layer switched off) takes the marker off as the last point goes, and with the layer
// listening too the two never leave a marker behind nor trip over each other.
TEST_F(HeroMarkersTest, AMarkerLeavesItsHeroWithTheLastPointAndNotBefore) {
    for (const bool layerListens : {false, true}) {
        SCOPED_TRACE(layerListens ? "the level-up layer listening too" : "the cleaner alone");
        platform::PlayerPrefs::DeleteAll();
        StoreFirstHero(3, 2);
        OpenHeroScreen();
        ASSERT_EQ(Markers(HeroType::Hero1).size(), 1u);
        EXPECT_TRUE(Markers(HeroType::Hero2).empty());
        auto* cleaner = Markers(HeroType::Hero1).front()->GetComponent<ui::HeroObjectCleaner>();
        ASSERT_NE(cleaner, nullptr);
        EXPECT_EQ(cleaner->hero.get(), Hero(HeroType::Hero1));
        const platform::Ref<platform::GameObject> marker(cleaner->gameObject());
        ASSERT_NE(Layer(), nullptr);
        Layer()->SetEnabled(layerListens);
        log().Clear();

        // Points left: the team view opening and closing and a point spent leave the marker where it is.
        core::EventHub::RaiseTeamViewToggled(true);
        Step();
        core::EventHub::RaiseTeamViewToggled(false);
        core::EventHub::RaiseHeroPanelToggled(true);
        RunFrames(2);
        SpendOnePoint();
        EXPECT_TRUE(marker);
        EXPECT_EQ(Markers(HeroType::Hero1).size(), 1u);

        SpendOnePoint();
        EXPECT_FALSE(marker);
        EXPECT_TRUE(Markers(HeroType::Hero1).empty());
        EXPECT_EQ(Hero(HeroType::Hero1)->stats->points, 0);
        EXPECT_EQ(Hero(HeroType::Hero1)->stats->GetSaved(HeroSavedValue::UnspentPoints), 0);
        // A later look finds nothing to add or remove.
        core::EventHub::RaiseTeamViewToggled(true);
        Step();
        EXPECT_TRUE(Markers(HeroType::Hero1).empty());
        EXPECT_EQ(log().CountAtLeast(platform::LogLevel::Warning), 0) << log().Text();
    }
}

}  // namespace
}  // namespace fern::content
