/*
 * Registers skeleton data for enemy kinds 1 to 16. RegisterAll stores one builder per kind; a
 * builder makes the bones and slots, then takes the animations from SkeletonTable. Name supplies
 * both the resource key and the key for that table, so the two cannot drift apart.
 */
#include "content/enemy_skeletons.h"

#include <array>
#include <memory>
#include <string>

#include "battle/enemies/enemy_names.h"
#include "content/skeleton_table.h"
#include "platform/objects/resources.h"
#include "platform/skeleton/skeleton_data_builder.h"

namespace fern::content {

using N = battle::EnemyNames;
using S = EnemySkeletons;

namespace {

constexpr std::array<std::string_view, 16> kEnemyNames = {
    "EnemyKind01Skeleton", "EnemyKind02Skeleton", "EnemyKind03Skeleton", "EnemyKind04Skeleton",
    "EnemyKind05Skeleton", "EnemyKind06Skeleton", "EnemyKind07Skeleton", "EnemyKind08Skeleton",
    "EnemyKind09Skeleton", "EnemyKind10Skeleton", "EnemyKind11Skeleton", "EnemyKind12Skeleton",
    "EnemyKind13Skeleton", "EnemyKind14Skeleton", "EnemyKind15Skeleton", "EnemyKind16Skeleton"};

std::shared_ptr<const platform::SkeletonData> EnemyBuild(int kind) {
    platform::SkeletonDataBuilder builder{std::string(S::Name(kind))};
    builder.AddBone("root")
        .AddBone("body", "root", 0.0f, 1.0f)
        .AddSlot("body", "body", "torso")
        .AddRegion("body", "torso");
    // Kind 16 alone gets a second slot, on the same body bone; one constant serves as the slot's
    // name and for both region arguments.
    if (kind == 16)
        builder.AddSlot(std::string(N::crestAttachment), "body")
            .AddRegion(N::crestAttachment, std::string(N::crestAttachment));
    SkeletonTable::AddAnimations(builder, S::Name(kind));
    return builder.Build();
}

// Made when a battle first shows the kind: a stage shows a few of them.
void EnemyRegister(int kind) {
    platform::Resources::RegisterMade<platform::SkeletonData>(std::string(S::Name(kind)),
                                                              [kind] { return EnemyBuild(kind); });
}

}  // namespace

std::string_view EnemySkeletons::Name(int kind) {
    // Kinds count from 1, so 1 reads index 0 and 16 reads index 15; 0 or 17 gives an empty view
    // instead of a read outside the table.
    if (kind < 1 || kind > static_cast<int>(kEnemyNames.size())) return {};
    return kEnemyNames[static_cast<std::size_t>(kind - 1)];
}

void EnemySkeletons::RegisterAll() {
    for (int kind = 1; kind <= static_cast<int>(kEnemyNames.size()); ++kind)
        EnemyRegister(kind);
}

}  // namespace fern::content
