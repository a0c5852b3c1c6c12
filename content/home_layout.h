#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/data_record.h"
#include "platform/base/math.h"

namespace fern::content {

struct ContentData;

// The home scene's layout: its buttons (which scripts tap by name), tabs, currency labels and icons, the
// places of the later screens and the notice toast's texts, read from the data files' home records; and
// the fixed names of the objects the scene builds around them.
struct HomeLayout {
    struct MenuButton {
        std::string name;
        // A handler of the main menu's buttons.
        std::string method;
        platform::Vector2 at;
        // On the top bar, which stays while the menu bar makes way for panels.
        bool topBar = false;
        // Where the record stands, for the check.
        DataName place;
    };
    struct Tab {
        std::string button;
        std::string method;
        std::string tab;
        std::string text;
        platform::Vector2 at;
        DataName place;
    };
    struct CurrencyLabelRow {
        std::string name;
        // The label's numbering: 0 Coins, 1 Gems, 2 Crystals, 3 Tokens.
        int kind = 0;
        platform::Vector2 at;
    };
    struct CurrencyIconRow {
        std::string name;
        // The save store's numbering: 0 Coins, 1 Crystals, 2 Gems.
        int kind = 0;
        platform::Vector2 at;
    };
    struct Screen {
        std::string name;
        std::string title;
    };
    struct Notice {
        std::string kind;
        std::string text;
        // Where the record stands, for the check.
        DataName place;
    };
    // Every home record of the data files.
    struct Records {
        std::vector<MenuButton> buttons;
        std::vector<Tab> tabs;
        std::vector<CurrencyLabelRow> currencyLabels;
        std::vector<CurrencyIconRow> currencyIcons;
        std::vector<Screen> screens;
        std::vector<Notice> notices;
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
    static constexpr int tabCount = 3;

    static void ReadButton(DataRecord& record, ContentData& data);
    static void ReadTab(DataRecord& record, ContentData& data);
    static void ReadCurrencyLabel(DataRecord& record, ContentData& data);
    static void ReadCurrencyIcon(DataRecord& record, ContentData& data);
    static void ReadScreen(DataRecord& record, ContentData& data);
    static void ReadNotice(DataRecord& record, ContentData& data);
    // Three tabs, the settings button, and one text for every notice kind.
    static void Check(ContentData& data, DataErrors& errors);

    // The layout in use (ContentData::Current).
    static const Records& Current();
    // The text of a notice kind's child, "" when the data has none.
    static std::string_view NoticeText(const Records& records, std::string_view kind);
};

}  // namespace fern::content
