/*
 * Builds region attachments from an atlas and puts them into named slots. Awake subscribes Apply
 * to the renderer's reset event, so the regions return after each rebuild. Problems with single
 * entries skip just that entry, and repeated messages are logged once.
 */
#include "libs/slot_region_attacher.h"

#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/skeleton/atlas_attachment_loader.h"

namespace fern::libs {

void SlotRegionAttacher::Awake() {
    auto* renderer = gameObject()->GetComponent<platform::SkeletonRenderer>();
    if (!renderer) {
        platform::Log::Warning("SlotRegionAttacher on " + gameObject()->name() +
                               ": no skeleton renderer beside it");
        return;
    }
    renderer->OnReset.Add(this, &SlotRegionAttacher::Apply);
    // A renderer that woke first has built its skeleton already and will not call back until it rebuilds.
    if (renderer->valid()) Apply(*renderer);
}

void SlotRegionAttacher::Apply(platform::SkeletonRenderer& renderer) {
    // Asked for again on each call, so an atlas that failed to read before gets another chance at
    // the next rebuild.
    atlas = atlasAsset ? atlasAsset->GetAtlas() : nullptr;
    if (!atlas) {
        ReportOnce("SlotRegionAttacher on " + gameObject()->name() + ": no atlas; no region is attached");
        return;
    }
    const platform::AtlasAttachmentLoader loader(atlas);
    const std::shared_ptr<const platform::SkeletonData> data = renderer.skeletonDataAsset();
    // Brings region sizes to the skeleton's scale: a 200 wide region at scale 0.01 becomes 2 units
    // wide.
    const float scale = data ? data->scale : 1.0f;
    for (const Entry& entry : attachments) {
        platform::Slot* slot = renderer.skeleton().FindSlot(entry.slotName);
        if (!slot) {
            ReportOnce("SlotRegionAttacher on " + gameObject()->name() + ": no slot named " + entry.slotName);
            continue;
        }
        std::shared_ptr<platform::RegionAttachment> attachment =
            loader.NewRegionAttachment(entry.regionName, entry.regionName);
        if (!attachment) continue;
        attachment->width = attachment->regionOriginalWidth * scale;
        attachment->height = attachment->regionOriginalHeight * scale;
        attachment->color = platform::Color::white();
        // Must follow the size changes, because the corner offsets are computed from width and
        // height.
        attachment->UpdateOffset();
        slot->SetAttachment(std::move(attachment));
    }
}

void SlotRegionAttacher::ReportOnce(const std::string& what) {
    // insert reports true only for a text not seen before, so a rebuild does not log the same
    // message again.
    if (reported_.insert(what).second) platform::Log::Error(what);
}

}  // namespace fern::libs
