/*
 * Turns a reward type number into one balance change in the save store; the returned bool lets a
 * caller go on to place items itself when no currency matched.
 */
#include "menus/map/currency_reward.h"

#include "core/currency_kind.h"
#include "core/save_store.h"

namespace fern::ui {

bool CurrencyReward::Credit(int rewardType, int amount) {
    switch (static_cast<core::CurrencyKind>(rewardType)) {
        case core::CurrencyKind::Coins:
            core::SaveStore::ChangeCoins(amount, 0);
            return true;
        case core::CurrencyKind::Crystals:
            core::SaveStore::ChangeCrystals(amount, 0);
            return true;
        case core::CurrencyKind::Gems:
            core::SaveStore::ChangeGems(amount, 0);
            return true;
    }
    return false;
}

}  // namespace fern::ui
