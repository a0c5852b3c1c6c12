#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace fern::content {

// The home scene's layout: object names (which scripts tap), their places on the screen, their handlers
// and texts.
struct HomeLayout {
    struct MenuButton {
        std::string_view name;
        // A handler of the main menu's buttons.
        std::string_view method;
        platform::Vector2 at;
    };
    struct Tab {
        std::string_view button;
        std::string_view method;
        std::string_view tab;
        std::string_view text;
        platform::Vector2 at;
    };
    struct CurrencyLabelRow {
        std::string_view name;
        // The label's numbering: 0 Coins, 1 Gems, 2 Crystals, 3 Tokens.
        int kind;
        platform::Vector2 at;
    };
    struct CurrencyIconRow {
        std::string_view name;
        // The save store's numbering: 0 Coins, 1 Crystals, 2 Gems.
        int kind;
        platform::Vector2 at;
    };
    struct Screen {
        std::string_view name;
        std::string_view title;
    };

    static constexpr std::string_view canvasObject = "HomeCanvas";
    static constexpr std::string_view menuObject = "HomeMenu";
    static constexpr std::string_view settingsButtonObject = "SettingsButton";
    static constexpr std::string_view overlayObject = "TeamViewOverlay";
    // Switched on, it leaves the team view for the hero screen.
    static constexpr std::string_view heroScreenToggleObject = "HeroScreenToggle";
    static constexpr std::string_view heroPanelObject = "HeroScreen";
    static constexpr std::string_view noticeObject = "NoticeToast";
    static constexpr std::string_view stageMapObject = "StageMap";

    static constexpr MenuButton menuButtons[] = {
        {settingsButtonObject, "OpenSettings", {500.0f, 280.0f}},
        {"TeamViewButton", "OpenTeamView", {-500.0f, -260.0f}},
        {"HeroPanelButton", "OpenHeroPanel", {-380.0f, -260.0f}},
        {"CompanionsButton", "OpenCompanions", {-260.0f, -260.0f}},
        {"ItemUpgradeButton", "OpenItemUpgrade", {-140.0f, -260.0f}},
        {"ConsumableBagButton", "OpenConsumableBag", {-20.0f, -260.0f}},
        {"RespecButton", "OpenRespec", {100.0f, -260.0f}},
        {"LevelChooserButton", "OpenLevelChooser", {220.0f, -260.0f}},
        {"GemShopButton", "OpenGemShop", {340.0f, -260.0f}},
        {"GemStoreButton", "OpenGemStore", {460.0f, -260.0f}},
        {"FirstOfferButton", "OpenFirstOffer", {380.0f, 280.0f}},
        {"TogglePopupButton", "OpenTogglePopup", {260.0f, 280.0f}},
        {"RefillTimerButton", "OpenRefillTimer", {500.0f, 200.0f}},
        {"LoginCalendarButton", "OpenLoginCalendar", {500.0f, 120.0f}},
        {"LeaderboardButton", "ShowLeaderboard", {500.0f, 40.0f}},
        {"GameCenterButton", "SignInGameCenter", {500.0f, -40.0f}},
    };

    // The tab buttons and the groups they bring to the front; each group's name holds its layout key.
    static constexpr Tab tabs[] = {
        {"HeroesTabButton", "SelectTab1", "HeroesTab", "Heroes", {-300.0f, 200.0f}},
        {"TeamTabButton", "SelectTab2", "TeamTab", "Team", {-150.0f, 200.0f}},
        {"MapTabButton", "SelectTab3", "MapTab", "Map", {0.0f, 200.0f}},
    };

    static constexpr CurrencyLabelRow currencyLabels[] = {
        {"CoinsLabel", 0, {-420.0f, 290.0f}},
        {"GemsLabel", 1, {-260.0f, 290.0f}},
        {"CrystalsLabel", 2, {-100.0f, 290.0f}},
        {"TokensLabel", 3, {60.0f, 290.0f}},
    };

    static constexpr CurrencyIconRow currencyIcons[] = {
        {"CoinsIcon", 0, {-480.0f, 290.0f}},
        {"CrystalsIcon", 1, {-160.0f, 290.0f}},
        {"GemsIcon", 2, {-320.0f, 290.0f}},
    };

    // The places the later screens fill, each hidden until its button opens it.
    static constexpr Screen screens[] = {
        {"CompanionScreen", "Companions"},
        {"ShopScreen", "Shop"},
    };

    // The notice toast's texts, one per notice kind, in the kinds' order.
    static constexpr std::string_view noticeTexts[] = {
        "The bag is full",
        "Not enough Coins to reset the points",
        "Not enough Gems",
        "Place a hero in the team first",
        "",
        "Not enough Tokens",
        "No network connection",
        "Every companion slot is taken",
    };
};

}  // namespace fern::content
