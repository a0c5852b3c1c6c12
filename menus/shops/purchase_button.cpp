/*
 * Start fills the labels and looks up the particle effect; Buy checks the Token balance, hands the
 * goods over through Grant, and only then charges the price and plays the effect. Grant's result
 * decides the payment, so a missing item, a full inventory or an unknown type costs nothing.
 */
#include "menus/shops/purchase_button.h"

#include <string>

#include "core/audio_hub.h"
#include "core/inventory.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/save_store.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/objects/component.h"
#include "platform/objects/transform.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::SaveStore;

void PurchaseButton::RegisterMethods(platform::MethodTable& table) {
    table.Method("Buy", &PurchaseButton::Buy);
}

void PurchaseButton::Start() {
    if (amountText) amountText->SetText(std::string(amountPrefix) + std::to_string(amount));
    if (priceText) priceText->SetText(std::to_string(price));
    platform::GameObject* found = platform::GameObject::Find(effectObjectName);
    // The effect object may be absent from the scene; the reference is then null, and PlayEffect
    // skips the particles but still plays the sound.
    purchaseEffect_ = found ? found->GetComponent<platform::ParticleSystem>() : nullptr;
}

void PurchaseButton::Buy() {
    if (SaveStore::GetTokens() < price) {
        core::MessageEvents::ShowNotice(core::NoticeKind::TokensShort);
        return;
    }
    if (!Grant()) return;
    // Spending goes in the second argument, just as Grant passes gains in the first.
    SaveStore::ChangeTokens(0, price);
    PlayEffect();
}

// False when nothing could be given, so nothing is paid.
bool PurchaseButton::Grant() {
    switch (type) {
        case 2: {
            // The name alone identifies the item, so renaming the object changes what is sold. A
            // missing object gives an empty name and is refused below. The amount plays no part
            // here: one purchase places one item.
            const std::string item = itemObject ? itemObject->name() : std::string();
            if (item.empty()) {
                platform::Log::Warning("PurchaseButton on '" + gameObject()->name() + "': no item to sell");
                return false;
            }
            if (!core::Inventory::PutItemInEmptySlot(item, false)) {
                core::MessageEvents::ShowNotice(core::NoticeKind::BagFull);
                return false;
            }
            return true;
        }
        case 1:
            SaveStore::ChangeCrystals(amount, 0);
            return true;
        case 0:
            SaveStore::ChangeCoins(amount, 0);
            return true;
        default:
            platform::Log::Warning("PurchaseButton on '" + gameObject()->name() + "': type " +
                                   std::to_string(type) + " sells nothing; no Tokens spent");
            return false;
    }
}

void PurchaseButton::PlayEffect() {
    if (purchaseEffect_) {
        const platform::Vector3 at = transform()->position();
        // The effect takes the button's x and y but keeps its own depth: a button at (3, 2, 0) and
        // an effect at z -5 give (3, 2, -5).
        purchaseEffect_->transform()->SetPosition({at.x, at.y, purchaseEffect_->transform()->position().z});
        purchaseEffect_->Play();
    }
    core::AudioHub::PlaySfx(Texts::rewardSound, core::SfxVolume{1.0f}, core::SfxPitch{2.0f}, false, 0.0f);
}

}  // namespace fern::ui
