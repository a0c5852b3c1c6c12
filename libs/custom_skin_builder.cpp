/*
 * Start assembles a new skin from the listed entries and sets it on the skeleton of the renderer
 * found on the same object. Attachments are looked up by path in the data asset, slots by name in
 * the live skeleton.
 */
#include "libs/custom_skin_builder.h"

#include "platform/base/log.h"
#include "platform/objects/game_object.h"

namespace fern::libs {

void CustomSkinBuilder::Start() {
    skeletonRenderer = gameObject()->GetComponent<platform::SkeletonRenderer>();
    if (!skeletonRenderer) {
        platform::Log::Error("CustomSkinBuilder on " + gameObject()->name() +
                             ": no skeleton renderer beside it");
        return;
    }
    platform::Skeleton& skeleton = skeletonRenderer->skeleton();
    skin_ = std::make_shared<platform::Skin>(std::string(CustomSkinName));
    for (const Entry& entry : entries) {
        std::shared_ptr<const platform::Attachment> attachment =
            skeletonDataAsset ? skeletonDataAsset->FindAttachment(entry.attachmentPath) : nullptr;
        const int slotIndex = skeleton.FindSlotIndex(entry.slotName);
        // A null asset makes every entry fail here. A failed entry is logged and skipped, and the
        // skin is still set with whatever was added.
        if (!attachment || slotIndex < 0) {
            platform::Log::Error("CustomSkinBuilder on " + gameObject()->name() + ": no attachment at " +
                                 entry.attachmentPath + " for slot " + entry.slotName + "; it is left out");
            continue;
        }
        skin_->AddAttachment(slotIndex, entry.attachmentName, std::move(attachment));
    }
    skeleton.SetSkin(std::shared_ptr<const platform::Skin>(skin_));
}

}  // namespace fern::libs
