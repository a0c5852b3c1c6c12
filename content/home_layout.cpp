/*
 * Turns the home records of the data files into the rows of ContentData's home layout and reports
 * faulty ones. Each reader appends a row, fills it from its record and checks what that record
 * alone can show, such as a handler or currency name. Check then judges the collected rows
 * together, so it has to run after the readers. Current and NoticeText serve the result to the
 * scene.
 */
#include "content/home_layout.h"

#include <array>
#include <utility>

#include "content/content_data.h"
#include "core/notice_kind.h"
#include "menus/home/home_menu_controller.h"
#include "menus/home/main_menu_buttons.h"
#include "platform/base/enum_names.h"
#include "platform/objects/game_object.h"

namespace fern::content {

namespace {

// A currency by its name: the label's number and the save store's (-1 where it has none).
struct HomeCurrency {
    std::string_view name;
    int labelKind;
    int storeKind;
};
// The two numberings cross over: Gems are 1 for labels but 2 in the store, Crystals 2 and 1. One
// number can't stand in for the other.
constexpr std::array<HomeCurrency, 4> kHomeCurrencies = {{
    {"Coins", 0, 0},
    {"Gems", 1, 2},
    {"Crystals", 2, 1},
    {"Tokens", 3, -1},
}};

// The match is exact, including case. The result points into the constant table, or is null for an
// unknown name.
const HomeCurrency* HomeCurrencyNamed(DataRecord& record) {
    const std::string name = record.String("currency");
    for (const HomeCurrency& currency : kHomeCurrencies)
        if (currency.name == name) return &currency;
    // A record that has already failed gets no second fault that may only follow from the first.
    if (!record.failed())
        record.Fail(record.ValueOf("currency"),
                    "unknown currency \"" + name + "\" (Coins, Gems, Crystals or Tokens)");
    return nullptr;
}

// A handler name the class answers by name.
template <class T>
void HomeMethodOf(DataRecord& record, std::string& method, std::string_view what) {
    method = record.String("method");
    const platform::MethodTable* table = platform::detail::MethodTableOf<T>();
    // A class without a method table fails every name. Checking here reports a misspelt handler at
    // its record instead of leaving it until the button is pressed.
    if (!record.failed() && (!table || !table->FindMethod(method)))
        record.Fail(record.ValueOf("method"), "no handler \"" + method + "\" of " + std::string(what));
}

}  // namespace

void HomeLayout::ReadButton(DataRecord& record, ContentData& data) {
    // The row joins the list before its fields are read, so a record that fails still leaves a row
    // behind.
    MenuButton& button = data.home.buttons.emplace_back();
    button.place = record.Name("id");
    button.name = button.place.name;
    HomeMethodOf<ui::MainMenuButtons>(record, button.method, "the main menu's buttons");
    button.at = record.Pair("at");
    // topBar may be left out of the record; the row then keeps its default, false.
    if (record.Has("topBar")) button.topBar = record.Bool("topBar");
}

void HomeLayout::ReadTab(DataRecord& record, ContentData& data) {
    Tab& tab = data.home.tabs.emplace_back();
    tab.place = record.Name("id");
    tab.button = tab.place.name;
    // Tab handlers belong to the home menu controller, whereas those of ReadButton belong to the
    // main menu's buttons.
    HomeMethodOf<ui::HomeMenuController>(record, tab.method, "the home menu");
    tab.tab = record.String("tab");
    tab.text = record.String("text");
    tab.at = record.Pair("at");
}

void HomeLayout::ReadCurrencyLabel(DataRecord& record, ContentData& data) {
    CurrencyLabelRow& label = data.home.currencyLabels.emplace_back();
    label.name = record.String("id");
    // An unknown currency leaves kind at its default 0, the number of Coins, with the fault
    // already on the record.
    if (const HomeCurrency* currency = HomeCurrencyNamed(record)) label.kind = currency->labelKind;
    label.at = record.Pair("at");
}

void HomeLayout::ReadCurrencyIcon(DataRecord& record, ContentData& data) {
    CurrencyIconRow& icon = data.home.currencyIcons.emplace_back();
    icon.name = record.String("id");
    if (const HomeCurrency* currency = HomeCurrencyNamed(record)) {
        // Gems pass with store number 2. Tokens have -1 and fail the record, though the -1 is
        // still stored in the row.
        if (currency->storeKind < 0 && !record.failed())
            record.Fail(record.ValueOf("currency"),
                        "Tokens announce no change: no icon of theirs can bounce");
        icon.kind = currency->storeKind;
    }
    icon.at = record.Pair("at");
}

void HomeLayout::ReadScreen(DataRecord& record, ContentData& data) {
    Screen& screen = data.home.screens.emplace_back();
    screen.name = record.String("id");
    screen.title = record.String("title");
}

void HomeLayout::ReadNotice(DataRecord& record, ContentData& data) {
    Notice& notice = data.home.notices.emplace_back();
    notice.place = record.Name("id");
    notice.kind = notice.place.name;
    notice.text = record.String("text");
    // The record's id is itself the notice kind, so it must be spelled like a NoticeKind name.
    if (!record.failed() && !platform::ParseEnum<core::NoticeKind>(notice.kind))
        record.Fail(record.ValueOf("id"), "unknown notice kind \"" + notice.kind + "\"");
}

// Faults of the layout as a whole are reported at its first record.
void HomeLayout::Check(ContentData& data, DataErrors& errors) {
    const Records& home = data.home;
    // Buttons are tried first, then tabs, then notices, whatever their order in the files. With
    // none of these there is no place to report at, and the check ends silently.
    const DataName* first = !home.buttons.empty()   ? &home.buttons.front().place
                            : !home.tabs.empty()    ? &home.tabs.front().place
                            : !home.notices.empty() ? &home.notices.front().place
                                                    : nullptr;
    if (!first) return;
    // Each fault ends the check, so one run reports at most one. The message spells out 3 and must
    // change along with tabCount.
    if (static_cast<int>(home.tabs.size()) != tabCount) {
        first->Fail(errors, "the home menu has " + std::to_string(home.tabs.size()) + " tabs, not 3");
        return;
    }
    bool settings = false;
    for (const MenuButton& button : home.buttons)
        settings = settings || button.name == settingsButtonObject;
    if (!settings) {
        first->Fail(errors, "no homeButton \"" + std::string(settingsButtonObject) + "\"");
        return;
    }
    // The loop goes through the enum, not the rows, so a newly added NoticeKind fails the data
    // until it has a text.
    for (const auto& kind : platform::EnumNames<core::NoticeKind>::members()) {
        bool found = false;
        for (const Notice& notice : home.notices)
            found = found || notice.kind == kind.name;
        if (found) continue;
        first->Fail(errors, "no notice text for " + std::string(kind.name));
        return;
    }
}

const HomeLayout::Records& HomeLayout::Current() {
    return ContentData::Current().home;
}

// With two notices of one kind the first wins. The view points into the records and is good only
// while they stay unchanged.
std::string_view HomeLayout::NoticeText(const Records& records, std::string_view kind) {
    for (const Notice& notice : records.notices)
        if (notice.kind == kind) return notice.text;
    return {};
}

}  // namespace fern::content
