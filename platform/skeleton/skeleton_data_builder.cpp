/*
 * Assembles skeleton data through chained calls and hands out finished copies. The calls check
 * names against what has been added so far, so bones must come before the slots that hang on them,
 * and slots before their attachments. Bones, slots and animations gather in data_, while skins
 * stay apart and mutable in skins_ until Build joins copies of both. Register publishes such a
 * copy as an asset.
 */
#include "platform/skeleton/skeleton_data_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/objects/resources.h"

namespace fern::platform {

SkeletonDataBuilder::SkeletonDataBuilder(std::string name) {
    data_.name = std::move(name);
    // Creating this skin up front puts it first in the list and guarantees that Build finds one
    // for defaultSkin.
    SkinNamed(kDefaultSkinName);
}

void SkeletonDataBuilder::Warn(std::string_view what) const {
    Log::Warning("Skeleton data '" + data_.name + "': " + std::string(what));
}

SkeletonDataBuilder& SkeletonDataBuilder::SetScale(float scale) {
    // The negated comparison also catches NaN, which fails every ordering test; isfinite then
    // rejects infinity.
    if (!(scale > 0.0f) || !std::isfinite(scale)) {
        Warn("scale must be a positive number; kept at " + std::to_string(data_.scale));
        return *this;
    }
    data_.scale = scale;
    return *this;
}

SkeletonDataBuilder& SkeletonDataBuilder::AddBone(std::string name, std::string_view parent, float x, float y,
                                                  float rotation, float scaleX, float scaleY) {
    if (data_.FindBoneIndex(name) >= 0) {
        Warn("bone '" + name + "' is listed twice; the second is skipped");
        return *this;
    }
    int parentIndex = -1;
    if (!parent.empty()) {
        // The search runs before the new bone is appended, so a bone cannot be its own parent and
        // a parent's index is always lower than its child's. One pass in index order therefore
        // meets parents first.
        parentIndex = data_.FindBoneIndex(parent);
        if (parentIndex < 0)
            Warn("bone '" + name + "' names an unknown parent '" + std::string(parent) +
                 "'; it becomes a root");
    }
    data_.bones.push_back(BoneData{std::move(name), parentIndex, x, y, rotation, scaleX, scaleY});
    return *this;
}

SkeletonDataBuilder& SkeletonDataBuilder::AddSlot(std::string name, std::string_view bone,
                                                  std::string attachmentName) {
    if (data_.FindSlotIndex(name) >= 0) {
        Warn("slot '" + name + "' is listed twice; the second is skipped");
        return *this;
    }
    // The fallback to index 0 below needs at least one bone. The bone made here takes the name
    // "root", so a later AddBone("root") counts as a duplicate.
    if (data_.bones.empty()) AddBone("root");
    int boneIndex = data_.FindBoneIndex(bone);
    if (boneIndex < 0) {
        Warn("slot '" + name + "' names an unknown bone '" + std::string(bone) +
             "'; it hangs on the first bone");
        boneIndex = 0;
    }
    data_.slots.push_back(SlotData{std::move(name), boneIndex, std::move(attachmentName), Color{}});
    return *this;
}

SkeletonDataBuilder& SkeletonDataBuilder::AddRegion(std::string_view slot, std::string name,
                                                    std::string_view skin) {
    // The name serves three times, as attachment name, path and skin key, so only the last use may
    // move it. Size, texture coordinates and offset keep their zero defaults here.
    auto region = std::make_shared<RegionAttachment>(name);
    region->path = name;
    return AddAttachment(slot, std::move(name), std::move(region), skin);
}

SkeletonDataBuilder& SkeletonDataBuilder::AddBoundingBox(std::string_view slot, std::string name,
                                                         std::vector<float> vertices, std::string_view skin) {
    // Five coordinates {0, 0, 1, 0, 1} become {0, 0, 1, 0}, so that the rest form whole points. An
    // empty list is even and passes unchanged.
    if (vertices.size() % 2 != 0) {
        Warn("bounding box '" + name + "' has an odd number of coordinates; the last is dropped");
        vertices.pop_back();
    }
    auto box = std::make_shared<BoundingBoxAttachment>(name);
    box->vertices = std::move(vertices);
    return AddAttachment(slot, std::move(name), std::move(box), skin);
}

SkeletonDataBuilder& SkeletonDataBuilder::AddAttachment(std::string_view slot, std::string name,
                                                        std::shared_ptr<const Attachment> attachment,
                                                        std::string_view skin) {
    const int slotIndex = data_.FindSlotIndex(slot);
    if (slotIndex < 0) {
        Warn("attachment '" + name + "' names an unknown slot '" + std::string(slot) + "'; skipped");
        return *this;
    }
    if (!attachment) {
        Warn("attachment '" + name + "' is empty; skipped");
        return *this;
    }
    // Reached only when both slot and attachment are accepted, so a skipped call does not leave a
    // newly created empty skin behind.
    SkinNamed(skin).AddAttachment(slotIndex, std::move(name), std::move(attachment));
    return *this;
}

SkeletonDataBuilder& SkeletonDataBuilder::AddSkin(std::string_view skin) {
    SkinNamed(skin);
    return *this;
}

SkeletonDataBuilder& SkeletonDataBuilder::AddAnimation(std::string name, float duration,
                                                       std::vector<AnimationEvent> events) {
    if (data_.FindAnimation(name)) {
        Warn("animation '" + name + "' is listed twice; the second is skipped");
        return *this;
    }
    if (!(duration >= 0.0f) || !std::isfinite(duration)) {
        Warn("animation '" + name + "' has no valid duration; it lasts 0 s");
        duration = 0.0f;
    }
    // This must run before the sort, because a NaN time would break the ordering that the sort
    // relies on.
    for (AnimationEvent& event : events) {
        if (event.time >= 0.0f && event.time <= duration) continue;
        Warn("event '" + event.name + "' of animation '" + name +
             "' lies outside it; moved to its nearest end");
        // With a duration of 1, a time of 1.3 becomes 1 and -0.2 becomes 0. NaN also becomes 0,
        // since it does not compare greater.
        event.time = event.time > duration ? duration : 0.0f;
    }
    // The stable sort keeps events with equal times in the order given, including those just moved
    // to the same end.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    data_.animations.push_back(Animation{std::move(name), duration, std::move(events)});
    return *this;
}

// The reference is to the skin itself, not to the vector's element, so it stays valid when skins_
// grows.
Skin& SkeletonDataBuilder::SkinNamed(std::string_view skin) {
    for (auto& existing : skins_)
        if (existing->name() == skin) return *existing;
    skins_.push_back(std::make_shared<Skin>(std::string(skin)));
    return *skins_.back();
}

// Copying the skins keeps later builder calls from changing data already handed out, and lets one
// builder build repeatedly. The attachments are shared between the copies, which is why they must
// stay immutable.
std::shared_ptr<const SkeletonData> SkeletonDataBuilder::Build() const {
    auto data = std::make_shared<SkeletonData>(data_);
    for (const auto& skin : skins_) {
        auto copy = std::make_shared<const Skin>(*skin);
        // Assigned before the move below empties the pointer; defaultSkin and the list entry are
        // thus the same object.
        if (copy->name() == kDefaultSkinName) data->defaultSkin = copy;
        data->skins.push_back(std::move(copy));
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonDataBuilder::Register() const {
    auto data = Build();
    Resources::Register<SkeletonData>(data->name, data);
    return data;
}

}  // namespace fern::platform
