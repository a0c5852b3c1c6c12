/*
 * Runs the pop-up that gives a hero its points back for coins. HeroChanged stores the hero, the
 * toggle event opens the pop-up and works out the price, and Confirm tests the coins against that
 * price before it resets anything. Confirm and Close do not hide the pop-up themselves: they raise
 * the toggle with false, and the handler here does the hiding.
 */
#include "menus/heroes/respec_button.h"

#include <string>

#include "core/event_hub.h"
#include "core/hero_body.h"
#include "core/hero_stats.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/save_store.h"
#include "core/ui_utils.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/text/number_format.h"
#include "platform/tween/tweens.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::Vector3;

void RespecButton::OnEnable() {
    core::EventHub::RespecPanelToggled.Add(this, &RespecButton::OnRespecPanelToggled);
    core::EventHub::HeroChanged.Add(this, &RespecButton::OnHeroChanged);
}

void RespecButton::OnDisable() {
    core::EventHub::RespecPanelToggled.Remove(this, &RespecButton::OnRespecPanelToggled);
    core::EventHub::HeroChanged.Remove(this, &RespecButton::OnHeroChanged);
}

void RespecButton::OnHeroChanged(core::HeroBody* hero, core::UnitInfo*) {
    // A null hero is stored too; both readers test currentHero before they ask for its stats.
    currentHero = hero;
}

void RespecButton::OnRespecPanelToggled(bool shown) {
    if (!shown) {
        // Closing is instant, while opening grows the pop-up over 0.35 seconds.
        transform()->SetLocalScale(Vector3::zero());
        Fade(0.0f);
        return;
    }
    platform::Tweens::To(transform(), openSeconds, "localScale", Vector3::one(),
                         {.ease = platform::EaseType::EaseOutBack});
    Fade(backdropAlpha);
    const core::HeroStats* stats = currentHero ? currentHero->Stats() : nullptr;
    // A level 12 hero costs 12 × 30 = 360; with no hero or no stats the price shown is 0.
    price = stats ? stats->level * pricePerLevel : 0;
    if (priceText)
        priceText->SetText(std::string(Texts::pricePrefix) + platform::NumberFormat::ToString(price));
}

void RespecButton::Confirm() {
    core::HeroStats* stats = currentHero ? currentHero->Stats() : nullptr;
    // Opened before any hero was chosen: there is nothing to reset.
    if (!stats) {
        platform::Log::Warning("Respec: no current hero");
        return;
    }
    // An exact match is enough: 360 coins pay a price of 360, while 359 bring the notice and leave
    // the pop-up open.
    if (core::SaveStore::GetCoins() < price) {
        core::MessageEvents::ShowNotice(core::NoticeKind::RespecCoinsShort);
        return;
    }
    stats->ResetPoints();
    // Raised after the reset, because listeners such as the level-up markers read the points again
    // at this moment.
    core::EventHub::RaiseHeroStatsChanged(currentHero.get());
    core::EventHub::RaiseRespecPanelToggled(false);
    core::SaveStore::ChangeCoins(0, price);
}

void RespecButton::Close() {
    core::EventHub::RaiseRespecPanelToggled(false);
}

void RespecButton::Fade(float alpha) {
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), alpha));
}

void RespecButton::RegisterMethods(platform::MethodTable& table) {
    table.Method("Confirm", &RespecButton::Confirm);
    table.Method("Close", &RespecButton::Close);
}

}  // namespace fern::ui
