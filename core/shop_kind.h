#pragma once

namespace fern::core {

// The currency shop's tabs, carried by MessageEvents::OpenShop.
enum class ShopKind {
    Coins = 0,
    Crystals = 1,
    Gems = 2,
    // Sent only with open = false, by the shop's close button.
    Close = 3,
};

}  // namespace fern::core
