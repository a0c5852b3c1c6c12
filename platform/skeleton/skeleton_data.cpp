#include "platform/skeleton/skeleton_data.h"

namespace fern::platform {

void Skin::AddAttachment(int slotIndex, std::string name, std::shared_ptr<const Attachment> attachment) {
    attachments_[{slotIndex, std::move(name)}] = std::move(attachment);
}

std::shared_ptr<const Attachment> Skin::GetAttachment(int slotIndex, std::string_view name) const {
    auto it = attachments_.find({slotIndex, std::string(name)});
    return it == attachments_.end() ? nullptr : it->second;
}

std::vector<std::string> Skin::FindNamesForSlot(int slotIndex) const {
    std::vector<std::string> names;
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

}  // namespace fern::platform
