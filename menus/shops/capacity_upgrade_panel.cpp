/*
 * Shows the bag's capacity against its maximum and sells the next step for Gems. The item bag's
 * toggle event opens the panel through OnBagToggled, OpenConfirm shows the price, and Upgrade
 * pays, raises the capacity and redraws. Nothing is cached here: capacity, maximum and price are
 * read from SaveStore each time.
 */
#include "menus/shops/capacity_upgrade_panel.h"

#include <string>

#include "core/audio_hub.h"
#include "core/item_bag.h"
#include "core/save_store.h"
#include "core/shop_gate.h"
#include "core/ui_utils.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::SaveStore;

void CapacityUpgradePanel::Awake() {
    children.clear();
    // The search also returns this object's own components, which are left out. A child object is
    // listed once for each component found on it, so OnBagToggled may activate it several times,
    // to the same effect.
    for (platform::Component* component : gameObject()->GetComponentsInChildren<platform::Component>(true))
        if (component->gameObject() != gameObject()) children.emplace_back(component);
}

void CapacityUpgradePanel::OnEnable() {
    core::ItemBag::ItemScreenToggled.Add(this, &CapacityUpgradePanel::OnBagToggled);
}

void CapacityUpgradePanel::OnDisable() {
    core::ItemBag::ItemScreenToggled.Remove(this, &CapacityUpgradePanel::OnBagToggled);
}

void CapacityUpgradePanel::Fade(const platform::Ref<platform::Graphic>& graphic, float alpha) {
    if (graphic) StartCoroutine(core::UiUtils::FadeRoutine(graphic.get(), alpha));
}

void CapacityUpgradePanel::OnBagToggled(bool shown) {
    if (!shown) return;
    for (const platform::Ref<platform::Component>& child : children)
        if (child) child->gameObject()->SetActive(true);
    Fade(backdrop, backdropAlpha);
    // Must follow the loop above, which activates every child: at the top capacity Refresh hides
    // the upgrade button again.
    Refresh();
}

void CapacityUpgradePanel::Refresh() {
    const int capacity = SaveStore::GetCapacity();
    const int top = SaveStore::GetMaxCapacity();
    if (capacityText)
        capacityText->SetText(std::to_string(capacity) + std::string(forwardSeparator) + std::to_string(top));
    // The casts keep the fraction, which integer division would cut to 0: capacity 3 of 6 fills
    // 0.5.
    if (capacityBar) capacityBar->SetFillAmount(static_cast<float>(capacity) / static_cast<float>(top));
    if (upgradeButton && capacity >= top) upgradeButton->SetActive(false);
}

void CapacityUpgradePanel::Close() {
    core::ItemBag::RaiseItemScreenToggled(false);
    core::AudioHub::PlaySfx(Texts::panelCloseSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
    // OnBagToggled ignores the closing event, so the backdrop is faded out here.
    Fade(backdrop, 0.0f);
}

void CapacityUpgradePanel::OpenConfirm() {
    if (confirmWindow) confirmWindow->SetActive(true);
    if (confirmPriceText) confirmPriceText->SetText(std::to_string(SaveStore::GetCapacityPrice()));
    Fade(confirmBackdrop, backdropAlpha);
    core::ItemBag::RaiseCapacityPromptToggled(true);
}

void CapacityUpgradePanel::CloseConfirm() {
    if (confirmWindow) confirmWindow->SetActive(false);
    Fade(confirmBackdrop, 0.0f);
    core::ItemBag::RaiseCapacityPromptToggled(false);
}

void CapacityUpgradePanel::Upgrade() {
    // The button goes at the top, but a confirmation left open must not raise it further.
    if (SaveStore::GetCapacity() >= SaveStore::GetMaxCapacity()) {
        platform::Log::Info("CapacityUpgradePanel: the bag is at its top capacity; nothing spent");
        CloseConfirm();
        return;
    }
    // Read before UpgradeCapacity, because the price goes up with the capacity; the same value is
    // then checked and spent.
    const int price = SaveStore::GetCapacityPrice();
    if (!core::ShopGate::Covers(core::ShopKind::Gems, price)) return;
    SaveStore::ChangeGems(0, price);
    SaveStore::UpgradeCapacity();
    Refresh();
    CloseConfirm();
}

void CapacityUpgradePanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("Close", &CapacityUpgradePanel::Close);
    table.Method("OpenConfirm", &CapacityUpgradePanel::OpenConfirm);
    table.Method("CloseConfirm", &CapacityUpgradePanel::CloseConfirm);
    table.Method("Upgrade", &CapacityUpgradePanel::Upgrade);
}

}  // namespace fern::ui
