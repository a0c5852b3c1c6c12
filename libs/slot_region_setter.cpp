/*
 * Looks up a slot and an attachment once, in Start, and joins them if both exist. A later rebuild
 * of the skeleton does not repeat this.
 */
#include "libs/slot_region_setter.h"

#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace fern::libs {

void SlotRegionSetter::Start() {
    auto* renderer = gameObject()->GetComponent<platform::SkeletonRenderer>();
    // A missing renderer ends in the same error as an unknown slot name.
    platform::Slot* slot = renderer ? renderer->skeleton().FindSlot(slotName) : nullptr;
    if (!slot) {
        platform::Log::Error("SlotRegionSetter on " + gameObject()->name() + ": no skeleton slot named " +
                             slotName);
        return;
    }
    // An unset data asset is reported like a path that finds nothing.
    std::shared_ptr<const platform::Attachment> attachment =
        skeletonDataAsset ? skeletonDataAsset->FindAttachment(attachmentPath) : nullptr;
    if (!attachment) {
        platform::Log::Error("SlotRegionSetter on " + gameObject()->name() + ": no attachment at " +
                             attachmentPath);
        return;
    }
    slot->SetAttachment(std::move(attachment));
}

}  // namespace fern::libs
