/*
 * Raises each of several static signals once and checks that a listener receives exactly the
 * values passed in, then checks the names of the notice kinds. A shared helper takes a signal, a
 * lambda that raises it and the expected values, so a further signal needs one more call. The name
 * test relies on the enum running without gaps from 0 to 7.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/category_events.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/progress_events.h"
#include "core/toggle_event.h"
#include "tests/core/expect_raise_delivers.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

using test::ExpectRaiseDelivers;

class SmallHubsTest : public test::EngineTest {};

TEST_F(SmallHubsTest, EverySignalDeliversItsPayload) {
    ExpectRaiseDelivers(
        "NoticeRequested", MessageEvents::NoticeRequested,
        [] { MessageEvents::ShowNotice(NoticeKind::CompanionSlotsFull); }, NoticeKind::CompanionSlotsFull);
    ExpectRaiseDelivers(
        "ShopRequested", MessageEvents::ShopRequested,
        [] { MessageEvents::OpenShop(ShopKind::Close, false); }, ShopKind::Close, false);
    // The text is joined at run time, so the raised string and the expected one are separate
    // objects and must match by content.
    ExpectRaiseDelivers(
        "RewardItemChosen", ProgressEvents::RewardItemChosen,
        [] { ProgressEvents::RaiseRewardItemChosen(40, std::string("Sword of the Third ") + "Dawn", true); },
        40, std::string("Sword of the Third Dawn"), true);
    ExpectRaiseDelivers("RewardPanelClosed", ProgressEvents::RewardPanelClosed,
                        [] { ProgressEvents::RaiseRewardPanelClosed(); });
    ExpectRaiseDelivers(
        "Toggled", ToggleEvent::Toggled, [] { ToggleEvent::RaiseToggled(true); }, true);
    ExpectRaiseDelivers(
        "CategorySelected", CategoryEvents::CategorySelected,
        [] { CategoryEvents::RaiseCategorySelected(CategoryKind::None); }, CategoryKind::None);
}

TEST_F(SmallHubsTest, NoticeKindNamesAreDistinctChildNames) {
    std::set<std::string> names;
    for (int kind = 0; kind <= 7; ++kind) {
        const std::string name(platform::EnumName(static_cast<NoticeKind>(kind)));
        EXPECT_FALSE(name.empty()) << kind;
        // Inserting into the set reports false for a duplicate, so two kinds sharing a name fail
        // here.
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    EXPECT_EQ(platform::EnumName(NoticeKind::Reserved), "Reserved");
    // 8 is one past the last kind and has no name.
    EXPECT_TRUE(platform::EnumName(static_cast<NoticeKind>(8)).empty());
}

}  // namespace
}  // namespace fern::core
