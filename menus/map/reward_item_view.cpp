/*
 * Shows one reward with its price, and turns taps into events: Buy announces the choice and
 * ShowInfo the item's details. Setup names the object after the sprite, and Buy sends that name,
 * so the name identifies the reward. No currency is deducted here.
 */
#include "menus/map/reward_item_view.h"

#include <string>

#include "core/audio_hub.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/progress_events.h"
#include "core/shop_gate.h"
#include "core/shop_kind.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "widgets/texts.h"

namespace fern::ui {

void RewardItemView::Start() {
    // Loads by object name, for views that are placed already named rather than filled by Setup.
    if (loadOnStart) item = core::EquipmentItem::Load(name());
}

void RewardItemView::Setup(int newPrice, std::shared_ptr<const platform::Sprite> sprite, bool priceInGems) {
    price = newPrice;
    // Without a sprite the picture, name and item stay as they were, while the price and currency
    // still change.
    if (sprite) {
        if (auto* image = GetComponent<platform::Image>()) image->SetSprite(sprite);
        gameObject()->SetName(sprite->name);
        item = core::EquipmentItem::Load(sprite->name);
    }
    if (auto* text = GetComponentInChildren<platform::Text>()) text->SetText(std::to_string(price));
    inGems = priceInGems;
}

void RewardItemView::Buy() {
    // When the gate refuses, neither the event nor the click sound follows.
    if (!core::ShopGate::Covers(inGems ? core::ShopKind::Gems : core::ShopKind::Coins, price)) return;
    core::ProgressEvents::RaiseRewardItemChosen(price, name(), inGems);
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void RewardItemView::ShowInfo() {
    // A view with no parent stands in as its own panel, so there is a position to pass either way.
    platform::Transform* panel = transform()->parent() ? transform()->parent() : transform();
    core::Inventory::RaiseDragStarted(item.get(), showLevelZero ? 0 : core::GameState::currentStage->level,
                                      transform()->position(), panel->position());
}

void RewardItemView::HideInfo() {
    core::Inventory::RaiseDragEnded();
}

void RewardItemView::RegisterMethods(platform::MethodTable& table) {
    table.Method("Buy", &RewardItemView::Buy);
    table.Method("ShowInfo", &RewardItemView::ShowInfo);
    table.Method("HideInfo", &RewardItemView::HideInfo);
}

}  // namespace fern::ui
