#pragma once

#include <string_view>
#include <vector>

#include "platform/objects/game_object.h"
#include "platform/services/store_kit.h"

namespace fern::content {

// The home scene's shops: the in-app store (its two-tab store with the gem packs, the gem exchange and the
// token shop; the gem store panel with the three features; the starter bundle's offer; the waiting panel),
// and the currency shop that a price in Coins, Crystals or Gems opens when the balance falls short.
struct StoreContent {
    // The shops' own canvas, drawn in front of the home canvas: a shortage on any screen opens the currency
    // shop over it, and the store over that.
    static constexpr std::string_view canvasObject = "ShopCanvas";
    static constexpr int canvasSortingOrder = 1;
    static constexpr std::string_view storeObject = "IapStore";
    static constexpr std::string_view gemsTabObject = "StoreGemsTab";
    static constexpr std::string_view otherTabObject = "StoreOtherTab";
    static constexpr std::string_view gemsPageObject = "StoreGemsPage";
    static constexpr std::string_view otherPageObject = "StoreOtherPage";
    static constexpr std::string_view closeStoreObject = "CloseStoreButton";
    static constexpr std::string_view gemStoreObject = "GemStorePanel";
    static constexpr std::string_view restoreObject = "RestorePurchasesButton";
    static constexpr std::string_view closeGemStoreObject = "CloseGemStoreButton";
    static constexpr std::string_view bundleOfferObject = "StarterBundleOffer";
    static constexpr std::string_view closeOfferObject = "CloseOfferButton";
    static constexpr std::string_view waitingObject = "StoreWaitingPanel";
    static constexpr std::string_view purchaseEffectObject = "StorePurchaseEffect";
    static constexpr std::string_view shopObject = "CurrencyShop";
    static constexpr std::string_view shopPanelObject = "CurrencyShopPanel";
    static constexpr std::string_view shopToStoreObject = "ShopToStoreButton";
    static constexpr std::string_view closeShopObject = "CloseShopButton";
    // The currency shop's tabs and their markers, by currency: Coins, Crystals, Gems.
    static constexpr std::string_view shopTabObjects[] = {"CoinsShopTab", "CrystalsShopTab", "GemsShopTab"};
    static constexpr std::string_view shopMarkerObjects[] = {"CoinsShopMarker", "CrystalsShopMarker",
                                                             "GemsShopMarker"};
    // The top bar's button that pops the starter bundle's offer in; it goes once the bundle is bought.
    static constexpr std::string_view firstOfferButtonObject = "FirstOfferButton";

    // One product of the store, by its number: the button that buys it, the store's ids, its title, and the
    // price in US cents that the store lists it at (the label shows it as text until the store tells its
    // own).
    struct Product {
        std::string_view button;
        std::string_view id;
        std::string_view altId;
        std::string_view title;
        std::string_view price;
        int cents;
    };
    static constexpr Product products[] = {
        {"BuyGems40Button", "com.fernhollow.gems40", "com.fernhollow.mac.gems40", "40 Gems", "$1.99", 199},
        {"BuyGems110Button", "com.fernhollow.gems110", "com.fernhollow.mac.gems110", "110 Gems", "$4.99",
         499},
        {"BuyGems240Button", "com.fernhollow.gems240", "com.fernhollow.mac.gems240", "240 Gems", "$9.99",
         999},
        {"BuyGems400Button", "com.fernhollow.gems400", "com.fernhollow.mac.gems400", "400 Gems", "$19.99",
         1999},
        {"BuyGems1000Button", "com.fernhollow.gems1000", "com.fernhollow.mac.gems1000", "1000 Gems", "$49.99",
         4999},
        {"BuyGems2000Button", "com.fernhollow.gems2000", "com.fernhollow.mac.gems2000", "2000 Gems", "$99.99",
         9999},
        {"BuyStarterBundleButton", "com.fernhollow.starter", "com.fernhollow.mac.starter", "Starter bundle",
         "$1.99", 199},
        {"BuyDoubleSpeedButton", "com.fernhollow.speed", "com.fernhollow.mac.speed", "Double battle speed",
         "$0.99", 99},
        {"BuyXpBoostButton", "com.fernhollow.xpboost", "com.fernhollow.mac.xpboost", "Experience boost",
         "$1.99", 199},
        {"BuyDoubleCoinsButton", "com.fernhollow.doublecoins", "com.fernhollow.mac.doublecoins",
         "Double coins", "$4.99", 499},
    };

    // A gem exchange: Gems for Coins (kind 0) or Crystals (kind 1).
    struct Exchange {
        std::string_view button;
        int kind;
        int gemCost;
        int amount;
    };
    // On the store's second page.
    static constexpr Exchange storeExchanges[] = {
        {"GemsForCoinsButton", 0, 10, 2000},
        {"GemsForCrystalsButton", 1, 20, 20},
    };
    // On the currency shop's Coins and Crystals tabs.
    static constexpr Exchange shopExchanges[] = {
        {"ShopGemsForCoinsButton", 0, 10, 2000},
        {"ShopGemsForCrystalsButton", 1, 20, 20},
    };

    // A token shop offer: Coins (type 0), Crystals (1) or the item (2) for Tokens.
    struct TokenOffer {
        std::string_view button;
        int type;
        int price;
        int amount;
        std::string_view item;
    };
    static constexpr TokenOffer tokenOffers[] = {
        {"TokensForCoinsButton", 0, 50, 3000, {}},
        {"TokensForCrystalsButton", 1, 80, 30, {}},
        {"TokensForItemButton", 2, 200, 0, "Hero2Armor3"},
    };

    // On a canvas of their own; the store and the shop start closed.
    static void Add();
    // What the App Store tells of the ten products, for a device that has no store of its own (the runner).
    static std::vector<platform::StoreKit::Listing> Listings();
    // The buttons a runner script taps by name.
    static void AddScriptTargets(std::vector<std::string_view>& names);
};

}  // namespace fern::content
