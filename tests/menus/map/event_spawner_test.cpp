/*
 * Spawns one marker directly and one from the set, then checks their parent, place and scale, and
 * that closing the stage mode destroys both. The spawner holds the copies in a list of handles,
 * which the test reads before and after the event.
 */
#include "menus/map/event_spawner.h"

#include <gtest/gtest.h>

#include <string>

#include "core/event_hub.h"
#include "platform/base/math.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using platform::Vector3;

constexpr float kFrame = 0.0625f;

class EventSpawnerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        spawner_ = MakeComponent<EventSpawner>("Spawner");
        // Away from the origin, so that a world position mistaken for a local one would be off by
        // 10.
        spawner_->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        MakeObject(std::string(EventSpawner::setHolderName), spawner_->gameObject());
        for (auto* prefab : {&spawner_->markerPrefab, &spawner_->setPrefab}) {
            platform::GameObject* object = MakeObject("Marker");
            // Inactive and three times too large, so that the copies show whether spawning
            // switches them on and sets their scale.
            object->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});
            object->SetActive(false);
            *prefab = object;
        }
    }

    EventSpawner* spawner_ = nullptr;
};

TEST_F(EventSpawnerTest, SpawnsUnderItselfAndClearsOnlyWhenTheStageModeCloses) {
    spawner_->Spawn({1.0f, 2.0f, 0.0f});
    spawner_->SpawnFromSet({4.0f, 5.0f, 0.0f});
    ASSERT_EQ(spawner_->spawned.size(), 2u);
    platform::GameObject* marker = spawner_->spawned[0].get();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->transform()->parent(), spawner_->transform());
    // A direct marker sits 0.3 above the point asked for: 2.0 + 0.3 = 2.3. The one from the set
    // below stays exactly on its point.
    EXPECT_FLOAT_EQ(marker->transform()->position().y, 2.3f);
    EXPECT_FLOAT_EQ(marker->transform()->position().x, 1.0f);
    platform::GameObject* fromSet = spawner_->spawned[1].get();
    EXPECT_EQ(fromSet->transform()->parent()->name(), EventSpawner::setHolderName);
    EXPECT_EQ(fromSet->transform()->localScale(), (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(fromSet->transform()->position(), (Vector3{4.0f, 5.0f, 0.0f}));

    core::EventHub::RaiseStageModeChanged(true);
    Step(kFrame);
    EXPECT_TRUE(spawner_->spawned[0]);
    EXPECT_TRUE(spawner_->spawned[1]);
    core::EventHub::RaiseStageModeChanged(false);
    Step(kFrame);
    EXPECT_FALSE(spawner_->spawned[0]);
    EXPECT_FALSE(spawner_->spawned[1]);
    // Clearing destroys the objects but leaves their entries, so code that walks the list must
    // expect empty handles.
    EXPECT_EQ(spawner_->spawned.size(), 2u);
}

}  // namespace
}  // namespace fern::ui
