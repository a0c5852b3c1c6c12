/*
 * Checks that buying the starter bundle hides both the hider's target object and the image on its
 * own object, at once when the purchase event is raised and again from saved data after a restart.
 */
#include "menus/shops/purchased_feature_hider.h"

#include <gtest/gtest.h>

#include "core/event_hub.h"
#include "core/save_store.h"
#include "platform/canvas/image.h"
#include "platform/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

class PurchasedFeatureHiderTest : public test::EngineTest {
protected:
    PurchasedFeatureHider* MakeHider() {
        platform::GameObject* offer = MakeObject("StarterOffer");
        offer->SetActive(false);
        offer->AddComponent<platform::Image>();
        auto* hider = offer->AddComponent<PurchasedFeatureHider>();
        hider->target = MakeObject("StarterBadge");
        offer->SetActive(true);
        return hider;
    }
};

TEST_F(PurchasedFeatureHiderTest, TheOfferGoesWhenTheBundleIsBoughtAndStaysGoneAfterARestart) {
    // The second half of the test restarts the engine, so the bundle flag has to be kept on disk.
    UseDiskPrefs();
    PurchasedFeatureHider* hider = MakeHider();
    auto* image = hider->gameObject()->GetComponent<platform::Image>();
    EXPECT_TRUE(hider->target->activeSelf());
    EXPECT_TRUE(image->enabled());
    core::SaveStore::SetStarterBundle();
    core::EventHub::RaisePurchaseCompleted();
    EXPECT_FALSE(hider->target->activeSelf());
    EXPECT_FALSE(image->enabled());

    RestartEngine();
    // The objects built before the restart are not used again; a new offer must read the saved
    // flag without a purchase event.
    PurchasedFeatureHider* again = MakeHider();
    EXPECT_FALSE(again->target->activeSelf());
    EXPECT_FALSE(again->gameObject()->GetComponent<platform::Image>()->enabled());
}

}  // namespace
}  // namespace fern::ui
