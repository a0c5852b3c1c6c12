#include "menus/map/position_restore.h"

#include <gtest/gtest.h>

#include "core/event_hub.h"
#include "platform/objects/engine.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

class PositionRestoreTest : public test::EngineTest {};

// Where the map was when a stage started comes back with the next map; a map left exactly at x = 0 counts
// as never scrolled.
TEST_F(PositionRestoreTest, TheMapComesBackWhereItWasUnlessItWasAtXZero) {
    struct Case {
        platform::Vector3 left;
        platform::Vector3 restored;
    };
    const Case cases[] = {{{-12.5f, 3.0f, 0.0f}, {-12.5f, 3.0f, 0.0f}},
                          {{0.0f, 3.0f, 0.0f}, {7.0f, 7.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left.x);
        PositionRestore::savedPosition = {};
        auto* map = MakeComponent<PositionRestore>("Map");
        map->transform()->SetLocalPosition(c.left);
        core::EventHub::RaiseStageStarting();
        platform::GameObject* next = MakeObject("NextMap");
        next->SetActive(false);
        next->transform()->SetLocalPosition({7.0f, 7.0f, 0.0f});
        next->AddComponent<PositionRestore>();
        next->SetActive(true);
        EXPECT_EQ(next->transform()->localPosition(), c.restored);
        platform::Destroy(map->gameObject());
        platform::Destroy(next);
        Step();
    }
}

}  // namespace
}  // namespace fern::ui
