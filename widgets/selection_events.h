#pragma once

#include <string_view>

#include "platform/base/event.h"
#include "widgets/selected_item_info.h"

namespace fern::ui {

// The hero carousel's signals, heard by the hero list, the gear slot group, the recruit panel and the
// recruit tutorial. Nothing is kept between raises, so the statics reset only clears the handlers.
struct SelectionEvents {
    static constexpr std::string_view itemSelectedLog = "Item selected: ";

    // The carousel is leaving its page.
    inline static platform::Event<> SelectionCleared;
    inline static platform::Event<const SelectedItemInfo&> ItemSelected;
    // The carousel's arrow buttons moved it one page on or back.
    inline static platform::Event<> NextPage;
    inline static platform::Event<> PreviousPage;

    static void RaiseSelectionCleared();
    // Logs the name even when nobody listens.
    static void RaiseItemSelected(const SelectedItemInfo& info);
    static void RaiseNextPage();
    static void RaisePreviousPage();
};

}  // namespace fern::ui
