#pragma once

#include "core/hero_body.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// Removes the object it sits on (a marker placed on a hero, such as the unspent-points marker) once that
// hero has no points left, looked at when the team view opens and whenever a hero's statistics change.
class HeroObjectCleaner : public platform::Behaviour {
public:
    platform::Ref<core::HeroBody> hero;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnTeamViewToggled(bool shown);
    void OnHeroStatsChanged(core::HeroBody* changed);

private:
    void CleanWhenSpent();
};

}  // namespace fern::ui
