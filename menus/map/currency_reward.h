#pragma once

namespace fern::ui {

// The currency rewards the map's claims share. Their reward types number 0 Coins, 1 Crystals, 2 Gems and
// 3 items; the items each claim places itself.
struct CurrencyReward {
    static constexpr int itemsType = 3;

    // Credits the amount of the currency that reward type names, through the save store; false (nothing
    // credited) for a type that names no currency.
    static bool Credit(int rewardType, int amount);
};

}  // namespace fern::ui
