/*
 * Waits for an unlock request, stores its hero and pops up; Confirm or Close then empties the
 * request and shrinks the panel again. Hiding is done by scale and a transparent backdrop, not by
 * deactivating, so the panel stays subscribed for the next request.
 */
#include "menus/heroes/hero_recruit_panel.h"

#include <string>

#include "battle/heroes/hero_unit.h"
#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/save_store.h"
#include "core/shop_gate.h"
#include "core/shop_kind.h"
#include "core/ui_utils.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/tween/tweens.h"
#include "widgets/selection_events.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::Vector3;

void HeroRecruitPanel::OnEnable() {
    core::EventHub::HeroUnlockRequested.Add(this, &HeroRecruitPanel::OnUnlockRequested);
}

void HeroRecruitPanel::OnDisable() {
    core::EventHub::HeroUnlockRequested.Remove(this, &HeroRecruitPanel::OnUnlockRequested);
}

void HeroRecruitPanel::OnUnlockRequested(battle::HeroUnit* hero) {
    currentHero = hero;
    platform::Tweens::To(transform(), popSeconds, "localScale", Vector3::one(),
                         {.ease = platform::EaseType::EaseOutBack});
    Fade(backdropAlpha);
}

void HeroRecruitPanel::Confirm() {
    battle::HeroUnit* hero = currentHero.get();
    core::HeroStats* stats = hero ? hero->Stats() : nullptr;
    // A second press while the pop-up closes finds the request answered (or the hero already recruited).
    if (!stats || stats->IsUnlocked()) {
        platform::Log::Info("Recruit: no pending request");
        return;
    }
    // The Coins may have gone elsewhere since the unlock button looked.
    const int price = stats->GetUnlockPrice();
    // Asked before anything changes, so a refusal leaves the request pending and the pop-up open.
    if (!core::ShopGate::Covers(core::ShopKind::Coins, price)) return;
    // The local pointer still holds the hero for the steps below.
    currentHero = nullptr;
    stats->Unlock();
    core::SaveStore::ChangeCoins(0, price);
    Hide();
    // Has to follow Unlock: the hero list answers this event by reading IsUnlocked again, and only
    // then drops the grey tint and the lock marker.
    SelectionEvents::RaiseItemSelected(SelectedItemInfo{std::string(platform::EnumName(hero->HeroKind()))});
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
    core::EventHub::RaiseHeroUnlocked(hero);
}

void HeroRecruitPanel::Close() {
    currentHero = nullptr;
    Hide();
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void HeroRecruitPanel::Hide() {
    // The tween starts from whatever scale the panel has, so closing halfway through the opening
    // pop works too.
    platform::Tweens::To(transform(), popSeconds, "localScale", Vector3::zero(),
                         {.ease = platform::EaseType::EaseInBack});
    Fade(0.0f);
}

void HeroRecruitPanel::Fade(float alpha) {
    // Runs beside the scale tween; without a backdrop the panel still opens and closes.
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), alpha));
}

void HeroRecruitPanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("Confirm", &HeroRecruitPanel::Confirm);
    table.Method("Close", &HeroRecruitPanel::Close);
}

}  // namespace fern::ui
