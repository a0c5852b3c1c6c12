/*
 * Keeps the changing pose of one skeleton apart from the shared data it was built from. The
 * constructor links bones to parents and slots to bones, then applies the setup pose and makes the
 * first world transforms. After that, callers change local values, skins or attachments and call
 * UpdateWorldTransform to carry bone changes into world space. Bones are stored parents first, so
 * one forward pass is enough. Attachments are looked up in the current skin, then in the default
 * skin.
 */
#include "platform/skeleton/skeleton.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/base/log.h"

namespace fern::platform {

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

// The position goes through the parent's matrix, while rotation is added and scale multiplied
// separately. A child at x 5 under a parent at (10, 0) turned by 90 degrees lands at (10, 5). The
// parent must already be up to date.
void Bone::UpdateWorldTransform(bool flipX, bool flipY) {
    if (parent_) {
        worldX_ = x * parent_->m00_ + y * parent_->m01_ + parent_->worldX_;
        worldY_ = x * parent_->m10_ + y * parent_->m11_ + parent_->worldY_;
        worldScaleX_ = parent_->worldScaleX_ * scaleX;
        worldScaleY_ = parent_->worldScaleY_ * scaleY;
        worldRotation_ = parent_->worldRotation_ + rotation;
    } else {
        // A root has no parent matrix to mirror its position, so the flip is applied directly.
        // Children get theirs through the parent's flipped matrix: a root at x 3 with an unrotated
        // child at x 5 gives -3 and -8 under flipX.
        worldX_ = flipX ? -x : x;
        worldY_ = flipY ? -y : y;
        worldScaleX_ = scaleX;
        worldScaleY_ = scaleY;
        worldRotation_ = rotation;
    }
    const float radians = worldRotation_ * Mathf::Deg2Rad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    m00_ = cosine * worldScaleX_;
    m10_ = sine * worldScaleX_;
    m01_ = -sine * worldScaleY_;
    m11_ = cosine * worldScaleY_;
    // Each flip negates one row of the matrix, which mirrors that world axis. The world rotation
    // and scales keep their unflipped values.
    if (flipX) {
        m00_ = -m00_;
        m01_ = -m01_;
    }
    if (flipY) {
        m10_ = -m10_;
        m11_ = -m11_;
    }
    // Records the inputs just used, for PoseUnchanged to compare. A new input to the transform
    // must be recorded here and tested there, or changes to it go unnoticed.
    posedX_ = x;
    posedY_ = y;
    posedRotation_ = rotation;
    posedScaleX_ = scaleX;
    posedScaleY_ = scaleY;
    posedFlipX_ = flipX;
    posedFlipY_ = flipY;
    posedParentVersion_ = parent_ ? parent_->worldVersion_ : 0;
    posed_ = true;
    // Tells the children that their parent moved, as their recorded version no longer matches.
    ++worldVersion_;
}

bool Bone::PoseUnchanged(bool flipX, bool flipY) const {
    // Comparing bits lets a NaN equal itself, so such a bone is not remade every frame. 0 and -0
    // count as different, which costs only an extra update.
    const auto same = [](float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    };
    if (parent_ && parent_->worldVersion_ != posedParentVersion_) return false;
    return posed_ && flipX == posedFlipX_ && flipY == posedFlipY_ && same(x, posedX_) && same(y, posedY_) &&
           same(rotation, posedRotation_) && same(scaleX, posedScaleX_) && same(scaleY, posedScaleY_);
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) return;
    // Sized once before any pointer is taken: bones and slots point into this vector, so growing
    // it later would leave them dangling. The data pointers rely on `data_` staying held.
    bones_.resize(data_->bones.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        bone.data_ = &data_->bones[i];
        // A bone whose parent index is negative or rejected below keeps a null parent and is posed
        // as a root.
        const int parent = bone.data_->parent;
        // Parents come first in the data, so a parent index at or after the bone is damaged data.
        if (parent >= 0 && static_cast<std::size_t>(parent) < i)
            bone.parent_ = &bones_[static_cast<std::size_t>(parent)];
    }
    // Slot::bone() dereferences its pointer, so a slot cannot exist without a bone to hang on.
    if (bones_.empty() && !data_->slots.empty()) {
        Warn("slots without any bone; the slots are left out");
    } else {
        slots_.resize(data_->slots.size());
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.data_ = &data_->slots[i];
        std::size_t bone = static_cast<std::size_t>(slot.data_->bone);
        if (slot.data_->bone < 0 || bone >= bones_.size()) {
            Warn("slot '" + slot.data_->name + "' names no valid bone; it hangs on the first bone");
            bone = 0;
        }
        slot.bone_ = &bones_[bone];
    }
    // No skin is set yet, so the setup attachments come from the default skin.
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::Warn(std::string_view what) const {
    Log::Warning("Skeleton '" + (data_ ? data_->name : std::string("(none)")) + "': " + std::string(what));
}

Bone* Skeleton::FindBone(std::string_view boneName) {
    for (Bone& bone : bones_)
        if (bone.data().name == boneName) return &bone;
    return nullptr;
}

// Bones are created one for one from the data, so the index is valid in both.
int Skeleton::FindBoneIndex(std::string_view boneName) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].data().name == boneName) return static_cast<int>(i);
    return -1;
}

Slot* Skeleton::FindSlot(std::string_view slotName) {
    for (Slot& slot : slots_)
        if (slot.data().name == slotName) return &slot;
    return nullptr;
}

int Skeleton::FindSlotIndex(std::string_view slotName) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].data().name == slotName) return static_cast<int>(i);
    return -1;
}

bool Skeleton::SetSkin(std::string_view skinName) {
    std::shared_ptr<const Skin> found = data_ ? data_->FindSkin(skinName) : nullptr;
    // Stopping here matters, because passing null on would remove the current skin.
    if (!found) {
        Warn("no skin named '" + std::string(skinName) + "'; the skin is unchanged");
        return false;
    }
    SetSkin(std::move(found));
    return true;
}

// A slot for which the new skin has no matching attachment keeps the one it shows. Null skips the
// loop, so removing a skin leaves what the slots show untouched.
void Skeleton::SetSkin(std::shared_ptr<const Skin> newSkin) {
    if (newSkin) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = slots_[i];
            const int index = static_cast<int>(i);
            const std::string* name = nullptr;
            if (skin_) {
                name = skin_->FindNameOf(index, slot.attachment());
            } else if (!slot.data().attachmentName.empty()) {
                name = &slot.data().attachmentName;
            }
            if (!name) continue;
            if (auto attachment = newSkin->GetAttachment(index, *name))
                slot.SetAttachment(std::move(attachment));
        }
    }
    // Replaced last, since the loop finds names through the old skin.
    skin_ = std::move(newSkin);
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slotIndex,
                                                          std::string_view attachmentName) const {
    if (skin_)
        if (auto found = skin_->GetAttachment(slotIndex, attachmentName)) return found;
    if (data_ && data_->defaultSkin) return data_->defaultSkin->GetAttachment(slotIndex, attachmentName);
    return nullptr;
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(std::string_view slotName,
                                                          std::string_view attachmentName) const {
    const int index = FindSlotIndex(slotName);
    return index < 0 ? nullptr : GetAttachment(index, attachmentName);
}

// The slot is checked first, so clearing an unknown slot also returns false.
bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
    const int index = FindSlotIndex(slotName);
    if (index < 0) {
        Warn("no slot named '" + std::string(slotName) + "'; attachment '" + std::string(attachmentName) +
             "' not set");
        return false;
    }
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    if (attachmentName.empty()) {
        slot.SetAttachment(nullptr);
        return true;
    }
    auto attachment = GetAttachment(index, attachmentName);
    if (!attachment) {
        Warn("no attachment named '" + std::string(attachmentName) + "' for slot '" + std::string(slotName) +
             "'; the slot is unchanged");
        return false;
    }
    slot.SetAttachment(std::move(attachment));
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_)
        bone.SetToSetupPose();
}

// Names are resolved through the current skin, so a call after SetSkin shows that skin's versions.
// A setup name found in neither skin empties the slot without a warning.
void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        const SlotData& data = slot.data();
        slot.r = data.color.r;
        slot.g = data.color.g;
        slot.b = data.color.b;
        slot.a = data.color.a;
        slot.SetAttachment(
            data.attachmentName.empty() ? nullptr : GetAttachment(static_cast<int>(i), data.attachmentName));
    }
}

// Most bones hold still from frame to frame: a bone is remade only when its own pose, a parent's world
// transform or the flips changed since the last update (parents come first).
void Skeleton::UpdateWorldTransform() {
    // In a chain 0, 1, 2 where only bone 1 was turned, 0 is skipped, 1 is remade and raises its
    // version, and 2 sees that and follows.
    for (Bone& bone : bones_)
        if (!bone.PoseUnchanged(flipX, flipY)) bone.UpdateWorldTransform(flipX, flipY);
}

void Skeleton::SetColor(Color color) {
    r = color.r;
    g = color.g;
    b = color.b;
    a = color.a;
}

}  // namespace fern::platform
