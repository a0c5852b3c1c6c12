/*
 * Runs the in-app store against a scripted StoreKit, from start-up through purchase, restore and
 * failure to its tabs and offers. A store is wired while inactive, woken, and given two frames to
 * get ready; a purchase then shows the waiting panel, and the next frame brings the answer that
 * hides it and, on success, grants the goods. StoreKit's config is shared and has to be set before
 * the frame that uses it. Results are read from the saved balances, the bag keys, the analytics
 * reports and the log.
 */
#include "menus/shops/iap_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_flags.h"
#include "core/gear_names.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/save_store.h"
#include "core/tutorial_hub.h"
#include "platform/base/application.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "platform/persistence/player_prefs.h"
#include "platform/render/particle_system.h"
#include "platform/services/analytics.h"
#include "platform/services/store_kit.h"
#include "tests/menus/shops/bag_slots.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using core::SaveStore;
using platform::GameObject;
using platform::StoreKit;

// Gems bought for money are counted separately from the gem balance, and a gem product has to
// raise both.
struct Balances {
    int coins, crystals, gems, purchasedGems;
    bool operator==(const Balances&) const = default;
};

Balances Now() {
    return {SaveStore::GetCoins(), SaveStore::GetCrystals(), SaveStore::GetGems(),
            SaveStore::GetPurchasedGems()};
}

class IapStoreTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fresh = Now();
    }

    static std::string Id(int k) { return "fern.product" + std::to_string(k); }
    static std::string AltId(int k) { return "fern.mac.product" + std::to_string(k); }

    // The store as a scene holds it, woken once its fields are set; `labels` and `ids` cut the arrays short.
    IapStore* MakeStore(int ids = IapStore::productCount, int labels = IapStore::productCount) {
        GameObject* root = MakeObject("IapStore");
        root->SetActive(false);
        IapStore* store = root->AddComponent<IapStore>();
        // One count cuts both id lists, so they stay the same length and a wrong count is wrong
        // for both.
        for (int k = 0; k < ids; ++k) {
            store->productIds.push_back(Id(k));
            store->altProductIds.push_back(AltId(k));
        }
        for (int k = 0; k < labels; ++k)
            store->priceLabels.push_back(MakeComponent<platform::Text>("Price" + std::to_string(k)));
        for (int k = 0; k < IapStore::viewedProducts; ++k) {
            GameObject* view = MakeObject("View" + std::to_string(k));
            // Each view gets its own x, 10 for the first and 20 for the second, none of them 0, so
            // an effect left at the origin or moved to another view is noticed.
            view->transform()->SetPosition({10.0f * static_cast<float>(k + 1), 5.0f, 0.0f});
            store->productViews.push_back(view);
        }
        store->offerViews = {MakeObject("Offer0"), MakeObject("Offer1")};
        store->waitingPanel = MakeObject("Waiting");
        store->waitingPanel->SetActive(false);
        store->gemStorePanel = MakeObject("GemStore");
        store->speedButton = MakeObject("Speed");
        store->xpBoostButton = MakeObject("XpBoost");
        store->doubleCoinsButton = MakeObject("DoubleCoins");
        store->purchaseEffect = MakeComponent<platform::ParticleSystem>("Effect");
        store->gemsTab = MakeComponent<platform::Image>("GemsTab");
        store->otherTab = MakeComponent<platform::Image>("OtherTab");
        store->tabBackLayer = MakeObject("TabBack");
        store->gemsPage = MakeObject("GemsPage");
        store->otherPage = MakeObject("OtherPage");
        root->SetActive(true);
        return store;
    }

    IapStore* OpenStore() {
        IapStore* store = MakeStore();
        RunFrames(2);
        return store;
    }

    // What a new player has, before buying anything.
    Balances fresh{};

    void Buy(IapStore* store, int k) {
        store->BuyProduct(k);
        EXPECT_TRUE(store->waitingPanel->activeSelf());
        Step();
    }

    static std::vector<std::string> Reported() {
        std::vector<std::string> ids;
        for (const auto& report : platform::Analytics::transactions())
            ids.push_back(report.productId + " " + report.amount.ToString() + " " + report.currency);
        return ids;
    }
};

TEST_F(IapStoreTest, EveryProductGrantsItsRowRecordsItAndReportsItsPrice) {
    struct Case {
        int product;
        Balances added;
        const char* price;
    };
    // Products 0 to 5 add gems and the same number of purchased gems, 6 is a mixed bundle, and 7
    // to 9 leave the balances alone because they switch on features. Their order decides which bag
    // slot each item ends up in.
    const Case cases[] = {
        {0, {0, 0, 40, 40}, "1.99"},     {1, {0, 0, 110, 110}, "4.99"},    {2, {0, 0, 240, 240}, "9.99"},
        {3, {0, 0, 400, 400}, "19.99"},  {4, {0, 0, 1000, 1000}, "49.99"}, {5, {0, 0, 2000, 2000}, "99.99"},
        {6, {6000, 60, 40, 40}, "1.99"}, {7, {0, 0, 0, 0}, "0.99"},        {8, {0, 0, 0, 0}, "1.99"},
        {9, {0, 0, 0, 0}, "4.99"},
    };
    // Products 3, 4 and 5 also carry an item each, so the bag needs at least three free slots.
    test::MakeBagSlots(4, 0);
    IapStore* store = OpenStore();
    // Static, because a lambda that becomes a plain function pointer cannot capture a local; it is
    // reset below since the value outlives the test.
    static int purchaseCompleted = 0;
    purchaseCompleted = 0;
    core::EventHub::PurchaseCompleted.Add(+[] { ++purchaseCompleted; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        const Balances before = Now();
        const std::size_t reports = platform::Analytics::transactions().size();
        // Puts the offer back to full size each round, so that the bundle closing it can be seen.
        store->offerViews[1]->transform()->SetLocalScale(platform::Vector3::one());
        Buy(store, c.product);
        const Balances after = Now();
        EXPECT_EQ(after,
                  (Balances{before.coins + c.added.coins, before.crystals + c.added.crystals,
                            before.gems + c.added.gems, before.purchasedGems + c.added.purchasedGems}));
        EXPECT_FALSE(store->waitingPanel->activeSelf());
        ASSERT_EQ(platform::Analytics::transactions().size(), reports + 1);
        EXPECT_EQ(Reported().back(), Id(c.product) + " " + c.price + " USD");
        // Later products have no view, and indexing for them would run past the end of the list.
        if (c.product < IapStore::viewedProducts) {
            const platform::Vector3 at =
                store->productViews[static_cast<std::size_t>(c.product)]->transform()->position();
            EXPECT_EQ(store->purchaseEffect->transform()->position().x, at.x);
            EXPECT_TRUE(store->purchaseEffect->isPlaying());
        }
        if (c.product == IapStore::starterBundle) {
            EXPECT_TRUE(SaveStore::HasStarterBundle());
            EXPECT_EQ(store->offerViews[1]->transform()->localScale().x, 0.0f) << "open offers close";
        }
    }
    // Ten purchases raise the event once, so it does not stand for each purchase.
    EXPECT_EQ(purchaseCompleted, 1);
    EXPECT_TRUE(SaveStore::HasDoubleSpeed());
    EXPECT_TRUE(SaveStore::HasXpBoost());
    EXPECT_TRUE(SaveStore::HasDoubleCoins());
    EXPECT_FALSE(store->speedButton->activeSelf());
    EXPECT_FALSE(store->xpBoostButton->activeSelf());
    EXPECT_FALSE(store->doubleCoinsButton->activeSelf());
    // Items went into the first free slots in purchase order: slot 1 holds the item of product 3,
    // slot 2 that of product 4 and slot 3 that of product 5.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(platform::PlayerPrefs::GetString(core::Keys::BagSlot(n)),
                  std::string(IapStore::Row(n + 2).item));
}

TEST_F(IapStoreTest, APackItemWithTheBagFullIsRefusedWithTheBagFullNoticeAndTheGemsStillCome) {
    test::MakeBagSlots(2, 2);
    std::vector<core::NoticeKind> notices;
    static std::vector<core::NoticeKind>* seen = nullptr;
    seen = &notices;
    core::MessageEvents::NoticeRequested.Add(+[](core::NoticeKind kind) { seen->push_back(kind); });
    IapStore* store = OpenStore();
    // Product 4 pairs 1000 gems with an item. The item alone is refused, so the gems must not
    // depend on the bag having room.
    Buy(store, 4);
    EXPECT_EQ(SaveStore::GetGems(), fresh.gems + 1000);
    EXPECT_EQ(notices, std::vector<core::NoticeKind>{core::NoticeKind::BagFull});
    EXPECT_TRUE(log().Contains("the gear bag is full"));
}

TEST_F(IapStoreTest, RestoreGrantsEachOwnedFeatureOnceAndTheButtonsStayHiddenAfterARestart) {
    // Preferences go to disk here so that they outlast the engine restart below.
    UseDiskPrefs();
    StoreKit::config().ownedProducts = {Id(7), Id(9)};
    IapStore* store = OpenStore();
    store->RestorePurchases();
    EXPECT_TRUE(store->waitingPanel->activeSelf());
    Step();
    EXPECT_FALSE(store->waitingPanel->activeSelf());
    // Each restored feature is reported once with its own price, in the order the owned products
    // are listed.
    EXPECT_EQ(Reported(), (std::vector<std::string>{Id(7) + " 0.99 USD", Id(9) + " 4.99 USD"}));
    EXPECT_TRUE(SaveStore::HasDoubleSpeed());
    EXPECT_FALSE(SaveStore::HasXpBoost());
    EXPECT_TRUE(SaveStore::HasDoubleCoins());

    UseDiskPrefs();
    RestartEngine();
    IapStore* again = OpenStore();
    // Nothing is bought or restored after the restart, so the hidden buttons follow from the saved
    // features.
    again->RefreshOwnedButtons(true);
    EXPECT_TRUE(again->gemStorePanel->activeSelf());
    EXPECT_FALSE(again->speedButton->activeSelf());
    EXPECT_TRUE(again->xpBoostButton->activeSelf());
    EXPECT_FALSE(again->doubleCoinsButton->activeSelf());
}

TEST_F(IapStoreTest, FailedCancelledAndDeferredPurchasesLeaveBalancesAndHideTheWaitingPanel) {
    struct Case {
        const char* label;
        std::optional<platform::PurchaseFailureReason> failure;
        bool defers;
    };
    // Three ways for a request to end without a purchase. A deferred one is not a failure, so its
    // reason stays empty and its own flag tells it apart.
    const Case cases[] = {{"fails", platform::PurchaseFailureReason::PaymentDeclined, false},
                          {"cancelled", platform::PurchaseFailureReason::UserCancelled, false},
                          {"deferred", std::nullopt, true}};
    IapStore* store = OpenStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StoreKit::config().purchaseFailure = c.failure;
        StoreKit::config().defersPurchases = c.defers;
        // The bundle would change coins, crystals, gems and the bundle flag, so a grant that slips
        // through in any of them shows up.
        Buy(store, 6);
        EXPECT_EQ(Now(), fresh);
        EXPECT_FALSE(SaveStore::HasStarterBundle());
        EXPECT_FALSE(store->waitingPanel->activeSelf());
    }
    EXPECT_TRUE(log().Contains(std::string(IapStore::deferredLogPrefix) + Id(6)));
    EXPECT_TRUE(platform::Analytics::transactions().empty());
}

TEST_F(IapStoreTest, UnknownProductIsCompletedWithNothingGrantedAndLogged) {
    IapStore* store = OpenStore();
    // ProcessPurchase is called directly, without the BuyProduct call that would raise the panel,
    // so the panel is raised by hand to see it hidden.
    store->waitingPanel->SetActive(true);
    platform::Product stranger;
    stranger.definition.id = "someone.elses.product";
    EXPECT_EQ(store->ProcessPurchase({stranger}), platform::PurchaseProcessingResult::Complete);
    EXPECT_EQ(Now(), fresh);
    EXPECT_FALSE(store->waitingPanel->activeSelf());
    EXPECT_TRUE(log().Contains("unknown product someone.elses.product"));
}

TEST_F(IapStoreTest, ArraysThatDoNotFitTheTableTurnTheStoreOffAndBuyingDoesNothing) {
    struct Case {
        const char* label;
        int ids, labels;
    };
    // The table has ten rows. Too few ids, too many ids and too few labels are each tried with the
    // other count correct.
    const Case cases[] = {{"nine ids", 9, 10}, {"eleven ids", 11, 10}, {"nine labels", 10, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        IapStore* store = MakeStore(c.ids, c.labels);
        RunFrames(2);
        EXPECT_TRUE(store->disabled());
        store->BuyProduct(0);
        store->RestorePurchases();
        Step();
        EXPECT_FALSE(store->waitingPanel->activeSelf());
        EXPECT_TRUE(log().Contains("the store is off"));
    }
    EXPECT_TRUE(StoreKit::requests().empty());
    EXPECT_EQ(SaveStore::GetGems(), fresh.gems);
}

TEST_F(IapStoreTest, BuyingBeforeTheStoreIsReadyOrAfterItFailedToStartShowsNoWaitingPanel) {
    // No frame has run yet, so the store is awake but not ready.
    IapStore* early = MakeStore();
    early->BuyProduct(0);
    EXPECT_FALSE(early->waitingPanel->activeSelf());
    // Removed so that it does not start up alongside the second store.
    platform::Destroy(early->gameObject());

    StoreKit::config().initializeFailure = platform::InitializationFailureReason::PurchasingUnavailable;
    IapStore* failed = OpenStore();
    failed->BuyProduct(0);
    Step();
    EXPECT_FALSE(failed->waitingPanel->activeSelf());
    EXPECT_EQ(SaveStore::GetGems(), fresh.gems);
    // Other kinds of request may be on record from start-up, so the check is for purchases and not
    // for an empty list.
    for (const auto& request : StoreKit::requests())
        EXPECT_NE(request.kind, StoreKit::RequestKind::InitiatePurchase);
}

TEST_F(IapStoreTest, PriceLabelsTakeTheStoresPriceAndTheLogHidesTransactionsAndReceipts) {
    // Product 2 gets a price in euros, with Decimal(999, 2) being 9.99, and product 3 is marked
    // unavailable; the others keep what StoreKit gives unlisted products.
    StoreKit::config().listings = {{.productId = Id(2),
                                    .metadata = {.localizedPriceString = "€9,99",
                                                 .localizedTitle = "Gem chest",
                                                 .isoCurrencyCode = "EUR",
                                                 .localizedPrice = platform::Decimal(999, 2)}},
                                   {.productId = Id(3), .metadata = {}, .available = false}};
    IapStore* store = MakeStore();
    store->priceLabels[3]->SetText("scene text");
    RunFrames(2);
    EXPECT_EQ(store->priceLabels[2]->text(), "€9,99");
    // Product 0 is not listed above and its label reads $0.99, while its analytics report in the
    // first test says 1.99, so label and report take their prices from different places.
    EXPECT_EQ(store->priceLabels[0]->text(), "$0.99");
    EXPECT_EQ(store->priceLabels[3]->text(), "scene text") << "an unavailable product keeps the scene's text";
    EXPECT_TRUE(log().Contains("Gem chest | "));

    // Listed again once product 2 carries a transaction and a receipt: neither is written.
    Buy(store, 2);
    store->OnInitialized(platform::StoreController{}, platform::ExtensionProvider{});
    EXPECT_TRUE(log().Contains(" | " + std::string(IapStore::maskedText) + " | " +
                               std::string(IapStore::maskedText)));
    EXPECT_FALSE(log().Contains("txn-"));
    EXPECT_FALSE(log().Contains("Payload"));
}

TEST_F(IapStoreTest, TheStoreOpensOnTheAskedTabAndPopsInOnlyOffersItHas) {
    IapStore* store = OpenStore();
    EXPECT_EQ(store->transform()->localScale().x, 0.0f);
    EXPECT_EQ(store->offerViews[0]->transform()->localScale().x, 0.0f);

    core::EventHub::RaiseShopToggled(true, false);
    RunSeconds(0.5f);
    EXPECT_EQ(store->transform()->localScale(), platform::Vector3::one());
    EXPECT_TRUE(store->otherPage->activeSelf());
    EXPECT_FALSE(store->gemsPage->activeSelf());
    // The chosen tab hangs under the store itself and the other under the back layer; choosing a
    // tab swaps the two parents.
    EXPECT_EQ(store->otherTab->transform()->parent(), store->transform());
    EXPECT_EQ(store->gemsTab->transform()->parent(), store->tabBackLayer->transform());
    store->SelectGemsTab();
    EXPECT_TRUE(store->gemsPage->activeSelf());
    EXPECT_EQ(store->gemsTab->transform()->parent(), store->transform());

    // There are two offers, so 5 and -1 name none and are ignored; offer 1 must still open
    // afterwards.
    core::EventHub::RaiseStorePageOpened(5);
    core::EventHub::RaiseStorePageOpened(-1);
    core::EventHub::RaiseStorePageOpened(1);
    RunSeconds(0.5f);
    EXPECT_EQ(store->offerViews[0]->transform()->localScale().x, 0.0f);
    EXPECT_EQ(store->offerViews[1]->transform()->localScale(), platform::Vector3::one());

    // Closing takes effect at once: no frame runs before the check.
    store->CloseStore();
    EXPECT_EQ(store->transform()->localScale().x, 0.0f);
}

TEST_F(IapStoreTest, TheGemStoreOpensByItselfOnceOnAndroidAfterTheStagePrompt) {
    struct Case {
        const char* label;
        bool android, promptSeen, skipTutorials;
        bool opens;
    };
    // The first row meets all three conditions, Android, prompt seen and tutorials not skipped;
    // each row after it breaks exactly one.
    const Case cases[] = {{"android", true, true, false, true},
                          {"iphone", false, true, false, false},
                          {"before the prompt", true, false, false, false},
                          {"tutorials skipped", true, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the saved marks, so each case starts like a new installation and not where the
        // previous one left off.
        platform::PlayerPrefs::DeleteKey(core::Keys::storeAutoOpenKey);
        platform::PlayerPrefs::DeleteKey(core::Keys::stagePromptSeenKey);
        platform::Application::SetPlatform(c.android ? platform::RuntimePlatform::Android
                                                     : platform::RuntimePlatform::IPhonePlayer);
        if (c.promptSeen) core::TutorialHub::MarkStagePromptSeen();
        core::GameFlags::skipTutorials = c.skipTutorials;
        IapStore* store = MakeStore();
        // MakeStore leaves the panel active, so it has to be hidden for the automatic opening to
        // show.
        store->gemStorePanel->SetActive(false);
        RunFrames(2);
        EXPECT_EQ(store->gemStorePanel->activeSelf(), c.opens);
        if (!c.opens) continue;
        // The marks are kept this time, so the second store stays shut in the same conditions that
        // opened the first.
        IapStore* again = MakeStore();
        again->gemStorePanel->SetActive(false);
        RunFrames(2);
        EXPECT_FALSE(again->gemStorePanel->activeSelf()) << "once per installation";
    }
}

}  // namespace
}  // namespace fern::ui
