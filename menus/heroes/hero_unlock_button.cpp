/*
 * Starts the unlock of the current hero without changing it: OnClick checks the price and raises
 * HeroUnlockRequested, and the recruit pop-up does the unlocking and paying once confirmed. The
 * current hero comes from HeroChanged, so a click before the first such event only logs a warning.
 */
#include "menus/heroes/hero_unlock_button.h"

#include <string>

#include "battle/heroes/hero_unit.h"
#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/game_flags.h"
#include "core/shop_gate.h"
#include "core/shop_kind.h"
#include "core/ui_utils.h"
#include "platform/base/application.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/canvas/image.h"
#include "platform/objects/component.h"
#include "widgets/texts.h"

namespace fern::ui {

void HeroUnlockButton::Start() {
    // Only the Chinese picture is set here; in other cases the image keeps the sprite it already
    // has.
    if (platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified &&
        !core::GameFlags::forceEnglish)
        core::UiUtils::SetSpriteByName(GetComponent<platform::Image>(), Texts::unlockButtonChineseSprite);
}

void HeroUnlockButton::OnEnable() {
    core::EventHub::HeroChanged.Add(this, &HeroUnlockButton::OnHeroChanged);
}

void HeroUnlockButton::OnDisable() {
    core::EventHub::HeroChanged.Remove(this, &HeroUnlockButton::OnHeroChanged);
}

void HeroUnlockButton::OnHeroChanged(core::HeroBody* hero, core::UnitInfo*) {
    // The event carries the base type. A null hero or one that is no HeroUnit gives null here,
    // which replaces the earlier hero so that a click cannot act on it.
    currentHero = dynamic_cast<battle::HeroUnit*>(hero);
}

void HeroUnlockButton::OnClick() {
    core::HeroStats* stats = currentHero ? currentHero->Stats() : nullptr;
    if (!stats) {
        platform::Log::Warning("Unlock: no current hero");
        return;
    }
    // Nothing is spent at this point, which is why the pop-up checks the price again on
    // confirmation.
    if (!core::ShopGate::Covers(core::ShopKind::Coins, stats->GetUnlockPrice())) return;
    core::EventHub::RaiseHeroUnlockRequested(currentHero.get());
    platform::Log::Info("Unlock requested: " + std::string(platform::EnumName(currentHero->HeroKind())));
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void HeroUnlockButton::RegisterMethods(platform::MethodTable& table) {
    table.Method("OnClick", &HeroUnlockButton::OnClick);
}

}  // namespace fern::ui
