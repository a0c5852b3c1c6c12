/*
 * A purchase passes two gates before anything changes: ShopGate must cover the price, then the bag
 * count must be below the capacity held in the save. Only after both are the coins taken, the
 * count raised, the wallet signal sent and the sound played.
 */
#include "menus/shops/item_buy_button.h"

#include <string>

#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/item_bag.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/save_store.h"
#include "core/shop_gate.h"

namespace fern::ui {

void ItemBuyButton::Start() {
    if (priceLabel) priceLabel->SetText(std::to_string(price));
}

void ItemBuyButton::Buy() {
    if (!core::ShopGate::Covers(core::ShopKind::Coins, price)) return;
    // With a capacity of 5, a count of 4 still passes and becomes 5, while a count of 5 is
    // refused.
    if (core::ItemBag::GetCount(itemKind) >= core::SaveStore::GetCapacity()) {
        core::MessageEvents::ShowNotice(core::NoticeKind::BagFull);
        return;
    }
    core::SaveStore::ChangeCoins(0, price);
    core::ItemBag::ChangeCount(itemKind, 1, 0);
    // The count labels redraw on the wallet signal, so it goes out after the count changed.
    core::EventHub::RaiseWalletChanged();
    core::AudioHub::PlaySfx(itemBuySound, core::SfxVolume(1.0f), core::SfxPitch(buyPitch), false, 0.0f);
}

void ItemBuyButton::RegisterMethods(platform::MethodTable& table) {
    table.Method("Buy", &ItemBuyButton::Buy);
}

}  // namespace fern::ui
