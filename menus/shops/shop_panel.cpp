/*
 * Requests arrive as a kind and an open flag. Opening selects the matching tab and marker, then
 * shows the panel and fades the backdrop in; closing hides the panel and fades the backdrop out,
 * leaving the tabs as they were. The two buttons do not touch the panel directly but send a
 * closing request through MessageEvents.
 */
#include "menus/shops/shop_panel.h"

#include <cstddef>

#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/message_events.h"
#include "core/ui_utils.h"
#include "platform/objects/component.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::ShopKind;

namespace {

constexpr float kBackdropAlpha = 0.9f;

void ShowOnly(const std::vector<platform::Ref<platform::GameObject>>& objects, ShopKind kind) {
    // The kind's numeric value is the list index, so the lists must follow the enum's order. A
    // kind with no matching index switches every object in the list off.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == static_cast<int>(kind));
}

void PlayClick() {
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume{1.0f}, core::SfxPitch{1.0f}, false, 0.0f);
}

}  // namespace

void ShopPanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("GoToStore", &ShopPanel::GoToStore);
    table.Method("Close", &ShopPanel::Close);
}

void ShopPanel::OnEnable() {
    core::MessageEvents::ShopRequested.Add(this, &ShopPanel::OnOpenShop);
}

void ShopPanel::OnDisable() {
    core::MessageEvents::ShopRequested.Remove(this, &ShopPanel::OnOpenShop);
}

void ShopPanel::OnOpenShop(ShopKind kind, bool open) {
    currentKind_ = kind;
    if (!open) {
        if (panel) panel->SetActive(false);
        Fade(0.0f);
        return;
    }
    ShowOnly(tabs, kind);
    ShowOnly(tabMarkers, kind);
    if (panel) panel->SetActive(true);
    Fade(kBackdropAlpha);
}

void ShopPanel::GoToStore() {
    // OnOpenShop stores the kind of closing requests too, so the current kind is read before the
    // request below goes out with Gems.
    core::EventHub::RaiseShopToggled(true, currentKind_ == ShopKind::Gems);
    core::MessageEvents::OpenShop(ShopKind::Gems, false);
    PlayClick();
}

void ShopPanel::Close() {
    core::MessageEvents::OpenShop(ShopKind::Close, false);
    PlayClick();
}

void ShopPanel::Fade(float alpha) {
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), alpha));
}

}  // namespace fern::ui
