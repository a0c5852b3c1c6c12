#include "widgets/value_bar.h"

#include "core/hero_body.h"
#include "core/hero_stats.h"
#include "platform/objects/game_object.h"
#include "platform/text/number_format.h"

namespace fern::ui {

void ValueBar::Awake() {
    hero = GetComponentInParent<core::HeroBody>();
}

void ValueBar::Start() {
    Refresh();
}

void ValueBar::Update() {
    Refresh();
}

void ValueBar::Refresh() {
    const core::HeroStats* stats = hero ? hero->Stats() : nullptr;
    if (!stats) return;
    if (levelText && stats->level != shownLevel_) {
        shownLevel_ = stats->level;
        levelText->SetText(platform::NumberFormat::ToString(stats->level));
    }
    // Real division, as the bar was drawn: a hero with nothing left to earn shows infinity, which the
    // engine clamps to a full bar.
    if (fill) fill->SetFillAmount(stats->xp / static_cast<float>(stats->xpToNext));
}

}  // namespace fern::ui
