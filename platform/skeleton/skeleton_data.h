#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/math.h"

namespace fern::platform {

class Material;

inline constexpr std::string_view kDefaultSkinName = "default";

// The setup pose of one bone. The parent is an index into the skeleton's bones, -1 for the root.
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

// A slot hangs on a bone and shows at most one attachment; `attachmentName` is the one it shows in the
// setup pose (empty for none).
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachmentName;
    Color color;
};

// Something a slot can show. Attachments are immutable once placed in a skin or slot.
class Attachment {
public:
    explicit Attachment(std::string name) : name_(std::move(name)) {}
    virtual ~Attachment() = default;
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// A picture from the atlas, placed relative to its slot's bone.
class RegionAttachment : public Attachment {
public:
    using Attachment::Attachment;
    std::string path;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    Color color;

    // What the atlas attachment loader takes from the atlas region: the material of its page, its texture
    // coordinates and its packed size and offset within the untrimmed picture.
    std::shared_ptr<Material> rendererObject;
    std::array<float, 8> uvs{};
    float regionOffsetX = 0.0f;
    float regionOffsetY = 0.0f;
    float regionWidth = 0.0f;
    float regionHeight = 0.0f;
    float regionOriginalWidth = 0.0f;
    float regionOriginalHeight = 0.0f;
    // The four corners of the packed picture in the bone's space, (x, y) from the bottom-left, clockwise.
    std::array<float, 8> offset{};

    void SetUVs(float u, float v, float u2, float v2, bool rotate);
    // Computes `offset` from the placement, the size and the region; call after changing any of them.
    void UpdateOffset();
};

// A polygon in its bone's space, as (x, y) pairs, for hit areas.
class BoundingBoxAttachment : public Attachment {
public:
    using Attachment::Attachment;
    std::vector<float> vertices;
};

// Attachments by slot and name. The skeleton looks a name up in its current skin first, then in the default
// skin.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    void AddAttachment(int slotIndex, std::string name, std::shared_ptr<const Attachment> attachment);
    std::shared_ptr<const Attachment> GetAttachment(int slotIndex, std::string_view name) const;
    // Names this skin holds for the slot, in name order.
    std::vector<std::string> FindNamesForSlot(int slotIndex) const;
    std::vector<std::shared_ptr<const Attachment>> FindAttachmentsForSlot(int slotIndex) const;
    // The name under which this skin holds `attachment` for the slot, or null.
    const std::string* FindNameOf(int slotIndex, const Attachment* attachment) const;

private:
    std::string name_;
    std::map<std::pair<int, std::string>, std::shared_ptr<const Attachment>> attachments_;
};

// A keyed event of an animation; the same record is handed to the event handlers when it fires.
struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float keyTime, std::string eventName, int intKey = 0, float floatKey = 0.0f,
                   std::string stringKey = {})
        : time(keyTime),
          name(std::move(eventName)),
          intValue(intKey),
          floatValue(floatKey),
          stringValue(std::move(stringKey)) {}

    float time = 0.0f;
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    const std::string& ToString() const { return name; }
};

// An animation: its length and its keyed events in time order. Animations here carry no bone motion.
struct Animation {
    std::string name;
    float duration = 0.0f;
    std::vector<AnimationEvent> events;
};

// Everything a skeleton is built from, registered by name as an asset.
struct SkeletonData {
    std::string name;
    float scale = 1.0f;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    // Every skin, the default one (named "default") included.
    std::vector<std::shared_ptr<const Skin>> skins;
    std::shared_ptr<const Skin> defaultSkin;
    std::vector<Animation> animations;

    int FindBoneIndex(std::string_view boneName) const;
    const BoneData* FindBone(std::string_view boneName) const;
    int FindSlotIndex(std::string_view slotName) const;
    const SlotData* FindSlot(std::string_view slotName) const;
    std::shared_ptr<const Skin> FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
    // "slot/attachment" in the default skin or "skin/slot/attachment"; none when any part is unknown.
    std::shared_ptr<const Attachment> FindAttachment(std::string_view path) const;
};

}  // namespace fern::platform
