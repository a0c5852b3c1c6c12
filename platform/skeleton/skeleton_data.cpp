/*
 * Looks up the parts of a skeleton and computes where an atlas picture's corners lie. A skin keeps
 * its attachments in a map ordered by slot and then name, so one slot's entries are adjacent and
 * can be walked as a range. The skeleton data's searches by name are linear scans that return the
 * first match, and FindAttachment combines them to resolve a path to a skin entry. SetUVs and
 * UpdateOffset fill their arrays in the same corner order, so texture coordinates and positions
 * pair up by index.
 */
#include "platform/skeleton/skeleton_data.h"

#include <cmath>

#include "platform/render/material.h"

namespace fern::platform {

// A second attachment under the same slot and name replaces the first.
void Skin::AddAttachment(int slotIndex, std::string name, std::shared_ptr<const Attachment> attachment) {
    attachments_[{slotIndex, std::move(name)}] = std::move(attachment);
}

std::shared_ptr<const Attachment> Skin::GetAttachment(int slotIndex, std::string_view name) const {
    auto it = attachments_.find({slotIndex, std::string(name)});
    return it == attachments_.end() ? nullptr : it->second;
}

std::vector<std::string> Skin::FindNamesForSlot(int slotIndex) const {
    std::vector<std::string> names;
    // The empty string sorts before every other name, so for slot 2 the walk starts at that slot's
    // first entry and stops at the first key of a higher slot.
    for (auto it = attachments_.lower_bound({slotIndex, std::string()});
         it != attachments_.end() && it->first.first == slotIndex; ++it)
        names.push_back(it->first.second);
    return names;
}

std::vector<std::shared_ptr<const Attachment>> Skin::FindAttachmentsForSlot(int slotIndex) const {
    std::vector<std::shared_ptr<const Attachment>> found;
    for (auto it = attachments_.lower_bound({slotIndex, std::string()});
         it != attachments_.end() && it->first.first == slotIndex; ++it)
        found.push_back(it->second);
    return found;
}

// Matches by address, not by content. If the attachment is held under several names, the first in
// name order wins. The result points at the map's own key, so it must not outlive the skin.
const std::string* Skin::FindNameOf(int slotIndex, const Attachment* attachment) const {
    if (!attachment) return nullptr;
    for (auto it = attachments_.lower_bound({slotIndex, std::string()});
         it != attachments_.end() && it->first.first == slotIndex; ++it)
        if (it->second.get() == attachment) return &it->first.second;
    return nullptr;
}

int SkeletonData::FindBoneIndex(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the bones vector, so adding bones can invalidate it; an index stays
// usable.
const BoneData* SkeletonData::FindBone(std::string_view boneName) const {
    const int index = FindBoneIndex(boneName);
    return index < 0 ? nullptr : &bones[static_cast<std::size_t>(index)];
}

int SkeletonData::FindSlotIndex(std::string_view slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return static_cast<int>(i);
    return -1;
}

const SlotData* SkeletonData::FindSlot(std::string_view slotName) const {
    const int index = FindSlotIndex(slotName);
    return index < 0 ? nullptr : &slots[static_cast<std::size_t>(index)];
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& skin : skins)
        if (skin->name() == skinName) return skin;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const Animation& animation : animations)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

std::shared_ptr<const Attachment> SkeletonData::FindAttachment(std::string_view path) const {
    std::string_view skinName = kDefaultSkinName;
    // "veteran/weapon/club" splits at the last slash into "veteran/weapon" and "club", then at the
    // first slash into skin "veteran" and slot "weapon". "weapon/club" has no second slash, so it
    // keeps the default skin.
    const std::size_t last = path.rfind('/');
    if (last == std::string_view::npos) return nullptr;
    const std::string_view attachmentName = path.substr(last + 1);
    std::string_view slotName = path.substr(0, last);
    if (const std::size_t first = slotName.find('/'); first != std::string_view::npos) {
        skinName = slotName.substr(0, first);
        slotName = slotName.substr(first + 1);
    }
    const std::shared_ptr<const Skin> skin = FindSkin(skinName);
    const int slotIndex = FindSlotIndex(slotName);
    if (!skin || slotIndex < 0 || attachmentName.empty()) return nullptr;
    return skin->GetAttachment(slotIndex, attachmentName);
}

void RegionAttachment::SetUVs(float u, float v, float u2, float v2, bool rotate) {
    // A rotated region lies on its side in the page: its corners take the coordinates a quarter turn on.
    if (rotate) {
        // Each corner takes the pair that the unrotated case gives to the corner before it: the
        // bottom-left gets (u2, v2), which otherwise belongs to the bottom-right.
        uvs = {u2, v2, u, v2, u, v, u2, v};
    } else {
        uvs = {u, v2, u, v, u2, v, u2, v2};
    }
}

void RegionAttachment::UpdateOffset() {
    // A zero original size would divide by zero; a factor of 0 collapses the picture along that
    // axis instead.
    const float regionScaleX = regionOriginalWidth == 0.0f ? 0.0f : width / regionOriginalWidth * scaleX;
    const float regionScaleY = regionOriginalHeight == 0.0f ? 0.0f : height / regionOriginalHeight * scaleY;
    // For width 100, original width 50 and scaleX 1 the factor is 2. A region offset of 5 and
    // width of 30 then give left = -50 + 10 = -40 and right = -40 + 60 = 20.
    const float left = -width / 2.0f * scaleX + regionOffsetX * regionScaleX;
    const float bottom = -height / 2.0f * scaleY + regionOffsetY * regionScaleY;
    const float right = left + regionWidth * regionScaleX;
    const float top = bottom + regionHeight * regionScaleY;
    const float radians = rotation * 3.14159265358979f / 180.0f;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    const float corners[4][2] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
    // Rotation comes before the shift by x and y, so the picture turns about its own placement
    // point and not about the bone. At 90 degrees with x = 5 and y = 0, corner (-40, 10) lands on
    // (-5, -40).
    for (std::size_t i = 0; i < 4; ++i) {
        const float cx = corners[i][0];
        const float cy = corners[i][1];
        offset[2 * i] = cx * cos - cy * sin + x;
        offset[2 * i + 1] = cx * sin + cy * cos + y;
    }
}

}  // namespace fern::platform
