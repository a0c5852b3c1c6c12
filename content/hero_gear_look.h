#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/data_record.h"
#include "core/equipment_kind.h"
#include "core/hero_type.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::content {

struct ContentData;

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

    // A gear slot that shows an attachment, from a "gearAttachment" record: the item kind drawn there,
    // and the kinds it also draws for some hero kinds (a second weapon in the shield slot).
    struct Attachment {
        std::string slot;
        core::EquipmentKind kind{};
        struct Extra {
            core::HeroType hero{};
            core::EquipmentKind kind{};
        };
        std::vector<Extra> also;
    };
    static void Read(DataRecord& record, ContentData& data);
};

}  // namespace fern::content
