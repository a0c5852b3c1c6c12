/*
 * Redraws a hero's figures on each HeroChanged event heard while the panel is enabled, and tweens
 * the panel between its home position and a fixed offset from it. Awake records home once and both
 * slides aim at targets derived from it, so repeated slides do not add up.
 */
#include "menus/heroes/hero_info_panel.h"

#include <string>

#include "core/event_hub.h"
#include "core/hero_body.h"
#include "core/hero_stats.h"
#include "core/hero_type.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/text/number_format.h"
#include "platform/tween/tweens.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::EaseType;
using platform::NumberFormat;
using platform::Tweens;

namespace {

std::string WholeRange(platform::Vector2 range) {
    return NumberFormat::Format(range.x, Texts::wholeNumberFormat) + std::string(Texts::rangeSeparator) +
           NumberFormat::Format(range.y, Texts::wholeNumberFormat);
}

}  // namespace

void HeroInfoPanel::Awake() {
    // Has to be read before a slide moves the panel, or both slide targets would shift with it.
    homePosition = transform()->position();
}

void HeroInfoPanel::OnEnable() {
    core::EventHub::HeroChanged.Add(this, &HeroInfoPanel::OnHeroChanged);
}

void HeroInfoPanel::OnDisable() {
    core::EventHub::HeroChanged.Remove(this, &HeroInfoPanel::OnHeroChanged);
}

void HeroInfoPanel::OnHeroChanged(core::HeroBody* hero, core::UnitInfo*) {
    const core::HeroStats* s = hero ? hero->Stats() : nullptr;
    // Without a hero or its statistics the previous figures stay on screen.
    if (!s) return;
    if (hitPointsText) hitPointsText->SetText(NumberFormat::ToString(s->hp));
    if (criticalText)
        criticalText->SetText(NumberFormat::Format(s->critChance, Texts::chanceFormat) +
                              std::string(Texts::percentSuffix));
    // One flag picks both the range and the icon, so the two cannot disagree.
    const bool magic = hero->HeroKind() == core::HeroType::Hero3;
    if (damageText) damageText->SetText(WholeRange(magic ? s->magic : s->damage));
    if (attackIcon) attackIcon->SetSprite(magic ? magicIcon : physicalIcon);
}

void HeroInfoPanel::SlideAway(int) {
    // With home at y = 1 the target is y = 3, because awayOffset adds 2.
    Tweens::To(transform(), slideSeconds, "position", homePosition + awayOffset,
               {.ease = EaseType::EaseInSine});
}

void HeroInfoPanel::SlideBack(int) {
    Tweens::To(transform(), slideSeconds, "position", homePosition, {.ease = EaseType::EaseOutSine});
}

void HeroInfoPanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("SlideAway", &HeroInfoPanel::SlideAway);
    table.Method("SlideBack", &HeroInfoPanel::SlideBack);
}

}  // namespace fern::ui
