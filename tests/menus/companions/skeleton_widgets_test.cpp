/*
 * Runs small widgets for skeleton props, idle objects and a hero's marker in frames of 0.1 s and
 * checks the pose, track, position or lifetime they leave behind. SetUp registers one set of
 * skeleton data by name, and MakeProp builds a prop from it or, given an unknown name, a prop
 * without data. The tests add the widget, run a first frame, then change its surroundings and run
 * more frames before they look at the result. The marker test needs no skeleton and drives its
 * widget through EventHub.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/event_hub.h"
#include "core/hero_body.h"
#include "core/hero_stats.h"
#include "core/hero_type.h"
#include "core/tags.h"
#include "menus/companions/bone_look_controller.h"
#include "menus/companions/hero_object_cleaner.h"
#include "menus/companions/idle_motion.h"
#include "menus/companions/spine_idle_prop.h"
#include "menus/companions/spine_toggle.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data_builder.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using platform::SkeletonAnimation;
using platform::Vector3;

// A frame whose return factor (10 x 0.1) reaches 1, so a still target's lean is back to 0 in one frame.
constexpr float kWidgetFrame = 0.1f;
constexpr const char* kPropData = "test-widget-prop";

// A missing slot and a slot without an attachment both give an empty string, so an expected ""
// means that nothing is shown.
std::string SlotShows(SkeletonAnimation& prop, std::string_view slot) {
    const platform::Slot* found = prop.skeleton().FindSlot(slot);
    return found && found->attachment() ? found->attachment()->name() : std::string();
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A hero of the home scene as the cleaner sees it: a kind, statistics and nothing more.
class StandInHero : public core::HeroBody {
public:
    core::HeroStats stats{core::HeroType::Hero1, 1, 1, 1, 1, false};
    core::HeroType HeroKind() const override { return core::HeroType::Hero1; }
    platform::SkeletonAnimation* GearSkeleton() const override { return nullptr; }
    core::HeroStats* Stats() override { return &stats; }
    // Reloading hands back the same object as Stats(), so the points a test has set survive a
    // reload.
    core::HeroStats& ReloadStats() override { return stats; }
};

class SkeletonWidgetsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Slot A starts with its glow and slot B with attachment B. Slot B also has a region for
        // attachment A, because a toggle swaps between the two and needs both to exist. The intro
        // and outro last one second each, which the timing of the prop test relies on.
        platform::SkeletonDataBuilder(kPropData)
            .AddBone("root")
            .AddBone("head", "root", 0.0f, 1.0f, 10.0f)
            .AddBone(std::string(SpineToggle::toggleBoneName), "root")
            .AddSlot(std::string(SpineToggle::toggleSlotA), "root", "glow")
            .AddSlot(std::string(SpineToggle::toggleSlotB), "root",
                     std::string(SpineToggle::toggleAttachmentB))
            .AddRegion(SpineToggle::toggleSlotA, "glow")
            .AddRegion(SpineToggle::toggleSlotB, std::string(SpineToggle::toggleAttachmentA))
            .AddRegion(SpineToggle::toggleSlotB, std::string(SpineToggle::toggleAttachmentB))
            .AddSkin(SpineToggle::toggleSkinOn)
            .AddSkin(SpineToggle::toggleSkinOff)
            .AddAnimation(std::string(SpineIdleProp::propIntroAnimation), 1.0f)
            .AddAnimation(std::string(SpineIdleProp::propOutroAnimation), 1.0f)
            .Register();
    }

    SkeletonAnimation* MakeProp(std::string data = kPropData) {
        return MakeObject("Prop")->AddComponent<SkeletonAnimation>(std::move(data));
    }

    // The bone is not checked for null, so this may be called only on a prop whose data has a
    // "head" bone.
    static float HeadRotation(SkeletonAnimation& prop) { return prop.skeleton().FindBone("head")->rotation; }
};

TEST_F(SkeletonWidgetsTest, ALeaningBoneStaysWithinItsLimitsAndComesBackWhenTheTargetStops) {
    SkeletonAnimation* prop = MakeProp();
    platform::GameObject* target = MakeObject("Target");
    auto* look = prop->gameObject()->AddComponent<BoneLookController>();
    look->boneName = "head";
    look->target = target->transform();
    Step(kWidgetFrame);
    // However fast the target runs, the lean keeps to its limits, in both directions.
    for (const float speed : {50.0f, -50.0f}) {
        // Taken anew for each direction, so the second pass compares with the pose the first one
        // left at its limit.
        const float before = HeadRotation(*prop);
        for (int frame = 0; frame < 20; ++frame) {
            target->transform()->Translate({speed, 0.0f, 0.0f});
            Step(kWidgetFrame);
            EXPECT_GE(look->lean, look->minAngle);
            EXPECT_LE(look->lean, look->maxAngle);
        }
        // Twenty fast frames are enough to bring the lean right up to the limit: the maximum for a
        // target moving towards positive x, the minimum for the other way.
        EXPECT_FLOAT_EQ(look->lean, speed > 0.0f ? look->maxAngle : look->minAngle);
        // Both sides are truth values: the rotation must have grown for the positive speed and
        // must not have grown for the negative one.
        EXPECT_EQ(HeadRotation(*prop) > before, speed > 0.0f);
    }
    // A still target brings the lean back to 0, and from then on the bone keeps its pose.
    Step(kWidgetFrame);
    Step(kWidgetFrame);
    EXPECT_EQ(look->lean, 0.0f);
    // Read once the lean is 0. The comparison after ten more frames is exact, so even a tiny turn
    // left over in each frame would show.
    const float settled = HeadRotation(*prop);
    for (int frame = 0; frame < 10; ++frame)
        Step(kWidgetFrame);
    EXPECT_EQ(HeadRotation(*prop), settled);
}

TEST_F(SkeletonWidgetsTest, SkeletonHelpersWithoutSkeletonDataDoNothingAndSaySo) {
    SkeletonAnimation* prop = MakeProp("no-such-skeleton");
    platform::GameObject* target = MakeObject("Target");
    auto* look = prop->gameObject()->AddComponent<BoneLookController>();
    look->boneName = "head";
    look->target = target->transform();
    auto* toggle = prop->gameObject()->AddComponent<SpineToggle>();
    Step(kWidgetFrame);
    // The target moves after the first frame, so the look controller has a movement to answer
    // although it has no bone to turn.
    target->transform()->Translate({50.0f, 0.0f, 0.0f});
    Step(kWidgetFrame);
    toggle->Toggle();
    // Without data no bone index is found and the field stays at -1. The toggle's state likewise
    // stays false, because a toggle that cannot act must not flip it.
    EXPECT_EQ(look->bone, -1);
    EXPECT_FALSE(toggle->state);
    EXPECT_TRUE(log().Contains("BoneLookController on 'Prop': no skeleton data"));
    EXPECT_TRUE(log().Contains("SpineToggle on 'Prop': no skeleton data; nothing to toggle"));
}

TEST_F(SkeletonWidgetsTest, TwoTogglesBringBackTheFirstLookAndTheBoneTurnsAtEveryPose) {
    SkeletonAnimation* prop = MakeProp();
    prop->initialSkinName = std::string(SpineToggle::toggleSkinOn);
    // The skin name is set after the component was made, so the skeleton is initialized again to
    // start with the "on" skin.
    prop->Initialize(true);
    auto* toggle = prop->gameObject()->AddComponent<SpineToggle>();
    Step(kWidgetFrame);
    const float turned = prop->skeleton().FindBone(SpineToggle::toggleBoneName)->rotation;
    Step(kWidgetFrame);
    // One more frame adds exactly one turnStep to the rotation already reached, so the turn builds
    // up from pose to pose and does not start over.
    EXPECT_FLOAT_EQ(prop->skeleton().FindBone(SpineToggle::toggleBoneName)->rotation,
                    turned + SpineToggle::turnStep);
    // The first look is saved as it is shown, so the second toggle is measured against the real
    // start and not against constants.
    const std::string skin = prop->skeleton().skin()->name();
    const std::string slotA = SlotShows(*prop, SpineToggle::toggleSlotA);
    const std::string slotB = SlotShows(*prop, SpineToggle::toggleSlotB);
    toggle->Toggle();
    EXPECT_EQ(prop->skeleton().skin()->name(), SpineToggle::toggleSkinOff);
    // Turned off, slot A is emptied and slot B changes from attachment B to attachment A, along
    // with the skin.
    EXPECT_EQ(SlotShows(*prop, SpineToggle::toggleSlotA), "");
    EXPECT_EQ(SlotShows(*prop, SpineToggle::toggleSlotB), SpineToggle::toggleAttachmentA);
    toggle->Toggle();
    EXPECT_EQ(prop->skeleton().skin()->name(), skin);
    EXPECT_EQ(SlotShows(*prop, SpineToggle::toggleSlotA), slotA);
    EXPECT_EQ(SlotShows(*prop, SpineToggle::toggleSlotB), slotB);
}

TEST_F(SkeletonWidgetsTest, APropPlaysItsIntroOnceThenItsOutroTwoSecondsLater) {
    SkeletonAnimation* prop = MakeProp();
    prop->gameObject()->AddComponent<SpineIdleProp>();
    Step(kWidgetFrame);
    const platform::TrackEntry* intro = prop->state().GetCurrent(SpineIdleProp::propTrack);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->animationName(), SpineIdleProp::propIntroAnimation);
    EXPECT_FALSE(intro->loop);
    // With the first frame this makes 0.1 + 2.5 = 2.6 s. The intro, one second long and not
    // looped, has run out by then, and the two seconds before the outro have passed.
    RunSeconds(2.5f, kWidgetFrame);
    // The entry is fetched again because the track now holds a different one; the earlier pointer
    // is not used after the run.
    const platform::TrackEntry* outro = prop->state().GetCurrent(SpineIdleProp::propTrack);
    ASSERT_NE(outro, nullptr);
    EXPECT_EQ(outro->animationName(), SpineIdleProp::propOutroAnimation);
}

TEST_F(SkeletonWidgetsTest, IdleMotionsComeBackToWhereTheyStarted) {
    struct Case {
        IdleMotion::Mode mode;
        // The offset from the start at the turning point, to be added to the start position. With
        // an amount of 2, Bob goes from (1, 1, 0) to (1, -1, 0) and Sway to (-1, 1, 0).
        Vector3 halfway;
    };
    const Case cases[] = {{IdleMotion::Mode::Bob, {0.0f, -2.0f, 0.0f}},
                          {IdleMotion::Mode::Sway, {-2.0f, 0.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto* motion = MakeComponent<IdleMotion>("Motion");
        // A start away from the origin shows that the motion is relative to it and returns there,
        // not to zero. It is set before the first frame, ahead of any movement.
        motion->transform()->SetPosition({1.0f, 1.0f, 0.0f});
        motion->mode = c.mode;
        motion->amount = 2.0f;
        // For Bob and Sway the duration covers one way: the far point comes after 0.5 s and the
        // start again after 1.0 s.
        motion->duration = 0.5f;
        Step(kWidgetFrame);
        // The frame above already counts for 0.1 s, so 0.4 s remain to reach 0.5 s exactly.
        RunSeconds(0.5f - kWidgetFrame, kWidgetFrame);
        ExpectNear(motion->transform()->position(), Vector3(1.0f, 1.0f, 0.0f) + c.halfway);
        RunSeconds(0.5f, kWidgetFrame);
        ExpectNear(motion->transform()->position(), Vector3(1.0f, 1.0f, 0.0f));
    }
    auto* spin = MakeComponent<IdleMotion>("Spin");
    // The mode is left at its default, which turns the object. Here the duration is a whole turn,
    // so half of it gives 360 x 0.5 = 180 degrees.
    spin->duration = 1.0f;
    Step(kWidgetFrame);
    RunSeconds(0.5f - kWidgetFrame, kWidgetFrame);
    EXPECT_NEAR(spin->transform()->eulerAngles().z, 180.0f, 0.01f);
}

TEST_F(SkeletonWidgetsTest, AHerosMarkerStaysUntilItsLastPointIsSpent) {
    platform::GameObject* heroObject = MakeObject("Hero1");
    heroObject->SetTag(std::string(core::Tags::hero));
    auto* hero = heroObject->AddComponent<StandInHero>();
    hero->stats.points = 2;
    platform::GameObject* marker = MakeObject("PointsMarker", heroObject);
    marker->AddComponent<HeroObjectCleaner>();
    Step(kWidgetFrame);
    // The reference tests false once the object is destroyed, which a plain pointer could not
    // tell.
    const platform::Ref<platform::GameObject> kept(marker);
    // With points left, neither opening the team view nor a change of statistics may remove the
    // marker, and the last single point still counts.
    for (const int left : {2, 1}) {
        hero->stats.points = left;
        core::EventHub::RaiseTeamViewToggled(true);
        core::EventHub::RaiseHeroStatsChanged(hero);
        Step(kWidgetFrame);
        EXPECT_TRUE(kept) << left;
    }
    hero->stats.points = 0;
    // Having no points is not enough by itself: the toggle with false keeps the marker, and the
    // one with true removes it.
    core::EventHub::RaiseTeamViewToggled(false);
    Step(kWidgetFrame);
    EXPECT_TRUE(kept);
    core::EventHub::RaiseTeamViewToggled(true);
    // A frame runs between the event and the check, so the removal has time to take effect.
    Step(kWidgetFrame);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace fern::ui
