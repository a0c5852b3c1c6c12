/*
 * Gives both practice units the same rig: a root, and a body bone one unit along that carries the
 * torso region. The name selects the animation record and is also the skeleton's own name.
 */
#include "content/battle_skeletons.h"

#include <string>

#include "content/skeleton_table.h"
#include "platform/skeleton/skeleton_data_builder.h"

namespace fern::content {

namespace {

void RegisterUnit(std::string_view name) {
    platform::SkeletonDataBuilder builder{std::string(name)};
    builder.AddBone("root")
        .AddBone("body", "root", 0.0f, 1.0f)
        .AddSlot("body", "body", "torso")
        .AddRegion("body", "torso");
    SkeletonTable::AddAnimations(builder, name);
    builder.Register();
}

}  // namespace

void BattleSkeletons::RegisterAll() {
    RegisterUnit(drillHero);
    RegisterUnit(drillEnemy);
}

}  // namespace fern::content
