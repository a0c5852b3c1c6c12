/*
 * Compares a price with the balance SaveStore reads and, when it falls short, opens the shop on
 * the tab of that currency.
 */
#include "core/shop_gate.h"

#include <string>

#include "core/message_events.h"
#include "core/save_store.h"
#include "platform/base/log.h"

namespace fern::core {

int ShopGate::Balance(ShopKind currency) {
    switch (currency) {
        case ShopKind::Coins:
            return SaveStore::GetCoins();
        case ShopKind::Crystals:
            return SaveStore::GetCrystals();
        case ShopKind::Gems:
            return SaveStore::GetGems();
        case ShopKind::Close:
            break;
    }
    return 0;
}

bool ShopGate::Covers(ShopKind currency, int price) {
    // Balance gives 0 for Close, so without this test a price of 0 would pass in no currency at
    // all.
    if (currency != ShopKind::Coins && currency != ShopKind::Crystals && currency != ShopKind::Gems) {
        platform::Log::Warning("ShopGate: a price in currency " + std::to_string(static_cast<int>(currency)) +
                               " cannot be paid; purchase refused");
        return false;
    }
    if (Balance(currency) >= price) return true;
    MessageEvents::OpenShop(currency, true);
    return false;
}

}  // namespace fern::core
