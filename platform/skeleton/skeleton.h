#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::platform {

class Skeleton;

// A bone of a skeleton: its local pose (from the setup pose unless changed) and the world transform derived
// from it, its parents and the skeleton's flips. The world rotation leaves the flips out, as the runtime's
// followers expect; they apply the mirror themselves.
class Bone {
public:
    const BoneData& data() const { return *data_; }
    Bone* parent() const { return parent_; }

    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    float worldX() const { return worldX_; }
    float worldY() const { return worldY_; }
    float worldRotation() const { return worldRotation_; }
    float worldScaleX() const { return worldScaleX_; }
    float worldScaleY() const { return worldScaleY_; }
    float m00() const { return m00_; }
    float m01() const { return m01_; }
    float m10() const { return m10_; }
    float m11() const { return m11_; }

    void SetToSetupPose();
    void UpdateWorldTransform(bool flipX, bool flipY);

private:
    friend class Skeleton;
    // Whether the local pose, the flips and the parent's world transform are still, bit for bit, the ones
    // the world transform was last made from.
    bool PoseUnchanged(bool flipX, bool flipY) const;

    const BoneData* data_ = nullptr;
    Bone* parent_ = nullptr;
    // What the world transform was last made from; the version counts the times it was made.
    float posedX_ = 0.0f;
    float posedY_ = 0.0f;
    float posedRotation_ = 0.0f;
    float posedScaleX_ = 1.0f;
    float posedScaleY_ = 1.0f;
    bool posedFlipX_ = false;
    bool posedFlipY_ = false;
    bool posed_ = false;
    std::uint32_t worldVersion_ = 0;
    std::uint32_t posedParentVersion_ = 0;
    float worldX_ = 0.0f;
    float worldY_ = 0.0f;
    float worldRotation_ = 0.0f;
    float worldScaleX_ = 1.0f;
    float worldScaleY_ = 1.0f;
    float m00_ = 1.0f;
    float m01_ = 0.0f;
    float m10_ = 0.0f;
    float m11_ = 1.0f;
};

// A slot of a skeleton: its colour and the attachment it shows now (none when null).
class Slot {
public:
    const SlotData& data() const { return *data_; }
    Bone& bone() const { return *bone_; }
    const Attachment* attachment() const { return attachment_.get(); }
    const std::shared_ptr<const Attachment>& sharedAttachment() const { return attachment_; }
    void SetAttachment(std::shared_ptr<const Attachment> attachment) { attachment_ = std::move(attachment); }

    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

private:
    friend class Skeleton;
    const SlotData* data_ = nullptr;
    Bone* bone_ = nullptr;
    std::shared_ptr<const Attachment> attachment_;
};

// One posed instance of skeleton data: bones, slots with their attachments, the current skin, the tint, the
// flips. An empty skeleton (no data) answers every lookup with nothing. Names that are not in the data are
// logged and ignored. Pointers to its bones and slots stay valid until the skeleton is replaced.
class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;
    Skeleton(Skeleton&&) = default;
    Skeleton& operator=(Skeleton&&) = default;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* rootBone() { return bones_.empty() ? nullptr : &bones_.front(); }

    Bone* FindBone(std::string_view boneName);
    int FindBoneIndex(std::string_view boneName) const;
    Slot* FindSlot(std::string_view slotName);
    int FindSlotIndex(std::string_view slotName) const;

    const std::shared_ptr<const Skin>& skin() const { return skin_; }
    // Switches to the named skin; an unknown name is logged and the skin stays. See SetSkin(skin).
    bool SetSkin(std::string_view skinName);
    // Slots that show an attachment of the old skin take the new skin's attachment of the same name; with no
    // skin before, slots take the new skin's attachment of their setup name. Null removes the skin.
    void SetSkin(std::shared_ptr<const Skin> newSkin);

    // The current skin's attachment of that name for the slot, else the default skin's; null when neither.
    std::shared_ptr<const Attachment> GetAttachment(int slotIndex, std::string_view attachmentName) const;
    std::shared_ptr<const Attachment> GetAttachment(std::string_view slotName,
                                                    std::string_view attachmentName) const;
    // Shows the named attachment in the slot; an empty name clears the slot. Unknown names are logged and
    // change nothing.
    bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    bool flipX = false;
    bool flipY = false;

    Color color() const { return Color{r, g, b, a}; }
    void SetColor(Color color);

private:
    void Warn(std::string_view what) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::shared_ptr<const Skin> skin_;
};

}  // namespace fern::platform
