/*
 * Opens the shop panel through the message event and follows it to its two ways out, the store and
 * the close button. The fixture builds a hidden panel with three tabs and three markers, in the
 * order of the ShopKind values. A free function records the store event so that a test can see
 * whether it was raised and with which tab.
 */
#include "menus/shops/shop_panel.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "core/event_hub.h"
#include "core/message_events.h"
#include "core/shop_kind.h"
#include "platform/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using core::ShopKind;

// Empty means the event was not raised, which a plain pair of false values could not tell apart
// from a real call.
std::optional<std::pair<bool, bool>> storeToggled;
void OnShopToggled(bool shown, bool gemsTab) {
    storeToggled = {shown, gemsTab};
}

class ShopPanelTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        storeToggled.reset();
        core::EventHub::ShopToggled.Add(&OnShopToggled);
        shop = MakeComponent<ShopPanel>("ShopPanel");
        shop->panel = MakeObject("Panel");
        shop->panel->SetActive(false);
        // The order matters: the kind is cast to an index into these lists, so Coins is 0,
        // Crystals 1 and Gems 2.
        for (const char* name : {"Coins", "Crystals", "Gems"}) {
            shop->tabs.push_back(MakeObject(std::string(name) + "Tab"));
            shop->tabMarkers.push_back(MakeObject(std::string(name) + "Marker"));
        }
    }

    // A tab and its marker must agree: for shown = 1, index 1 is active in both lists while 0 and
    // 2 are inactive.
    void ExpectOnlyTab(int shown) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shop->tabs[static_cast<std::size_t>(i)]->activeSelf(), i == shown);
            EXPECT_EQ(shop->tabMarkers[static_cast<std::size_t>(i)]->activeSelf(), i == shown);
        }
    }

    ShopPanel* shop = nullptr;
};

TEST_F(ShopPanelTest, OpensOnTheMissingCurrencysTabAndLeadsToTheStoreOnItsGemsTabOnlyForGems) {
    struct Case {
        ShopKind kind;
        bool gemsTab;
    };
    for (const Case& c :
         {Case{ShopKind::Coins, false}, Case{ShopKind::Crystals, false}, Case{ShopKind::Gems, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        core::MessageEvents::OpenShop(c.kind, true);
        EXPECT_TRUE(shop->panel->activeSelf());
        ExpectOnlyTab(static_cast<int>(c.kind));
        shop->GoToStore();
        EXPECT_EQ(storeToggled, (std::pair{true, c.gemsTab}));
        // Going to the store also closes the panel, so the next kind has to open it again.
        EXPECT_FALSE(shop->panel->activeSelf());
    }
}

TEST_F(ShopPanelTest, CloseHidesThePanelAndLeavesTheTabsAsTheyWere) {
    core::MessageEvents::OpenShop(ShopKind::Crystals, true);
    shop->Close();
    EXPECT_FALSE(shop->panel->activeSelf());
    ExpectOnlyTab(1);
    EXPECT_FALSE(storeToggled.has_value());
}

}  // namespace
}  // namespace fern::ui
