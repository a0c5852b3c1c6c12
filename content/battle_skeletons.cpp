#include "content/battle_skeletons.h"

#include <string>

#include "battle/units/battle_names.h"
#include "platform/skeleton/skeleton_data_builder.h"

namespace fern::content {

using battle::BattleNames;

namespace {

void RegisterUnit(std::string_view name) {
    platform::SkeletonDataBuilder(std::string(name))
        .AddBone("root")
        .AddBone("body", "root", 0.0f, 1.0f)
        .AddSlot("body", "body", "torso")
        .AddRegion("body", "torso")
        .AddAnimation(std::string(BattleNames::idleAnimation), 1.0f)
        .AddAnimation(std::string(BattleNames::hurtAnimation), 0.25f)
        .AddAnimation(std::string(BattleNames::dodgeAnimation), 0.25f)
        .AddAnimation(std::string(BattleNames::deathAnimation), 0.5f)
        .AddAnimation(std::string(BattleNames::cheerAnimation), 0.5f)
        .AddAnimation(std::string(BattleNames::attackAnimation), BattleSkeletons::attackLength,
                      {{BattleSkeletons::attackHitTime, std::string(BattleNames::hitEvent)}})
        .Register();
}

}  // namespace

void BattleSkeletons::RegisterAll() {
    RegisterUnit(drillHero);
    RegisterUnit(drillEnemy);
}

}  // namespace fern::content
