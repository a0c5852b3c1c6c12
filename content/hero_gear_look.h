#pragma once

#include <string>

#include "core/hero_type.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::content {

// What gear changes on a hero's skeleton: a body slot dressed by the skins (the plain one is named after
// the armour kind, each armour item has its own), and the gear slots with their default attachments and
// one attachment per item that can go there.
struct HeroGearLook {
    static constexpr std::string_view bodySlot = "Body";

    // Adds the slots, attachments and skins to a hero kind's skeleton data.
    static void AddTo(platform::SkeletonData& data, core::HeroType hero);
    // Skeleton data holding the gear look alone, one per hero kind, registered under LookName.
    static void RegisterAll();
    static std::string LookName(core::HeroType hero);
};

}  // namespace fern::content
