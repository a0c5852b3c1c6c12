#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"

namespace fern::ui {
struct RewardEntry;
}

namespace fern::core {

// The reward item panel's signals: opened with its entries and title, an entry chosen for purchase, closed.
struct ProgressEvents {
    // Price, item name, priced in Gems (else Coins). Raised only when the balance covers the price. Texts
    // are the listeners' own copies, so one may keep them after the raise.
    inline static platform::Event<int, std::string, bool> RewardItemChosen;
    // The opener's entries and the title in the device language.
    inline static platform::Event<const std::vector<ui::RewardEntry>&, std::string> PanelObjectChosen;
    inline static platform::Event<> RewardPanelClosed;

    static void RaiseRewardItemChosen(int price, std::string_view itemName, bool inGems);
    static void RaisePanelObjectChosen(const std::vector<ui::RewardEntry>& entries, std::string_view title);
    static void RaiseRewardPanelClosed();
};

}  // namespace fern::core
