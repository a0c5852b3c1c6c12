#pragma once

#include <string_view>

#include "platform/objects/game_object.h"

namespace fern::content {

// The home scene's consumable item shop: the sliding item bag with a buy button and a count for each item
// kind, the bag capacity with its upgrade and confirmation, and the capacity on the bag-full notice.
struct ItemShopContent {
    static constexpr std::string_view shopObject = "ItemShop";
    static constexpr std::string_view bagPanelObject = "ItemBagPanel";
    // Followed by the item kind's name: BuyHealSmall, HealSmallCount.
    static constexpr std::string_view buyButtonPrefix = "Buy";
    static constexpr std::string_view countSuffix = "Count";
    static constexpr std::string_view closeButtonObject = "CloseItemShopButton";
    static constexpr std::string_view upgradeButtonObject = "CapacityUpgradeButton";
    static constexpr std::string_view confirmObject = "CapacityConfirm";
    static constexpr std::string_view confirmButtonObject = "ConfirmCapacityButton";
    static constexpr std::string_view cancelButtonObject = "CancelCapacityButton";
    // What a runner script taps (BuyHealMedium ... BuyRevive alike).
    static constexpr std::string_view scriptTargets[] = {
        "BuyHealSmall", closeButtonObject, upgradeButtonObject, confirmButtonObject, cancelButtonObject};
    // The bag waits this far right of its place while closed, in canvas units.
    static constexpr float slideOffset = 800.0f;

    static void Add(platform::GameObject* canvas);
};

}  // namespace fern::content
