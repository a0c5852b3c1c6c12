/*
 * Checks the helper components built around a skeleton: loading an atlas, placing regions in
 * slots, building skins, following a bone, switching hit colliders, and driving a platform
 * character. The fixture registers one small skeleton with known bones, slots, boxes and
 * animations, and each skeleton in the tests is created from it by name. Most tests set a
 * component's fields first and then step frames or rebuild the skeleton, since that is when the
 * helpers act. Missing parts must be logged, in several cases only once, without stopping the
 * rest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "libs/bone_tracker.h"
#include "libs/bounding_box_tracker.h"
#include "libs/custom_skin_builder.h"
#include "libs/platformer_controller.h"
#include "libs/skeleton_atlas_asset.h"
#include "libs/slot_region_attacher.h"
#include "libs/slot_region_setter.h"
#include "libs/spinner.h"
#include "platform/input/input.h"
#include "platform/render/texture_2d.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data_builder.h"
#include "tests/support/engine_fixture.h"

namespace fern::libs {
namespace {

using platform::Vector3;

// One page with one region. The packed size of 32 by 16 differs from the original 40 by 20, so a
// test can tell which of them was used.
constexpr const char* kAtlasText =
    "hero.png\n"
    "hat\n"
    "  xy: 0, 0\n"
    "  size: 32, 16\n"
    "  orig: 40, 20\n";

// The name goes on the texture because the atlas asset matches a page to its material by texture
// name: page hero.png looks for hero.
std::shared_ptr<platform::Material> MaterialWithTexture(std::string name, int width, int height) {
    auto texture = std::make_shared<platform::Texture2D>(width, height);
    texture->SetName(std::move(name));
    auto material = std::make_shared<platform::Material>("hero-material");
    material->SetMainTexture(texture);
    return material;
}

class SkeletonHelpersTest : public test::EngineTest {
protected:
    // The engine must be up before the skeleton is registered. The scale of 0.5 applies to atlas
    // regions attached later, while the arm bone is placed at exactly (2, 1), turned by 30
    // degrees.
    void SetUp() override {
        EngineTest::SetUp();
        data = platform::SkeletonDataBuilder("helper-hero")
                   .SetScale(0.5f)
                   .AddBone("root")
                   .AddBone("arm", "root", 2.0f, 1.0f, 30.0f)
                   .AddSlot("head", "root", "cap")
                   .AddSlot("hitbox", "arm", "body")
                   .AddSlot("cape", "root")
                   .AddRegion("head", "cap")
                   .AddRegion("head", "crown", "royal")
                   .AddBoundingBox("hitbox", "body", {-1, 0, 1, 0, 1, 2})
                   .AddBoundingBox("hitbox", "duck", {-1, 0, 1, 0, 0, 1})
                   .AddAnimation("Idle", 1.0f)
                   .AddAnimation("Walk", 1.0f)
                   .AddAnimation("Run", 1.0f)
                   .AddAnimation("Jump", 1.0f)
                   .AddAnimation("Fall", 1.0f)
                   .AddAnimation("Crouch", 1.0f)
                   .Register();
    }

    // The texture is 64 by 32, which sets the page size and therefore the texture coordinates of
    // the hat.
    std::shared_ptr<SkeletonAtlasAsset> MakeAtlasAsset() {
        auto asset = std::make_shared<SkeletonAtlasAsset>();
        asset->name = "hero-atlas";
        asset->atlasText =
            std::make_shared<platform::TextAsset>(platform::TextAsset{"hero.atlas", kAtlasText});
        asset->materials = {MaterialWithTexture("hero", 64, 32)};
        return asset;
    }

    // Finds its data by the name registered in SetUp, so each skeleton made here shares the same
    // bones and slots.
    platform::SkeletonAnimation* MakeSkeleton(std::string name = "Hero") {
        return MakeComponent<platform::SkeletonAnimation>(std::move(name), std::string("helper-hero"));
    }

    std::shared_ptr<const platform::SkeletonData> data;
};

TEST_F(SkeletonHelpersTest, AtlasAssetReadsItsTextOnceAndKeepsTheAtlas) {
    std::shared_ptr<SkeletonAtlasAsset> asset = MakeAtlasAsset();
    const std::shared_ptr<const platform::Atlas> atlas = asset->GetAtlas();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(asset->GetAtlas(), atlas);
    EXPECT_EQ(atlas->pages()[0].rendererObject, asset->materials[0]);
    EXPECT_EQ(atlas->pages()[0].width, 64);
    const platform::AtlasRegion* hat = atlas->FindRegion("hat");
    ASSERT_NE(hat, nullptr);
    // The hat covers 16 of 32 rows from row 0, so its edges are 0 and 0.5. They are stored
    // swapped, with the larger one in v.
    EXPECT_FLOAT_EQ(hat->v, 0.5f);
    EXPECT_FLOAT_EQ(hat->v2, 0.0f);
    asset->Clear();
    // The first atlas is still held here, so a newly read one cannot happen to have the same
    // address.
    EXPECT_NE(asset->GetAtlas(), atlas);
}

TEST_F(SkeletonHelpersTest, AtlasAssetReportsWhatIsMissingAndTriesAgainLater) {
    auto asset = MakeAtlasAsset();
    asset->materials.clear();
    // A failed call keeps no result, which is why the next call succeeds once a material is there.
    EXPECT_FALSE(asset->GetAtlas());
    EXPECT_TRUE(log().Contains("Materials not set for atlas asset: hero-atlas"));
    // A material whose texture has the wrong name is reported, yet the atlas is still returned and
    // kept.
    asset->materials = {MaterialWithTexture("other", 8, 8)};
    EXPECT_TRUE(asset->GetAtlas());
    EXPECT_TRUE(log().Contains("Material with texture name \"hero\" not found for atlas asset: hero-atlas"));
    // Without this the atlas kept from the step above would be returned and the broken text never
    // read.
    asset->Clear();
    asset->atlasText =
        std::make_shared<platform::TextAsset>(platform::TextAsset{"bad.atlas", "p.png\nsize: x\n"});
    EXPECT_FALSE(asset->GetAtlas());
    EXPECT_TRUE(log().Contains("Error reading atlas file for atlas asset: hero-atlas\nline 2"))
        << log().Text();
    asset->atlasText = nullptr;
    EXPECT_FALSE(asset->GetAtlas());
    EXPECT_TRUE(log().Contains("Atlas text not set for atlas asset: hero-atlas"));
}

TEST_F(SkeletonHelpersTest, SlotRegionAttacherPutsScaledRegionsInSlotsAndSaysOnceWhatItCannot) {
    platform::SkeletonAnimation* skeleton = MakeSkeleton();
    auto* attacher = skeleton->gameObject()->AddComponent<SlotRegionAttacher>();
    attacher->atlasAsset = MakeAtlasAsset();
    // The first entry is valid; the second names a slot that the skeleton lacks and must not
    // prevent the first from working.
    attacher->attachments = {{"head", "hat"}, {"tail", "hat"}};
    // Regions are attached whenever the skeleton is rebuilt, so the fields have to be set before
    // this. The second rebuild shows that the missing slot is not reported again.
    skeleton->Initialize(true);
    skeleton->Initialize(true);
    // The cast gives null for an empty slot or another type of attachment, hence the assertion
    // before the fields are read.
    const auto* region =
        dynamic_cast<const platform::RegionAttachment*>(skeleton->skeleton().FindSlot("head")->attachment());
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->name(), "hat");
    // The original size of 40 by 20 times the skeleton scale of 0.5 gives 20 by 10; the packed
    // size would have given 16 by 8.
    EXPECT_EQ(region->width, 20.0f);
    EXPECT_EQ(region->height, 10.0f);
    EXPECT_EQ(region->color, platform::Color::white());
    EXPECT_EQ(log().Count("no slot named tail"), 1) << log().Text();

    attacher->atlasAsset = nullptr;
    skeleton->Initialize(true);
    skeleton->Initialize(true);
    EXPECT_EQ(log().Count("no atlas; no region is attached"), 1);
}

TEST_F(SkeletonHelpersTest, SetterAndSkinBuilderTakeAttachmentsByPath) {
    platform::SkeletonAnimation* skeleton = MakeSkeleton();
    auto* setter = skeleton->gameObject()->AddComponent<SlotRegionSetter>();
    setter->skeletonDataAsset = data;
    // A path is skin, slot and attachment name. The shorter head/missing below leaves out the
    // skin.
    setter->attachmentPath = "royal/head/crown";
    setter->slotName = "cape";
    auto* builder = skeleton->gameObject()->AddComponent<CustomSkinBuilder>();
    builder->skeletonDataAsset = data;
    // Each entry gives a source path, a target slot and the name to store it under. The crown is
    // stored as cap, the name that the head slot asks for, so the head shows the crown once the
    // new skin is set. The second entry finds nothing and is only logged.
    builder->entries = {{"royal/head/crown", "head", "cap"}, {"head/missing", "head", "x"}};
    Step();
    EXPECT_EQ(skeleton->skeleton().FindSlot("cape")->attachment()->name(), "crown");
    ASSERT_TRUE(builder->skin());
    EXPECT_EQ(skeleton->skeleton().skin(), builder->skin());
    EXPECT_EQ(skeleton->skeleton().FindSlot("head")->attachment()->name(), "crown");
    EXPECT_TRUE(log().Contains("no attachment at head/missing")) << log().Text();
}

// The expected position is local when the follower is a child of the skeleton and in world space
// when it is not.
struct FollowCase {
    bool child;
    bool followZ;
    bool flipX;
    bool flipY;
    Vector3 position;
    float rotationZ;
};

TEST_F(SkeletonHelpersTest, BoneTrackerFollowsTheBoneWithAndWithoutZAndMirrorsFlippedRotation) {
    // The bone lies at (2, 1) and the skeleton at (10, 0, 5), so a follower outside it ends at x =
    // 12. With followZ it takes z from the skeleton, 0 locally or 5 in the world; without it, it
    // keeps its own 4. One flip mirrors the angle from 30 to -30, which reads as 330. Two flips
    // cancel out, so the angle is 30 again.
    const FollowCase cases[] = {
        {true, true, false, false, {2.0f, 1.0f, 0.0f}, 30.0f},
        {true, false, false, false, {2.0f, 1.0f, 4.0f}, 30.0f},
        {false, true, false, false, {12.0f, 1.0f, 5.0f}, 30.0f},
        {false, false, false, false, {12.0f, 1.0f, 4.0f}, 30.0f},
        {true, true, true, false, {-2.0f, 1.0f, 0.0f}, 330.0f},
        {true, true, true, true, {-2.0f, -1.0f, 0.0f}, 30.0f},
    };
    for (const FollowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.child << c.followZ << c.flipX << c.flipY);
        platform::SkeletonAnimation* skeleton = MakeSkeleton();
        skeleton->transform()->SetPosition({10.0f, 0.0f, 5.0f});
        skeleton->skeleton().flipX = c.flipX;
        skeleton->skeleton().flipY = c.flipY;
        platform::GameObject* follower = MakeObject("Follower", c.child ? skeleton->gameObject() : nullptr);
        // A starting z that differs from both the bone's and the skeleton's shows whether z was
        // left alone.
        follower->transform()->SetLocalPosition({0.0f, 0.0f, 4.0f});
        auto* tracker = follower->AddComponent<BoneTracker>();
        tracker->boneName = "arm";
        tracker->followZ = c.followZ;
        // The bone name is set before the renderer is handed over, so the bone can be found by
        // then.
        tracker->SetSkeletonRenderer(skeleton);
        Step();
        const Vector3 position =
            c.child ? follower->transform()->localPosition() : follower->transform()->position();
        EXPECT_NEAR(position.x, c.position.x, 1e-5f);
        EXPECT_NEAR(position.y, c.position.y, 1e-5f);
        EXPECT_NEAR(position.z, c.position.z, 1e-5f);
        EXPECT_NEAR(follower->transform()->eulerAngles().z, c.rotationZ, 1e-3f);
        platform::Destroy(skeleton->gameObject());
        platform::Destroy(follower);
        Step();
    }
}

TEST_F(SkeletonHelpersTest, BoneTrackerSaysOnceThatABoneIsMissingAndRecoversAfterARebuild) {
    platform::SkeletonAnimation* skeleton = MakeSkeleton();
    auto* tracker = MakeComponent<BoneTracker>("Follower");
    tracker->boneName = "wing";
    tracker->SetSkeletonRenderer(skeleton);
    RunFrames(5);
    // Five frames with a missing bone must give one message, not one per frame.
    EXPECT_EQ(log().Count("BoneTracker: no bone named wing"), 1);
    tracker->boneName = "arm";
    // The corrected name is picked up through the rebuild, which makes the tracker look for its
    // bone again.
    skeleton->Initialize(true);
    Step();
    EXPECT_NEAR(tracker->transform()->position().x, 2.0f, 1e-5f);
    EXPECT_TRUE(tracker->valid());
}

TEST_F(SkeletonHelpersTest, BoundingBoxTrackerEnablesTheColliderOfTheShownBox) {
    platform::SkeletonAnimation* skeleton = MakeSkeleton();
    platform::GameObject* hitArea = MakeObject("HitArea", skeleton->gameObject());
    // No renderer is assigned: the tracker has to find the skeleton on the parent object.
    auto* tracker = hitArea->AddComponent<BoundingBoxTracker>();
    tracker->slotName = "hitbox";
    Step();
    EXPECT_TRUE(tracker->valid());
    // One collider is created for each box of the slot, body and duck, and later changes only
    // choose between them.
    EXPECT_EQ(hitArea->GetComponents<platform::PolygonCollider2D>().size(), 2u);
    ASSERT_NE(tracker->currentCollider(), nullptr);
    EXPECT_TRUE(tracker->currentCollider()->enabled());
    EXPECT_TRUE(tracker->currentCollider()->isTrigger);
    EXPECT_EQ(tracker->currentName(), "body");
    // The body box was given as six numbers, which make three points.
    EXPECT_EQ(tracker->currentCollider()->points.size(), 3u);

    skeleton->skeleton().SetAttachment("hitbox", "duck");
    Step();
    EXPECT_EQ(tracker->currentName(), "duck");
    int enabled = 0;
    // Counts across all colliders, because checking the current one alone would miss an old box
    // left enabled.
    for (platform::PolygonCollider2D* collider : hitArea->GetComponents<platform::PolygonCollider2D>())
        enabled += collider->enabled() ? 1 : 0;
    EXPECT_EQ(enabled, 1);
    skeleton->skeleton().SetAttachment("hitbox", "");
    Step();
    EXPECT_EQ(tracker->currentCollider(), nullptr);
    EXPECT_EQ(tracker->currentName(), "");
}

TEST_F(SkeletonHelpersTest, BoundingBoxTrackerWithASlotThatHasNoneWarnsAndDoesNothing) {
    platform::SkeletonAnimation* skeleton = MakeSkeleton();
    platform::GameObject* hitArea = MakeObject("HitArea", skeleton->gameObject());
    // Two ways to fail on one object: the head slot exists but holds only regions, and the tail
    // slot does not exist. Neither may create a collider.
    auto* plain = hitArea->AddComponent<BoundingBoxTracker>();
    plain->slotName = "head";
    auto* missing = hitArea->AddComponent<BoundingBoxTracker>();
    missing->slotName = "tail";
    RunFrames(3);
    EXPECT_FALSE(plain->valid());
    EXPECT_FALSE(missing->valid());
    EXPECT_EQ(plain->currentCollider(), nullptr);
    EXPECT_TRUE(hitArea->GetComponents<platform::PolygonCollider2D>().empty());
    EXPECT_TRUE(log().Contains("BoundingBoxTracker: slot head holds no bounding box in any skin"))
        << log().Text();
    // Three frames have passed, yet the missing slot is reported once.
    EXPECT_EQ(log().Count("no slot named tail"), 1);
}

// Adds a player to the skeleton fixture. Physics, sounds and controller sit on one object and the
// skeleton on another, so turning the graphics does not turn the body.
class PlatformerTest : public SkeletonHelpersTest {
protected:
    void SetUp() override {
        SkeletonHelpersTest::SetUp();
        skeleton = MakeSkeleton("Graphics");
        platform::GameObject* body = MakeObject("Player");
        body->AddComponent<platform::CharacterController>();
        // Both sound sources are on the same object, where a lookup by type could not tell them
        // apart, so each is given to the controller explicitly.
        footstep = body->AddComponent<platform::AudioSource>();
        hardLand = body->AddComponent<platform::AudioSource>();
        footstep->clip = std::make_shared<platform::AudioClip>(platform::AudioClip{"step", 0.2f});
        hardLand->clip = std::make_shared<platform::AudioClip>(platform::AudioClip{"thud", 0.2f});
        player = body->AddComponent<PlatformerController>();
        player->skeletonAnimation = skeleton;
        player->graphicsRoot = skeleton->transform();
        player->footstepSound = footstep;
        player->hardLandSound = hardLand;
    }

    // The first step lets the controller leave the ground after being moved; otherwise the old
    // grounded state could end the wait at once. The wait is limited to 600 steps of 0.125, or 75
    // seconds.
    void Drop(float height) {
        player->transform()->SetPosition({0.0f, height, 0.0f});
        Step(0.125f);
        RunUntil([&] { return player->GetComponent<platform::CharacterController>()->isGrounded(); }, 600,
                 0.125f);
    }

    platform::SkeletonAnimation* skeleton = nullptr;
    PlatformerController* player = nullptr;
    platform::AudioSource* footstep = nullptr;
    platform::AudioSource* hardLand = nullptr;
};

TEST_F(PlatformerTest, AxisAboveSixTenthsRunsAndBelowWalksFacingTheWay) {
    struct Case {
        float axis;
        float speed;
        const char* animation;
    };
    // The axis picks one of two fixed speeds instead of scaling them: -0.3 already walks at the
    // full -4. Exactly 0.6 still walks and 0.61 runs at 10.
    const Case cases[] = {{0.0f, 0.0f, "Idle"},
                          {0.6f, 4.0f, "Walk"},
                          {0.61f, 10.0f, "Run"},
                          {-0.3f, -4.0f, "Walk"},
                          {-1.0f, -10.0f, "Run"}};
    // Puts the player on the ground first, since in the air the animation would not be idle, walk
    // or run.
    Drop(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        platform::Input::SetAxis("Horizontal", c.axis);
        Step(0.125f);
        EXPECT_EQ(player->velocity().x, c.speed);
        EXPECT_EQ(skeleton->animationName(), c.animation);
    }
    // The last case moved left, which shows as a half turn of the graphics about the vertical
    // axis.
    EXPECT_NEAR(skeleton->transform()->localEulerAngles().y, 180.0f, 1e-3f);
    // Axis values belong to the static input state, so the test sets this one back.
    platform::Input::SetAxis("Horizontal", 0.0f);
}

TEST_F(PlatformerTest, AHardLandingCrouchesForAWhileAndASoftOneSteps) {
    Drop(0.1f);
    EXPECT_TRUE(footstep->isPlaying());
    EXPECT_FALSE(hardLand->isPlaying());
    // Half a second is longer than the 0.2 second clips, so the step sound is over before the next
    // fall.
    RunFrames(4, 0.125f);

    Drop(40.0f);
    EXPECT_TRUE(hardLand->isPlaying());
    // The axis is fully pressed during the crouch, to show that a hard landing holds the player at
    // speed 0 despite input.
    platform::Input::SetAxis("Horizontal", 1.0f);
    Step(0.125f);
    EXPECT_EQ(skeleton->animationName(), "Crouch");
    EXPECT_EQ(player->velocity().x, 0.0f);
    // Another half second ends the crouch. The axis is still pressed, so the player goes straight
    // into a run.
    RunFrames(4, 0.125f);
    EXPECT_EQ(skeleton->animationName(), "Run");
    platform::Input::SetAxis("Horizontal", 0.0f);
}

TEST_F(PlatformerTest, JumpRisesThenFalls) {
    Drop(0.0f);
    platform::Input::PressKey("Jump");
    Step(0.125f);
    // The key is let go after one frame, so the rise and the later change to falling come from
    // that single press.
    platform::Input::ReleaseKey("Jump");
    EXPECT_EQ(skeleton->animationName(), "Jump");
    EXPECT_TRUE(RunUntil([&] { return skeleton->animationName() == "Fall"; }, 100, 0.125f));
}

TEST_F(SkeletonHelpersTest, SpinnerTurnsAboutTheViewAxisUntilToggled) {
    auto* spinner = MakeComponent<Spinner>("Spinner");
    RunFrames(4, 0.25f);
    // Four frames of 0.25 make one second, so the speed is 15 degrees per second.
    EXPECT_NEAR(spinner->transform()->eulerAngles().z, 15.0f, 1e-3f);
    spinner->Toggle();
    // After the toggle another second passes without any turn; a spinner still running would be at
    // 30.
    RunFrames(4, 0.25f);
    EXPECT_NEAR(spinner->transform()->eulerAngles().z, 15.0f, 1e-3f);
    EXPECT_TRUE(log().Contains("Spinner toggled"));
}

}  // namespace
}  // namespace fern::libs
