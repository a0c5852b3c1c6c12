/*
 * Forwards the carousel's signals to their handlers; a selected item's name is logged first, so it
 * precedes whatever the handlers log.
 */
#include "widgets/selection_events.h"

#include <string>

#include "platform/base/log.h"

namespace fern::ui {

void SelectionEvents::RaiseSelectionCleared() {
    SelectionCleared.Raise();
}

void SelectionEvents::RaiseItemSelected(const SelectedItemInfo& info) {
    platform::Log::Info(std::string(itemSelectedLog) + info.name);
    ItemSelected.Raise(info);
}

void SelectionEvents::RaiseNextPage() {
    NextPage.Raise();
}

void SelectionEvents::RaisePreviousPage() {
    PreviousPage.Raise();
}

}  // namespace fern::ui
