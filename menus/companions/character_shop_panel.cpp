/*
 * Opens and closes the companion panel and its hatch view, and decides whether a draw may start.
 * Its buttons mostly raise CharacterProgress events rather than touch the views, and this class
 * hears those same events and does the showing and fading. Draw thus sets hatchOpen_ by way of
 * OnHatchPanelToggled, and the event raised by CharacterHatchPanel::Collect clears it. The shop
 * events hide the companion stage while a shop covers the panel.
 */
#include "menus/companions/character_shop_panel.h"

#include "core/audio_hub.h"
#include "core/character_progress.h"
#include "core/event_hub.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/shop_gate.h"
#include "core/ui_utils.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::CharacterProgress;

namespace {

void ShopPanelSound(std::string_view clip) {
    core::AudioHub::PlaySfx(clip, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void ShowObject(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CharacterShopPanel::Awake() {
    companionStage = platform::GameObject::Find(companionStageName);
}

// Each subscription needs its match in OnDisable, or a disabled panel would still react and a
// second enable would add the handler again.
void CharacterShopPanel::OnEnable() {
    CharacterProgress::HatchPanelToggled.Add(this, &CharacterShopPanel::OnHatchPanelToggled);
    CharacterProgress::CompanionPanelToggled.Add(this, &CharacterShopPanel::OnCompanionPanelToggled);
    core::MessageEvents::ShopRequested.Add(this, &CharacterShopPanel::OnOpenShop);
    core::EventHub::ShopToggled.Add(this, &CharacterShopPanel::OnShopToggled);
    // Read afresh on each enable, as the first draw may have been done since the labels were last
    // set.
    ShowPriceLabels(CharacterProgress::IsFirstDrawDone());
}

void CharacterShopPanel::OnDisable() {
    CharacterProgress::HatchPanelToggled.Remove(this, &CharacterShopPanel::OnHatchPanelToggled);
    CharacterProgress::CompanionPanelToggled.Remove(this, &CharacterShopPanel::OnCompanionPanelToggled);
    core::MessageEvents::ShopRequested.Remove(this, &CharacterShopPanel::OnOpenShop);
    core::EventHub::ShopToggled.Remove(this, &CharacterShopPanel::OnShopToggled);
}

void CharacterShopPanel::ShowPriceLabels(bool firstDrawDone) {
    ShowObject(freeLabel, !firstDrawDone);
    ShowObject(priceLabel, firstDrawDone);
}

void CharacterShopPanel::Fade(const platform::Ref<platform::Graphic>& graphic, float alpha) {
    if (graphic) StartCoroutine(core::UiUtils::FadeRoutine(graphic.get(), alpha));
}

// The list event follows an opening only, so the views that listen to it redraw for a panel that
// is already shown.
void CharacterShopPanel::OnCompanionPanelToggled(bool shown) {
    ShowObject(panelRoot, shown);
    Fade(backdrop, shown ? panelBackdropAlpha : 0.0f);
    if (shown) CharacterProgress::RaiseCompanionListChanged();
}

void CharacterShopPanel::OnHatchPanelToggled(bool shown) {
    hatchOpen_ = shown;
    // Closing does not switch hatchRoot off here; it only fades the backdrop out.
    if (shown) ShowObject(hatchRoot, true);
    Fade(hatchBackdrop, shown ? hatchBackdropAlpha : 0.0f);
}

void CharacterShopPanel::OnOpenShop(core::ShopKind kind, bool open) {
    // A shop can also be opened while this panel is hidden, and the stage must then be left alone.
    if (!panelRoot || !panelRoot->activeSelf()) return;
    if (open)
        ShowObject(companionStage, false);
    else if (kind == core::ShopKind::Close)
        ShowObject(companionStage, true);
}

void CharacterShopPanel::OnShopToggled(bool shown, bool /*gemsTab*/) {
    if (!panelRoot || !panelRoot->activeSelf()) return;
    // Handles closing alone, whichever tab was open; hiding the stage is left to OnOpenShop.
    if (!shown) ShowObject(companionStage, true);
}

void CharacterShopPanel::Draw() {
    // A second press while the egg is out would start the hatch over and lose the companion it holds.
    if (hatchOpen_) {
        platform::Log::Info("CharacterShopPanel: a hatch is open; the draw waits for its companion");
        return;
    }
    // Free or paid, a draw needs a slot for the companion it gives.
    if (CharacterProgress::FirstFreeSlot() == 0) {
        core::MessageEvents::ShowNotice(core::NoticeKind::CompanionSlotsFull);
        return;
    }
    // A paid draw is charged when its companion is collected (CharacterHatchPanel::Collect), so a hatch
    // that never ends charges nothing.
    if (CharacterProgress::IsFirstDrawDone()) {
        // Only checks that the Gems suffice, before the egg appears; the balance is checked again
        // on collecting, since it may change in between.
        if (!core::ShopGate::Covers(core::ShopKind::Gems, drawPrice)) return;
        CharacterProgress::RaiseHatchPanelToggled(true);
    } else {
        // The event comes back to OnHatchPanelToggled, which sets hatchOpen_, so the next press is
        // refused until the companion is collected.
        CharacterProgress::RaiseHatchPanelToggled(true);
        // The free draw is now in use, so the price is shown at once, although the first draw is
        // recorded as done only in Collect.
        ShowPriceLabels(true);
    }
    ShopPanelSound(drawSound);
}

void CharacterShopPanel::Close() {
    // The panel is hidden by OnCompanionPanelToggled when this event reaches it, not here.
    CharacterProgress::RaiseCompanionPanelToggled(false);
    ShopPanelSound(Texts::clickSound);
}

void CharacterShopPanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("Draw", &CharacterShopPanel::Draw);
    table.Method("Close", &CharacterShopPanel::Close);
}

}  // namespace fern::ui
