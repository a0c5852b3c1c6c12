/*
 * Passes the reward panel's signals on to their listeners, copying each text view into a string of
 * its own first, while the entries travel by reference.
 */
#include "core/progress_events.h"

namespace fern::core {

void ProgressEvents::RaiseRewardItemChosen(int price, std::string_view itemName, bool inGems) {
    RewardItemChosen.Raise(price, std::string(itemName), inGems);
}

void ProgressEvents::RaisePanelObjectChosen(const std::vector<ui::RewardEntry>& entries,
                                            std::string_view title) {
    PanelObjectChosen.Raise(entries, std::string(title));
}

void ProgressEvents::RaiseRewardPanelClosed() {
    RewardPanelClosed.Raise();
}

}  // namespace fern::core
