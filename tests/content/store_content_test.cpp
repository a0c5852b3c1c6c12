/*
 * Plays the home scene's shops as a player would: it taps buttons by object name, steps the engine
 * until the store kit has answered, and compares the save before and after. The fixture loads the
 * home scene and hooks the journal to the currency, purchase and notice events, so a test can
 * check totals, order and messages separately. Store kit settings that matter at start-up must be
 * changed before another LoadHome; answers to a purchase or a restore can be changed while the
 * scene runs. Panels need Settle after opening or closing before the next tap or check.
 */
#include "content/store_content.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/home_layout.h"
#include "content/menu_builder.h"
#include "content/reward_layout.h"
#include "content/reward_panel_content.h"
#include "core/currency_kind.h"
#include "core/event_hub.h"
#include "core/gear_names.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/save_store.h"
#include "core/shop_gate.h"
#include "core/shop_kind.h"
#include "menus/map/reward_item_view.h"
#include "menus/shops/iap_store.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/objects/transform.h"
#include "platform/persistence/player_prefs.h"
#include "platform/services/analytics.h"
#include "platform/services/store_kit.h"
#include "tests/menus/shops/bag_slots.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::content {
namespace {

using core::SaveStore;
using platform::GameObject;
using platform::StoreKit;
using ui::IapStore;

constexpr float kTick = 0.125f;

// Compared as a whole, so one expectation also catches a change in a currency the test did not
// mean to touch. Purchased gems are counted apart from the gem balance: a pack of 40 raises both
// by 40.
struct Wallet {
    int coins = 0, crystals = 0, gems = 0, tokens = 0, purchasedGems = 0;
    bool operator==(const Wallet&) const = default;
};

Wallet Now() {
    // The values fill the fields by position and are all plain integers, so the order here must
    // follow the struct's.
    return {SaveStore::GetCoins(), SaveStore::GetCrystals(), SaveStore::GetGems(), SaveStore::GetTokens(),
            SaveStore::GetPurchasedGems()};
}

// Expected values are written by position too: {true, false, true, false} means the bundle and the
// experience boost are owned.
struct Flags {
    bool bundle = false, speed = false, xpBoost = false, doubleCoins = false;
    bool operator==(const Flags&) const = default;
};

Flags Owned() {
    return {SaveStore::HasStarterBundle(), SaveStore::HasDoubleSpeed(), SaveStore::HasXpBoost(),
            SaveStore::HasDoubleCoins()};
}

// What a purchase changed, in the order it changed it.
struct Journal {
    // Static because the event handlers are plain functions without an object. The lists therefore
    // outlive a test: SetUp clears the entries, and tests that check notices clear those
    // themselves just before the tap.
    inline static std::vector<std::string> entries;
    static void OnCurrency(core::CurrencyKind kind) {
        // Indexed by the kind's value, so the names must keep the enum's order.
        constexpr const char* names[] = {"Coins", "Crystals", "Gems"};
        entries.emplace_back(names[static_cast<int>(kind)]);
    }
    static void OnBundle() { entries.emplace_back("bundle"); }
    inline static std::vector<core::NoticeKind> notices;
    static void OnNotice(core::NoticeKind kind) { notices.push_back(kind); }
};

// The store's id for the product at row k of the content table; k is not checked.
std::string Product(int k) {
    return std::string(StoreContent::products[static_cast<std::size_t>(k)].id);
}

// One line per transaction sent to analytics, oldest first, as the id and the amount in text,
// which lets prices such as 1.99 be compared without floating point.
std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    for (const auto& report : platform::Analytics::transactions())
        reports.push_back(report.productId + " " + report.amount.ToString());
    return reports;
}

class StoreContentTest : public test::EngineTest {
protected:
    // The engine must be up before LoadHome steps it, and the journal is emptied before its
    // handlers are added.
    void SetUp() override {
        EngineTest::SetUp();
        Journal::entries.clear();
        LoadHome();
    }

    // The home scene, once the store kit has answered.
    void LoadHome() {
        // The first step brings the scene in and the two further frames let the store kit finish
        // starting. The store pointer is fetched anew because each load builds new objects.
        platform::SceneManager::LoadScene(core::Keys::homeSceneName);
        Step(kTick);
        RunFrames(2, kTick);
        store = platform::FindObjectOfType<IapStore>();
        // An ASSERT in a helper leaves only the helper, so on failure the handlers below are not
        // added and the test body still goes on.
        ASSERT_NE(store, nullptr);
        core::SaveStore::CurrencyChanged.Add(&Journal::OnCurrency);
        core::EventHub::PurchaseCompleted.Add(&Journal::OnBundle);
        core::MessageEvents::NoticeRequested.Add(&Journal::OnNotice);
    }

    GameObject* Find(std::string_view name) { return GameObject::Find(name); }
    // Being found by name counts as being on screen; the tests use this for panels, pages, tabs
    // and buttons alike.
    bool Shown(std::string_view name) { return Find(name) != nullptr; }
    // A tap that does not reach the object is a failure in itself, so each tap also checks that
    // the button can be reached at that moment.
    void Tap(std::string_view name) { ASSERT_TRUE(pointer.TapObject(Find(name))) << name; }
    // Four frames, enough for a panel to finish opening or closing; the checks for a scale of
    // exactly 1 or 0 depend on it.
    void Settle() { RunSeconds(0.5f, kTick); }
    bool Waiting() { return Shown(StoreContent::waitingObject); }

    // Where product k's button is: the two-tab store, the starter bundle's offer or the gem store panel.
    void OpenPlaceOf(int k) {
        // The first branch takes the products that have a view in the store, the second the bundle
        // alone, and the rest are the features sold in the gem store panel.
        if (k < IapStore::viewedProducts)
            Tap("GemShopButton");
        else if (k == IapStore::starterBundle)
            Tap(StoreContent::firstOfferButtonObject);
        else
            Tap("GemStoreButton");
        Settle();
    }
    // Must choose its branch just as OpenPlaceOf does, or the close button it taps belongs to a
    // panel that is not open.
    void ClosePlaceOf(int k) {
        if (k < IapStore::viewedProducts)
            Tap(StoreContent::closeStoreObject);
        else if (k == IapStore::starterBundle)
            Tap(StoreContent::closeOfferObject);
        else
            Tap(StoreContent::closeGemStoreObject);
        Settle();
    }

    // Taps product k's button as a player would, waits for the store's answer, looks, and closes its place.
    void Buy(int k, const std::function<void()>& look = {}) {
        OpenPlaceOf(k);
        Tap(StoreContent::products[static_cast<std::size_t>(k)].button);
        // Ends at once if the waiting panel never came up. It is an EXPECT so that a missing
        // answer still lets the place be closed for the next purchase.
        EXPECT_TRUE(RunUntil([this] { return !Waiting(); }, 20, kTick));
        // Runs while the place is still open, because positions in the store are only meaningful
        // before it closes.
        if (look) look();
        ClosePlaceOf(k);
    }

    void SetBalance(core::ShopKind currency, int amount) {
        // The Change calls add their first amount and take off their second, so passing the
        // present balance as the second leaves just the wanted amount: with 15 in hand and 40
        // wanted, 15 + 40 - 15 = 40.
        const int now = core::ShopGate::Balance(currency);
        if (currency == core::ShopKind::Coins) SaveStore::ChangeCoins(amount, now);
        if (currency == core::ShopKind::Crystals) SaveStore::ChangeCrystals(amount, now);
        if (currency == core::ShopKind::Gems) SaveStore::ChangeGems(amount, now);
    }

    // The toast has one child for each kind of notice, named after it, and the active child is the
    // one showing. No toast on screen counts as not shown.
    bool NoticeShown(std::string_view kind) {
        GameObject* toast = Find(HomeLayout::noticeObject);
        platform::Transform* child = toast ? toast->transform()->Find(kind) : nullptr;
        return child && child->gameObject()->activeSelf();
    }

    IapStore* store = nullptr;
    // The pointer moves the engine on through this callback, so taps take frames of their own.
    test::PointerDriver pointer{[this] { Step(kTick); }};
};

TEST_F(StoreContentTest, EachProductBoughtByItsButtonGrantsItsRowInOrderAndRecordsIt) {
    struct Case {
        int product;
        Wallet added;
        std::vector<std::string> changes;
        // The flags after this row, not the ones it adds: the rows run on one save, so each
        // feature stays owned in the rows after it.
        Flags owned;
        const char* reported;
        std::string_view item;
    };
    const std::vector<std::string> gems{"Gems"};
    // The wallet columns are coins, crystals, gems, tokens and purchased gems. Row 6, the bundle,
    // must report its currencies in the listed order and itself last; rows 7 to 9 sell features,
    // so they change no currency and leave the journal empty.
    const Case cases[] = {
        {0, {0, 0, 40, 0, 40}, gems, {}, "1.99", {}},
        {1, {0, 0, 110, 0, 110}, gems, {}, "4.99", {}},
        {2, {0, 0, 240, 0, 240}, gems, {}, "9.99", {}},
        {3, {0, 0, 400, 0, 400}, gems, {}, "19.99", IapStore::gemPackItemA},
        {4, {0, 0, 1000, 0, 1000}, gems, {}, "49.99", IapStore::gemPackItemB},
        {5, {0, 0, 2000, 0, 2000}, gems, {}, "99.99", IapStore::gemPackItemC},
        {6, {6000, 60, 40, 0, 40}, {"Coins", "Crystals", "Gems", "bundle"}, {true}, "1.99", {}},
        {7, {}, {}, {true, true}, "0.99", {}},
        {8, {}, {}, {true, true, true}, "1.99", {}},
        {9, {}, {}, {true, true, true, true}, "4.99", {}},
    };
    // Packs 3, 4 and 5 each bring an item, and each needs a free slot to go into.
    test::MakeBagSlots(3, 0);
    // Slots count from 1 and move on only for rows with an item: pack 3 fills slot 1, pack 4 slot
    // 2 and pack 5 slot 3.
    int itemSlot = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        const Wallet before = Now();
        // Drops the entries of the row before, so the comparison sees only this purchase.
        Journal::entries.clear();
        Buy(c.product, [&] {
            if (c.product >= IapStore::viewedProducts) return;
            // The effect plays where the pack's view is, in the open store.
            const platform::Vector3 effect = store->purchaseEffect->transform()->position();
            const platform::Vector3 view =
                store->productViews[static_cast<std::size_t>(c.product)]->transform()->position();
            EXPECT_FLOAT_EQ(effect.x, view.x);
            EXPECT_FLOAT_EQ(effect.y, view.y);
        });
        const Wallet after = Now();
        EXPECT_EQ(after, (Wallet{before.coins + c.added.coins, before.crystals + c.added.crystals,
                                 before.gems + c.added.gems, before.tokens,
                                 before.purchasedGems + c.added.purchasedGems}));
        EXPECT_EQ(Journal::entries, c.changes);
        EXPECT_EQ(Owned(), c.owned);
        // Guards the call to back() below, which needs at least one report.
        ASSERT_FALSE(Reports().empty());
        EXPECT_EQ(Reports().back(), Product(c.product) + " " + c.reported);
        if (!c.item.empty()) {
            EXPECT_EQ(platform::PlayerPrefs::GetString(core::Keys::BagSlot(itemSlot++)), c.item);
        }
    }
    // One report for each purchase: a product reported twice would pass the check on the last
    // report but not this one.
    EXPECT_EQ(Reports().size(), std::size(cases));
    // Owned features are taken off the gem store at once; the starter bundle's offer goes from the top bar.
    const std::string_view gone[] = {"BuyDoubleSpeedButton", "BuyXpBoostButton", "BuyDoubleCoinsButton",
                                     StoreContent::firstOfferButtonObject};
    for (std::string_view button : gone)
        EXPECT_FALSE(Shown(button)) << button;
}

// Each button shows its own product's price as the store tells it, and keeps the scene's text for a product
// the store does not offer.
TEST_F(StoreContentTest, EachBuyButtonShowsItsProductsPriceFromTheStore) {
    // A reference to the live settings, filled before the second LoadHome. The store that SetUp
    // started has no listings, so without that reload the buttons would not show these prices.
    auto& listings = StoreKit::config().listings;
    for (int k = 0; k < IapStore::productCount; ++k)
        listings.push_back({.productId = Product(k),
                            .metadata = {.localizedPriceString = "€" + std::to_string(k) + ",49"},
                            .available = k != 3});
    LoadHome();
    for (int k = 0; k < IapStore::productCount; ++k) {
        SCOPED_TRACE(k);
        const StoreContent::Product& product = StoreContent::products[static_cast<std::size_t>(k)];
        OpenPlaceOf(k);
        auto* label =
            Find(product.button)->transform()->Find("Price")->gameObject()->GetComponent<platform::Text>();
        // Product 0 must read €0,49, while product 3, listed but not available, keeps the price
        // from the content table.
        EXPECT_EQ(label->text(), k == 3 ? std::string(product.price) : "€" + std::to_string(k) + ",49");
        ClosePlaceOf(k);
    }
}

TEST_F(StoreContentTest, RestoringGrantsEachOwnedFeatureOnceAndReportsEach) {
    // Set after the store has started, since it is only needed when the restore button is tapped.
    StoreKit::config().ownedProducts = {Product(IapStore::doubleSpeedProduct),
                                        Product(IapStore::doubleCoinsProduct)};
    OpenPlaceOf(IapStore::doubleSpeedProduct);
    const Wallet before = Now();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Tap(StoreContent::restoreObject);
        EXPECT_TRUE(RunUntil([this] { return !Waiting(); }, 20, kTick));
        EXPECT_EQ(Owned(), (Flags{false, true, false, true}));
        // Restoring again changes no flag but reports both features again: round 1 ends with
        // reports 0 and 1, round 2 with 0 to 3, its own being 2 and 3.
        EXPECT_EQ(Reports().size(), static_cast<std::size_t>(2 * round));
        EXPECT_EQ(Reports()[static_cast<std::size_t>(2 * round - 2)],
                  Product(IapStore::doubleSpeedProduct) + " 0.99");
        EXPECT_EQ(Reports()[static_cast<std::size_t>(2 * round - 1)],
                  Product(IapStore::doubleCoinsProduct) + " 4.99");
        EXPECT_FALSE(Shown("BuyDoubleSpeedButton"));
        EXPECT_TRUE(Shown("BuyXpBoostButton"));
        EXPECT_FALSE(Shown("BuyDoubleCoinsButton"));
    }
    // Compared after both rounds, since a restored feature must bring no currency with it.
    EXPECT_EQ(Now(), before);
}

TEST_F(StoreContentTest, APurchaseThatDoesNotGoThroughLeavesEverythingAsItWasAndTheWaitingPanelDown) {
    struct Case {
        const char* label;
        // A plain function pointer is enough because the lambdas below capture nothing and work
        // only on the settings they are given.
        void (*answer)(StoreKit::Config&);
        const char* logged;
    };
    const Case cases[] = {
        {"failed",
         [](StoreKit::Config& c) {
             c.purchaseFailure = platform::PurchaseFailureReason::PurchasingUnavailable;
         },
         "did not go through"},
        {"cancelled",
         [](StoreKit::Config& c) { c.purchaseFailure = platform::PurchaseFailureReason::UserCancelled; },
         "did not go through"},
        {"deferred", [](StoreKit::Config& c) { c.defersPurchases = true; },
         IapStore::deferredLogPrefix.data()},
    };
    // Taken once for all nine attempts, so even a small change left by an early one shows up in
    // every later check.
    const Wallet before = Now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Back to the defaults first; otherwise the purchase failure of one case would still be
        // set in the next.
        StoreKit::config() = {};
        c.answer(StoreKit::config());
        // One product from each place: a gem pack, the bundle's offer and a feature in the gem
        // store panel.
        for (int k : {0, IapStore::starterBundle, IapStore::xpBoostProduct}) {
            SCOPED_TRACE(k);
            Buy(k);
            EXPECT_FALSE(Waiting());
            EXPECT_EQ(Now(), before);
            EXPECT_EQ(Owned(), Flags{});
        }
        EXPECT_TRUE(log().Contains(c.logged));
    }
    EXPECT_TRUE(Reports().empty());
    // The offer leaves the top bar once the bundle is owned, so its button must still be there
    // after the failed attempts.
    EXPECT_TRUE(Shown(StoreContent::firstOfferButtonObject));
}

TEST_F(StoreContentTest, AStoreThatDidNotStartBuysNothingAndShowsNoWaitingPanel) {
    // The failure has to be set before the scene is loaded again, because the store started by
    // SetUp was not given it.
    StoreKit::config().initializeFailure = platform::InitializationFailureReason::PurchasingUnavailable;
    LoadHome();
    ASSERT_FALSE(store->ready());
    const Wallet before = Now();
    OpenPlaceOf(0);
    Tap(StoreContent::products[0].button);
    // Checked straight after the tap, with no wait for an answer: without a started store none
    // would come to take the panel down.
    EXPECT_FALSE(Waiting());
    Step(kTick);
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(StoreKit::processed().empty());
}

TEST_F(StoreContentTest, OwnedFeaturesAndTheBundleStayOffTheStoreAfterARestart) {
    // Moves the save to disk before anything is bought, so that the purchases outlive the engine
    // restart below.
    UseDiskPrefs();
    LoadHome();
    Buy(IapStore::starterBundle);
    Buy(IapStore::xpBoostProduct);
    RestartEngine();
    // The restart takes the scene and its objects with it; this load builds the shops again from
    // the saved flags and renews the store pointer.
    LoadHome();
    EXPECT_EQ(Owned(), (Flags{true, false, true, false}));
    EXPECT_FALSE(Shown(StoreContent::firstOfferButtonObject));
    OpenPlaceOf(IapStore::xpBoostProduct);
    // The two features not bought must still be for sale, which shows that ownership is checked
    // for each button and not for the panel as a whole.
    EXPECT_TRUE(Shown("BuyDoubleSpeedButton"));
    EXPECT_FALSE(Shown("BuyXpBoostButton"));
    EXPECT_TRUE(Shown("BuyDoubleCoinsButton"));
}

// Both exchanges, on the store's second page and on the currency shop's tabs.
TEST_F(StoreContentTest, TheGemExchangePaysAtItsPriceAndBelowItShowsTheNoticeSpendingNothing) {
    struct Case {
        StoreContent::Exchange row;
        // The currency the exchange pays out, which is also the tab of the currency shop where its
        // button is found.
        core::ShopKind opens;
        bool inStore;
    };
    const Case cases[] = {
        {StoreContent::storeExchanges[0], core::ShopKind::Coins, true},
        {StoreContent::storeExchanges[1], core::ShopKind::Crystals, true},
        {StoreContent::shopExchanges[0], core::ShopKind::Coins, false},
        {StoreContent::shopExchanges[1], core::ShopKind::Crystals, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.button);
        if (c.inStore) {
            Tap("GemShopButton");
            Settle();
            Tap(StoreContent::otherTabObject);
        } else {
            // Asking for one more than the balance cannot be covered, and that refusal opens the
            // currency shop on this tab. With 100 coins it asks for 101.
            core::ShopGate::Covers(c.opens, core::ShopGate::Balance(c.opens) + 1);
        }
        Settle();
        // Exactly the price, so the sale must go through and leave 0 gems.
        SetBalance(core::ShopKind::Gems, c.row.gemCost);
        const int target = core::ShopGate::Balance(c.opens);
        Journal::notices.clear();
        Tap(c.row.button);
        EXPECT_EQ(SaveStore::GetGems(), 0);
        EXPECT_EQ(core::ShopGate::Balance(c.opens), target + c.row.amount);
        EXPECT_TRUE(Journal::notices.empty());

        // One gem short: the balance must stay at cost minus one, and the target currency at what
        // the first tap left.
        SetBalance(core::ShopKind::Gems, c.row.gemCost - 1);
        Tap(c.row.button);
        EXPECT_EQ(SaveStore::GetGems(), c.row.gemCost - 1);
        EXPECT_EQ(core::ShopGate::Balance(c.opens), target + c.row.amount);
        EXPECT_EQ(Journal::notices, std::vector<core::NoticeKind>{core::NoticeKind::GemsShort});
        // The event and the toast are checked separately, since the event could be raised with
        // nothing shown on screen.
        EXPECT_TRUE(NoticeShown("GemsShort"));
        // Each row starts from the bare home scene, so the panel it opened has to be shut again.
        Tap(c.inStore ? StoreContent::closeStoreObject : StoreContent::closeShopObject);
        Settle();
    }
}

// The token shop on the store's second page: exactly the price is enough, and what cannot be given (too few
// Tokens, a full gear bag) takes no Token.
TEST_F(StoreContentTest, TheTokenShopSellsAtItsPriceAndRefusesWhatItCannotGiveSpendingNothing) {
    // The offers' types decide what is paid: 0 gives coins, 1 crystals and 2 the named item.
    const StoreContent::TokenOffer& coins = StoreContent::tokenOffers[0];
    const StoreContent::TokenOffer& crystals = StoreContent::tokenOffers[1];
    const StoreContent::TokenOffer& item = StoreContent::tokenOffers[2];
    struct Case {
        const char* label;
        const StoreContent::TokenOffer& offer;
        int tokens;
        bool bagFull;
        bool sold;
        std::vector<core::NoticeKind> notices;
    };
    const Case cases[] = {
        {"Coins at the price", coins, coins.price, false, true, {}},
        {"Crystals at the price", crystals, crystals.price, false, true, {}},
        {"Coins one Token short", coins, coins.price - 1, false, false, {core::NoticeKind::TokensShort}},
        {"the item into a free slot", item, item.price, false, true, {}},
        {"the item with the bag full", item, item.price, true, false, {core::NoticeKind::BagFull}},
    };
    // With a single slot, one piece of gear is enough to make the bag full.
    test::MakeBagSlots(1, 0);
    Tap("GemShopButton");
    Settle();
    Tap(StoreContent::otherTabObject);
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SaveStore::ChangeTokens(c.tokens, SaveStore::GetTokens());
        // Written for each row because the sale in the fourth row fills the slot. The marker
        // stands for an empty slot; the gear name makes the bag full for the last row.
        platform::PlayerPrefs::SetString(core::Keys::BagSlot(1),
                                         c.bagFull ? "Hero1Weapon0" : core::GearNames::emptySlotMarker);
        const Wallet before = Now();
        Journal::notices.clear();
        Tap(c.offer.button);
        const Wallet after = Now();
        EXPECT_EQ(Journal::notices, c.notices);
        // In each sold row the tokens equal the price, so a sale leaves 0; a refusal leaves all of
        // them.
        EXPECT_EQ(after.tokens, c.sold ? 0 : c.tokens);
        EXPECT_EQ(after.coins, before.coins + (c.sold && c.offer.type == 0 ? c.offer.amount : 0));
        EXPECT_EQ(after.crystals, before.crystals + (c.sold && c.offer.type == 1 ? c.offer.amount : 0));
        // A full bag keeps its gear, a sold item takes the slot, and a coin or crystal row leaves
        // the empty marker. The item's only other row is the one with the bag full, so its type
        // alone settles the second case.
        EXPECT_EQ(platform::PlayerPrefs::GetString(core::Keys::BagSlot(1)),
                  c.bagFull           ? "Hero1Weapon0"
                  : c.offer.type == 2 ? std::string(c.offer.item)
                                      : std::string(core::GearNames::emptySlotMarker));
    }
}

// The home scene's own gear bag holds its slots from the start: an item bought before the hero screen was
// ever opened in this visit goes into the first slot.
TEST_F(StoreContentTest, TheTokenShopsItemFindsABagSlotBeforeTheHeroScreenWasOpened) {
    const StoreContent::TokenOffer& item = StoreContent::tokenOffers[2];
    // Exactly the price. No bag slots are made here, because the ones under test must come from
    // the home scene itself.
    SaveStore::ChangeTokens(item.price, SaveStore::GetTokens());
    Tap("GemShopButton");
    Settle();
    Tap(StoreContent::otherTabObject);
    Settle();
    Journal::notices.clear();
    Tap(item.button);
    EXPECT_EQ(Journal::notices, std::vector<core::NoticeKind>{});
    EXPECT_EQ(SaveStore::GetTokens(), 0);
    EXPECT_EQ(platform::PlayerPrefs::GetString(core::Keys::BagSlot(1)), std::string(item.item));
}

TEST_F(StoreContentTest, AShortageOpensTheCurrencyShopOnItsTabWhichLeadsOnToTheStore) {
    struct Case {
        // The store page the shop leads on to: gems are bought on the first page, while coins and
        // crystals come from the exchanges on the other.
        core::ShopKind currency;
        bool gemsPage;
    };
    const Case cases[] = {
        {core::ShopKind::Coins, false}, {core::ShopKind::Crystals, false}, {core::ShopKind::Gems, true}};
    for (const Case& c : cases) {
        // The currency's value doubles as the index of its tab and of its marker, so those lists
        // must keep the enum's order.
        const int tab = static_cast<int>(c.currency);
        SCOPED_TRACE(tab);
        const Wallet before = Now();
        // The refusal is both the answer to the caller and what opens the shop; nothing else is
        // tapped to get there.
        EXPECT_FALSE(core::ShopGate::Covers(c.currency, core::ShopGate::Balance(c.currency) + 1));
        Settle();
        ASSERT_TRUE(Shown(StoreContent::shopPanelObject));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(StoreContent::shopTabObjects[i]), i == tab) << i;
            EXPECT_EQ(Shown(StoreContent::shopMarkerObjects[i]), i == tab) << i;
        }
        Tap(StoreContent::shopToStoreObject);
        Settle();
        EXPECT_FALSE(Shown(StoreContent::shopPanelObject));
        // The store stays in the scene and is opened and shut by its scale, 1 for open and 0 for
        // shut, so finding the object would not tell the two apart.
        EXPECT_FLOAT_EQ(store->transform()->localScale().x, 1.0f);
        EXPECT_EQ(Shown(StoreContent::gemsPageObject), c.gemsPage);
        EXPECT_EQ(Shown(StoreContent::otherPageObject), !c.gemsPage);
        Tap(StoreContent::closeStoreObject);
        Settle();
        // Being sent through the shop to the store and closing it must cost nothing.
        EXPECT_EQ(Now(), before);
    }
    // The close button shuts the shop without the store.
    core::ShopGate::Covers(core::ShopKind::Gems, core::ShopGate::Balance(core::ShopKind::Gems) + 1);
    Settle();
    Tap(StoreContent::closeShopObject);
    Settle();
    EXPECT_FALSE(Shown(StoreContent::shopPanelObject));
    EXPECT_FLOAT_EQ(store->transform()->localScale().x, 0.0f);
}

// Screens built into the home scene after the shops, on the home canvas or on a canvas of their own, open
// over the whole screen, must not cover the currency shop they send the player to.
TEST_F(StoreContentTest, TheShopsStayInFrontOfScreensBuiltAfterThem) {
    // One screen goes last on the home canvas and one on a newer canvas. Each has a full-size
    // image, which would cover the shops if the order of building decided what lies in front.
    for (GameObject* canvas : {Find(HomeLayout::canvasObject), MenuBuilder::Canvas("LaterCanvas")})
        MenuBuilder::Widget("LaterScreen", canvas, {}, {1136.0f, 640.0f})->AddComponent<platform::Image>();
    core::ShopGate::Covers(core::ShopKind::Gems, core::ShopGate::Balance(core::ShopKind::Gems) + 1);
    Settle();
    Tap(StoreContent::shopToStoreObject);
    Settle();
    EXPECT_FALSE(Shown(StoreContent::shopPanelObject));
    EXPECT_FLOAT_EQ(store->transform()->localScale().x, 1.0f);
    // The taps are the real check: they have to reach the shop's button and then the store's. Pack
    // 0 on a new save brings the 40 purchased gems expected below.
    Tap(StoreContent::products[0].button);
    EXPECT_TRUE(RunUntil([this] { return !Waiting(); }, 20, kTick));
    EXPECT_EQ(SaveStore::GetPurchasedGems(), 40);
}

// The stage reward lines are a screen of the home scene priced in Gems (the first line) or Coins; a line
// takes its item's name once the panel shows it.
TEST_F(StoreContentTest, AStageRewardLineTooDearForTheWalletOpensTheShopOnItsCurrency) {
    Tap(RewardPanelContent::openerObject);
    Settle();
    int shortLines = 0;
    // The first lines of the shop's offer: as many as the panel has lines.
    const auto& offered = RewardLayout::Current().shops.front().items;
    for (std::size_t entry = 0; entry < std::size(RewardPanelContent::lineObjects); ++entry) {
        const std::string_view name = offered[entry].name;
        SCOPED_TRACE(name);
        auto* line = Find(name)->GetComponent<ui::RewardItemView>();
        ASSERT_NE(line, nullptr);
        // A line without a price can never be too dear, and price minus one would be a negative
        // balance.
        if (line->price <= 0) continue;
        ++shortLines;
        const core::ShopKind currency = line->inGems ? core::ShopKind::Gems : core::ShopKind::Coins;
        // One short in the line's own currency: a line at 50 gems is tapped with 49, so the shop
        // must open on the gem tab.
        SetBalance(currency, line->price - 1);
        const Wallet before = Now();
        Tap(name);
        Settle();
        ASSERT_TRUE(Shown(StoreContent::shopPanelObject));
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(StoreContent::shopTabObjects[i]), i == static_cast<int>(currency)) << i;
        EXPECT_FALSE(Shown("RewardConfirm")) << "nothing is offered for sale";
        EXPECT_EQ(Now(), before);
        Tap(StoreContent::closeShopObject);
        Settle();
    }
    // Fails the test if every line was skipped as free, since nothing would have been checked.
    EXPECT_GT(shortLines, 0);
}

}  // namespace
}  // namespace fern::content
