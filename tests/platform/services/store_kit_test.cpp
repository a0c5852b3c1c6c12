/*
 * Runs the store kit against a store whose behaviour is scripted through StoreKit::config(), and
 * checks what a listening game object is told. A test sets the configuration, starts the kit with
 * a ShopListener, and sends requests through the controller and extensions which that listener
 * received on success. Answers are queued and delivered by the next Step(), so many assertions
 * come in pairs: nothing before the step, the result after it. Configuration, request log and
 * pending purchases belong to StoreKit itself and not to a listener, which is how a purchase can
 * pass from one listener to another.
 */
#include "platform/services/store_kit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/application.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/engine.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

// A store screen as the game has one: an engine object that listens to the kit.
class ShopListener : public Behaviour, public StoreListener {
public:
    // The controller and extensions arrive only with a successful start, so tests must not
    // dereference them before OnInitialized has run. A count is kept instead of a flag so that a
    // second, unwanted answer would show.
    void OnInitialized(StoreController c, ExtensionProvider e) override {
        controller = c;
        extensions = e;
        ++initialisations;
    }
    void OnInitializeFailed(InitializationFailureReason reason) override { initFailure = reason; }
    // The returned answer decides the fate of the purchase: Complete finishes it, Pending keeps it
    // in StoreKit::pendingPurchases(). A test must therefore set the answer before the Step() that
    // delivers the purchase.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
        purchases.push_back(args.purchasedProduct);
        return answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        failures.emplace_back(product.definition.id, reason);
    }

    // Empty means that no successful start has been reported to this listener.
    std::optional<StoreController> controller;
    std::optional<ExtensionProvider> extensions;
    int initialisations = 0;
    std::optional<InitializationFailureReason> initFailure;
    std::vector<Product> purchases;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    // Complete by default, so a purchase lingers as pending only in a test that asks for it.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
};

// Keeps the order of delivery and any repeats, so a purchase handed over twice appears twice.
std::vector<std::string> PurchasedIds(const ShopListener& shop) {
    std::vector<std::string> ids;
    for (const Product& product : shop.purchases)
        ids.push_back(product.definition.id);
    return ids;
}

class StoreKitTest : public test::EngineTest {
protected:
    // The three products cover the ways an id is resolved: one has an id for the Mac store alone,
    // one for Google Play alone, and one has none. A store without an entry of its own falls back
    // to the general id.
    static ConfigurationBuilder Catalogue() {
        PurchasingModule module = PurchasingModule::Standard();
        module.useFakeStoreUIMode = FakeStoreUIMode::StandardUser;
        ConfigurationBuilder builder(module);
        builder
            .AddProduct("gems.small", ProductType::Consumable,
                        StoreIds().Add("mac.gems.small", StoreNames::MacAppStore))
            .AddProduct("speed", ProductType::NonConsumable,
                        StoreIds().Add("play.speed", StoreNames::GooglePlay))
            .AddProduct("coins", ProductType::NonConsumable);
        return builder;
    }

    // Starts the kit and steps one frame, so the answer to Initialize has already arrived on
    // return, together with any purchase kept from before. The reference points at a component of
    // the engine and must not be used once its object is destroyed.
    ShopListener& OpenShop() {
        ShopListener* shop = MakeComponent<ShopListener>("shop");
        StoreKit::Initialize(*shop, Catalogue());
        Step();
        return *shop;
    }
};

TEST_F(StoreKitTest, InitialisationAnswersAtTheNextFrameWithTheStoresListings) {
    // Only "speed" gets a listing. The other two products stay unlisted to show the defaults: for
    // sale, with the id as title.
    StoreKit::config().listings = {{.productId = "speed",
                                    .metadata = {.localizedPriceString = "¥6",
                                                 .localizedTitle = "Double speed",
                                                 .localizedDescription = "Fights at twice the pace",
                                                 .isoCurrencyCode = "CNY",
                                                 .localizedPrice = Decimal(600, 2)}}};
    ShopListener* shop = MakeComponent<ShopListener>("shop");
    StoreKit::Initialize(*shop, Catalogue());
    // Initialize only queues the answer; a listener is not called back from inside its own call.
    EXPECT_EQ(shop->initialisations, 0);
    Step();
    ASSERT_EQ(shop->initialisations, 1);
    EXPECT_TRUE(StoreKit::initialized());

    const ProductCollection products = shop->controller->products();
    ASSERT_EQ(products.all().size(), 3u);
    const Product* gems = products.WithID("gems.small");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->definition.storeSpecificId, "gems.small") << "the Mac id is not the iPhone store's";
    EXPECT_TRUE(gems->availableToPurchase);
    EXPECT_EQ(gems->metadata.localizedTitle, "gems.small");
    EXPECT_FALSE(gems->hasReceipt());
    const Product* speed = products.WithID("speed");
    EXPECT_EQ(speed->definition.type, ProductType::NonConsumable);
    // 600 with two decimal places is 6.00, which must equal 6 with none: prices compare by value
    // and not by representation.
    EXPECT_EQ(speed->metadata.localizedPrice, Decimal(6, 0));
    EXPECT_EQ(speed->metadata.isoCurrencyCode, "CNY");

    // Starting the kit is logged as one request that covers the whole catalogue, not as one per
    // product.
    ASSERT_EQ(StoreKit::requests().size(), 1u);
    EXPECT_EQ(StoreKit::requests()[0].productCount, 3);
    EXPECT_EQ(StoreKit::requests()[0].fakeStoreUIMode, FakeStoreUIMode::StandardUser);
}

TEST_F(StoreKitTest, AndroidStoreKnowsProductsByTheirGooglePlayIds) {
    // The platform comes before OpenShop because it decides which store's ids the products take.
    // The listing is keyed by the store's own id, so "play.speed" makes the product "speed"
    // unavailable.
    Application::SetPlatform(RuntimePlatform::Android);
    StoreKit::config().listings = {{.productId = "play.speed", .metadata = {}, .available = false}};
    ShopListener& shop = OpenShop();
    const ProductCollection products = shop.controller->products();
    EXPECT_EQ(products.WithID("speed")->definition.storeSpecificId, "play.speed");
    EXPECT_FALSE(products.WithID("speed")->availableToPurchase);
    // The Mac id is ignored here just as it is on the iPhone.
    EXPECT_EQ(products.WithID("gems.small")->definition.storeSpecificId, "gems.small");
}

// The first two rows configure a failure, which wins although every product is for sale. The last
// configures none but makes all three products unavailable; a single unavailable product does not
// stop a start.
TEST_F(StoreKitTest, InitialisationFailsAsConfiguredOrWhenNothingIsForSale) {
    struct Case {
        std::optional<InitializationFailureReason> configured;
        bool everyProductUnlisted;
        InitializationFailureReason expected;
    };
    const Case cases[] = {
        {InitializationFailureReason::PurchasingUnavailable, false,
         InitializationFailureReason::PurchasingUnavailable},
        {InitializationFailureReason::AppNotKnown, false, InitializationFailureReason::AppNotKnown},
        {std::nullopt, true, InitializationFailureReason::NoProductsAvailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.expected));
        // The configuration outlives a row, so both settings are written afresh each time;
        // otherwise a failure or listing of an earlier row would decide this one.
        StoreKit::config().initializeFailure = c.configured;
        StoreKit::config().listings.clear();
        if (c.everyProductUnlisted)
            for (const char* id : {"gems.small", "speed", "coins"})
                StoreKit::config().listings.push_back({.productId = id, .metadata = {}, .available = false});
        ShopListener& shop = OpenShop();
        EXPECT_EQ(shop.initFailure, c.expected);
        EXPECT_FALSE(shop.controller.has_value());
        // A failed start leaves the kit itself not ready, besides giving the listener no
        // controller.
        EXPECT_FALSE(StoreKit::initialized());
    }
}

TEST_F(StoreKitTest, PurchaseIsProcessedAtTheNextFrameWithATransactionAndReceipt) {
    ShopListener& shop = OpenShop();
    shop.controller->InitiatePurchase("speed");
    EXPECT_TRUE(shop.purchases.empty());
    Step();
    ASSERT_EQ(PurchasedIds(shop), std::vector<std::string>{"speed"});
    // A reference into the listener's vector, valid only while no further purchase is recorded.
    const Product& bought = shop.purchases[0];
    EXPECT_FALSE(bought.transactionID.empty());
    EXPECT_TRUE(bought.hasReceipt());
    // The controller's own product is updated as well, so a game that looks it up later finds the
    // same transaction.
    EXPECT_EQ(shop.controller->products().WithID("speed")->transactionID, bought.transactionID);

    ASSERT_EQ(StoreKit::processed().size(), 1u);
    EXPECT_EQ(StoreKit::processed()[0].result, PurchaseProcessingResult::Complete);
    EXPECT_TRUE(StoreKit::pendingPurchases().empty());
    // The start was logged first, so the purchase is the last request.
    EXPECT_EQ(StoreKit::requests().back().kind, StoreKit::RequestKind::InitiatePurchase);
    EXPECT_EQ(StoreKit::requests().back().productId, "speed");
    // A receipt is proof of payment and must stay out of the log.
    EXPECT_FALSE(log().Contains(bought.receipt));
}

TEST_F(StoreKitTest, PurchaseFailsWithTheReasonTheStoreGives) {
    struct Case {
        const char* productId;
        std::optional<PurchaseFailureReason> configured;
        PurchaseFailureReason expected;
    };
    // The last two rows configure no failure, yet an id missing from the catalogue and a product
    // that is not for sale are both refused as unavailable.
    const Case cases[] = {
        {"gems.small", PurchaseFailureReason::UserCancelled, PurchaseFailureReason::UserCancelled},
        {"gems.small", PurchaseFailureReason::PaymentDeclined, PurchaseFailureReason::PaymentDeclined},
        {"no.such.product", std::nullopt, PurchaseFailureReason::ProductUnavailable},
        {"coins", std::nullopt, PurchaseFailureReason::ProductUnavailable},
    };
    // Set before the shop opens, when availability is taken over. The start still succeeds because
    // two other products remain for sale.
    StoreKit::config().listings = {{.productId = "coins", .metadata = {}, .available = false}};
    ShopListener& shop = OpenShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        // Cleared so that the single failure expected below can only be this row's.
        shop.failures.clear();
        StoreKit::config().purchaseFailure = c.configured;
        shop.controller->InitiatePurchase(c.productId);
        EXPECT_TRUE(shop.failures.empty());
        Step();
        ASSERT_EQ(shop.failures.size(), 1u);
        // Even an id that is not in the catalogue comes back in a product, so the listener can
        // tell which request failed.
        EXPECT_EQ(shop.failures[0].first, c.productId);
        EXPECT_EQ(shop.failures[0].second, c.expected);
    }
    EXPECT_TRUE(shop.purchases.empty());
}

TEST_F(StoreKitTest, SecondPurchaseWhileOneIsUnderWayIsRefusedAndTheFirstStillGoesThrough) {
    ShopListener& shop = OpenShop();
    // Both requests are made within one frame, so the second finds the first unanswered and is
    // refused with ExistingPurchasePending. After the step nothing is under way, and the same
    // "coins" request succeeds.
    shop.controller->InitiatePurchase("gems.small");
    shop.controller->InitiatePurchase("coins");
    Step();
    EXPECT_EQ(PurchasedIds(shop), std::vector<std::string>{"gems.small"});
    ASSERT_EQ(shop.failures.size(), 1u);
    EXPECT_EQ(shop.failures[0].second, PurchaseFailureReason::ExistingPurchasePending);
    shop.controller->InitiatePurchase("coins");
    Step();
    EXPECT_EQ(PurchasedIds(shop), (std::vector<std::string>{"gems.small", "coins"}));
}

TEST_F(StoreKitTest, PendingPurchaseIsHandedOverAgainAfterTheNextStartUntilConfirmed) {
    ShopListener& shop = OpenShop();
    shop.answer = PurchaseProcessingResult::Pending;
    shop.controller->InitiatePurchase("gems.small");
    Step();
    ASSERT_EQ(StoreKit::pendingPurchases().size(), 1u);

    // A second Initialize stands for the next start of the game. The listener still answers
    // Pending, so the purchase is handed over once more and stays pending.
    StoreKit::Initialize(shop, Catalogue());
    Step();
    EXPECT_EQ(PurchasedIds(shop), (std::vector<std::string>{"gems.small", "gems.small"}));
    // The transaction id stays the same across deliveries, which lets a game recognise a purchase
    // it has already credited.
    EXPECT_EQ(shop.purchases[0].transactionID, shop.purchases[1].transactionID);
    ASSERT_EQ(StoreKit::pendingPurchases().size(), 1u);

    // Confirming takes effect at once, without a step. The third start then has nothing to hand
    // over, so the count stays at two.
    shop.controller->ConfirmPendingPurchase(shop.purchases[1]);
    EXPECT_TRUE(StoreKit::pendingPurchases().empty());
    StoreKit::Initialize(shop, Catalogue());
    Step();
    EXPECT_EQ(shop.purchases.size(), 2u);
}

// A purchase paid for while its screen was being closed must not be lost with the screen.
TEST_F(StoreKitTest, PurchaseOutlivingItsListenerReachesTheNextListener) {
    ShopListener& first = OpenShop();
    first.controller->InitiatePurchase("speed");
    // Destroyed before the step that would have delivered the purchase, so the answer finds no
    // listener and the purchase becomes pending. The reference is not used after this.
    Destroy(first.gameObject());
    Step();
    ASSERT_EQ(StoreKit::pendingPurchases().size(), 1u);
    EXPECT_TRUE(log().Contains("kept for the next start"));

    ShopListener& second = OpenShop();
    // The one step inside OpenShop delivers both the start and the kept purchase; the default
    // answer, Complete, then removes it from the pending ones.
    EXPECT_EQ(PurchasedIds(second), std::vector<std::string>{"speed"});
    EXPECT_TRUE(StoreKit::pendingPurchases().empty());
}

TEST_F(StoreKitTest, StartingAgainDropsTheOldStartsAnswerAndMovesThePurchaseUnderWayToTheNewListener) {
    ShopListener& first = OpenShop();
    first.controller->InitiatePurchase("speed");
    ShopListener* interim = MakeComponent<ShopListener>("interim");
    ShopListener* second = MakeComponent<ShopListener>("second");
    // Two starts in the same frame: the later one cancels the earlier one's queued answer, so
    // interim hears nothing. The purchase begun by first follows the latest listener, even though
    // first still exists.
    StoreKit::Initialize(*interim, Catalogue());
    StoreKit::Initialize(*second, Catalogue());
    Step();
    EXPECT_EQ(interim->initialisations, 0);
    EXPECT_EQ(second->initialisations, 1);
    EXPECT_TRUE(first.purchases.empty());
    EXPECT_EQ(PurchasedIds(*second), std::vector<std::string>{"speed"});
}

TEST_F(StoreKitTest, RestoreHandsOverOwnedNonConsumablesThenCallsBack) {
    // One owned product is a non-consumable and the other a consumable; "speed" joins them through
    // the purchase below.
    StoreKit::config().ownedProducts = {"coins", "gems.small"};
    ShopListener& shop = OpenShop();
    shop.controller->InitiatePurchase("speed");
    Step();
    // Cleared so that the count noted in the callback covers restored products only.
    shop.purchases.clear();

    std::vector<std::string> journal;
    // The number of purchases is read inside the callback to prove the order: "2" means that both
    // products were handed over before the game was told of success.
    shop.extensions->GetAppleExtensions().RestoreTransactions([&](bool ok) {
        journal.push_back(ok ? "restored" : "failed");
        journal.push_back(std::to_string(shop.purchases.size()));
    });
    EXPECT_TRUE(journal.empty());
    Step();
    EXPECT_EQ(PurchasedIds(shop), (std::vector<std::string>{"speed", "coins"}))
        << "consumables are never restored";
    EXPECT_EQ(journal, (std::vector<std::string>{"restored", "2"}));
}

TEST_F(StoreKitTest, FailedRestoreCallsBackFalseAndHandsOverNothing) {
    StoreKit::config().ownedProducts = {"coins"};
    StoreKit::config().restoreSucceeds = false;
    ShopListener& shop = OpenShop();
    // The optional separates a callback that never came from one that reported false.
    std::optional<bool> outcome;
    shop.extensions->GetAppleExtensions().RestoreTransactions([&](bool ok) { outcome = ok; });
    Step();
    EXPECT_EQ(outcome, false);
    EXPECT_TRUE(shop.purchases.empty());
}

TEST_F(StoreKitTest, DeferredPurchaseReachesTheDeferredListenerOnly) {
    StoreKit::config().defersPurchases = true;
    ShopListener& shop = OpenShop();
    std::vector<std::string> deferred;
    // Registered before the purchase so that the deferral finds its listener. A deferred purchase
    // is neither bought nor failed, hence both other lists stay empty.
    shop.extensions->GetAppleExtensions().RegisterPurchaseDeferredListener(
        [&](const Product& product) { deferred.push_back(product.definition.id); });
    shop.controller->InitiatePurchase("speed");
    Step();
    EXPECT_EQ(deferred, std::vector<std::string>{"speed"});
    EXPECT_TRUE(shop.purchases.empty());
    EXPECT_TRUE(shop.failures.empty());
}

TEST_F(StoreKitTest, CallsBeforeTheStoreIsReadyAreLoggedAndAnsweredSafely) {
    // A default-constructed controller or extension belongs to no started store. The purchase is
    // only logged, but the restore still calls back with false, so a caller waiting for it is not
    // left hanging.
    StoreController{}.InitiatePurchase("speed");
    std::optional<bool> restored;
    AppleExtensions{}.RestoreTransactions([&](bool ok) { restored = ok; });
    Step();
    EXPECT_EQ(restored, false);
    EXPECT_TRUE(log().Contains("before the store is ready"));
    EXPECT_TRUE(StoreController{}.products().all().empty());
}

TEST_F(StoreKitTest, BuilderLeavesOutEmptyAndRepeatedIds) {
    ConfigurationBuilder builder(PurchasingModule::Standard());
    builder.AddProduct("", ProductType::Consumable).AddProduct("a", ProductType::Consumable);
    // The first entry wins: "a" stays a consumable although it is added again with another type.
    builder.AddProduct("a", ProductType::NonConsumable);
    ASSERT_EQ(builder.products().size(), 1u);
    EXPECT_EQ(builder.products()[0].type, ProductType::Consumable);
    EXPECT_TRUE(log().Contains("without an id"));
    EXPECT_TRUE(log().Contains("added twice"));
}

}  // namespace
}  // namespace fern::platform
