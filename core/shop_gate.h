#pragma once

#include "core/shop_kind.h"

namespace fern::core {

// The balance test every purchase in Coins, Crystals or Gems starts with. A price the balance does not
// cover opens the currency shop on that currency's tab, and the purchase stops there:
//
//     if (!core::ShopGate::Covers(core::ShopKind::Crystals, price)) return;
//     ... change the state, then SaveStore::ChangeCrystals(0, price)
//
// Nothing is spent here.
struct ShopGate {
    // The balance of Coins, Crystals or Gems; 0 for Close, which names no currency.
    static int Balance(ShopKind currency);
    // True when the balance is at least the price. Otherwise MessageEvents::OpenShop(currency, true) and
    // false; Close is refused with a log line and opens nothing.
    static bool Covers(ShopKind currency, int price);
};

}  // namespace fern::core
