/*
 * Trades a set number of Gems for Coins or Crystals, then plays a shared scene effect and a sound
 * at the button. Buy makes both of its checks before it touches the save, so a refused exchange
 * changes nothing.
 */
#include "menus/shops/gem_purchase_button.h"

#include <string>

#include "core/audio_hub.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/save_store.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/render/particle_system.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::SaveStore;

void GemPurchaseButton::RegisterMethods(platform::MethodTable& table) {
    table.Method("Buy", &GemPurchaseButton::Buy);
}

void GemPurchaseButton::Buy() {
    // A kind the scene got wrong would take the Gems and give nothing.
    if (kind != 0 && kind != 1) {
        platform::Log::Warning("GemPurchaseButton on '" + gameObject()->name() + "': kind " +
                               std::to_string(kind) + " buys nothing; no Gems spent");
        return;
    }
    // Having exactly the cost is enough: with gemCost 20, 20 Gems pass and 19 bring the notice.
    if (SaveStore::GetGems() < gemCost) {
        core::MessageEvents::ShowNotice(core::NoticeKind::GemsShort);
        return;
    }
    SaveStore::ChangeGems(0, gemCost);
    // The check at the top leaves only 0 and 1, so the else branch means Coins.
    if (kind == 1)
        SaveStore::ChangeCrystals(amount, 0);
    else
        SaveStore::ChangeCoins(amount, 0);
    PlayEffect();
}

void GemPurchaseButton::PlayEffect() {
    platform::GameObject* found = platform::GameObject::Find(gemEffectObject);
    auto* effect = found ? found->GetComponent<platform::ParticleSystem>() : nullptr;
    if (effect) {
        platform::Transform* parent = transform()->parent();
        const platform::Vector3 at = parent ? parent->position() : transform()->position();
        // The effect keeps its own z and takes only x and y from the button's parent, or from the
        // button itself when it has no parent. Its depth in the scene is thus unchanged.
        effect->transform()->SetPosition({at.x, at.y, effect->transform()->position().z});
        effect->Play();
    } else {
        platform::Log::Info("GemPurchaseButton: no effect object " + std::string(gemEffectObject));
    }
    core::AudioHub::PlaySfx(Texts::rewardSound, core::SfxVolume{1.0f}, core::SfxPitch{2.0f}, false, 0.0f);
}

}  // namespace fern::ui
