#include "menus/heroes/hero_info_panel.h"

#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

using platform::EaseType;
using platform::Tweens;

void HeroInfoPanel::Awake() {
    homePosition = transform()->position();
}

void HeroInfoPanel::SlideAway(int) {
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
