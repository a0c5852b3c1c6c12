#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace fern::platform {

// Writes skeleton data compactly, in the order the editor would list it:
//
//   SkeletonDataBuilder("goblin")
//       .AddBone("root")
//       .AddBone("body", "root", 0.0f, 1.2f)
//       .AddSlot("weapon", "body", "club")
//       .AddRegion("weapon", "club")
//       .AddRegion("weapon", "club", "veteran")
//       .AddBoundingBox("body", "hitbox", {-1, 0, 1, 0, 1, 2, -1, 2})
//       .AddAnimation("attack", 1.0f, {{0.4f, "hit"}, {0.8f, "return", 2, 0.5f, "left"}})
//       .Register();
//
// Parents come before their children. Attachments go into the default skin unless a skin is named; a named
// skin is created on first use. Mistakes (unknown bone or slot, a name used twice, an event outside its
// animation) are logged and mended or skipped, so a damaged table still gives usable data.
class SkeletonDataBuilder {
public:
    explicit SkeletonDataBuilder(std::string name);

    SkeletonDataBuilder& SetScale(float scale);
    SkeletonDataBuilder& AddBone(std::string name, std::string_view parent = {}, float x = 0.0f,
                                 float y = 0.0f, float rotation = 0.0f, float scaleX = 1.0f,
                                 float scaleY = 1.0f);
    SkeletonDataBuilder& AddSlot(std::string name, std::string_view bone, std::string attachmentName = {});
    SkeletonDataBuilder& AddRegion(std::string_view slot, std::string name,
                                   std::string_view skin = kDefaultSkinName);
    SkeletonDataBuilder& AddBoundingBox(std::string_view slot, std::string name, std::vector<float> vertices,
                                        std::string_view skin = kDefaultSkinName);
    SkeletonDataBuilder& AddAttachment(std::string_view slot, std::string name,
                                       std::shared_ptr<const Attachment> attachment,
                                       std::string_view skin = kDefaultSkinName);
    SkeletonDataBuilder& AddSkin(std::string_view skin);
    SkeletonDataBuilder& AddAnimation(std::string name, float duration,
                                      std::vector<AnimationEvent> events = {});

    std::shared_ptr<const SkeletonData> Build() const;
    // Builds and registers the data as an asset under its name.
    std::shared_ptr<const SkeletonData> Register() const;

private:
    Skin& SkinNamed(std::string_view skin);
    void Warn(std::string_view what) const;

    SkeletonData data_;
    std::vector<std::shared_ptr<Skin>> skins_;
};

}  // namespace fern::platform
