#pragma once

#include "core/hero_stats.h"
#include "core/hero_type.h"
#include "platform/objects/behaviour.h"
#include "platform/skeleton/skeleton_animation.h"

namespace fern::core {

// What the heroes' data in this layer needs of a hero in the scene: its kind, the skeleton its gear is shown
// on and its statistics. The battle's hero unit is one; the gear and the team level reach it through this,
// so they do not depend on the battle.
class HeroBody : public platform::Behaviour {
public:
    virtual HeroType HeroKind() const = 0;
    // None when the hero has no skeleton.
    virtual platform::SkeletonAnimation* GearSkeleton() const = 0;
    // None before the statistics are made.
    virtual HeroStats* Stats() = 0;
    // A fresh record from the saved values, assigned into the one the hero already has.
    virtual HeroStats& ReloadStats() = 0;
};

}  // namespace fern::core
