/*
 * Destroys its own object once the hero above it in the hierarchy has no points left. Both events
 * lead to CleanWhenSpent, which does nothing until Start has found the hero.
 */
#include "menus/companions/hero_object_cleaner.h"

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/hero_stats.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void HeroObjectCleaner::Start() {
    hero = GetComponentInParent<core::HeroBody>();
}

void HeroObjectCleaner::OnEnable() {
    core::EventHub::TeamViewToggled.Add(this, &HeroObjectCleaner::OnTeamViewToggled);
    core::EventHub::HeroStatsChanged.Add(this, &HeroObjectCleaner::OnHeroStatsChanged);
}

void HeroObjectCleaner::OnDisable() {
    core::EventHub::TeamViewToggled.Remove(this, &HeroObjectCleaner::OnTeamViewToggled);
    core::EventHub::HeroStatsChanged.Remove(this, &HeroObjectCleaner::OnHeroStatsChanged);
}

void HeroObjectCleaner::OnTeamViewToggled(bool shown) {
    if (shown) CleanWhenSpent();
}

// The changed hero is ignored: whichever it was, this marker looks at its own hero again.
void HeroObjectCleaner::OnHeroStatsChanged(core::HeroBody* /*changed*/) {
    CleanWhenSpent();
}

void HeroObjectCleaner::CleanWhenSpent() {
    if (!hero) return;
    const core::HeroStats* stats = hero->Stats();
    if (!stats || stats->points > 0) return;
    // Objects of the same name may carry their own statistics, so their points are set to 0 too
    // before the marker goes.
    for (platform::GameObject* twin : core::GameState::FindTaggedNamed(hero->gameObject()->name()))
        if (auto* body = twin->GetComponent<core::HeroBody>())
            if (core::HeroStats* twinStats = body->Stats()) twinStats->points = 0;
    platform::Destroy(gameObject());
}

}  // namespace fern::ui
