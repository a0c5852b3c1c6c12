/*
 * Checks that a camera shake fades out and puts the camera back exactly where it stood, also when
 * shakes overlap, and that a defeat moves it over the origin. Shakes are static calls that find
 * the camera by its main-camera tag and run as a tween on its object, so a shake is over when that
 * object has no tween left. A CameraShaker component is needed only where the tests raise events.
 */
#include "battle/effects/camera_shaker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_events.h"
#include "libs/tween_engine.h"
#include "platform/render/camera.h"
#include "tests/support/engine_fixture.h"

namespace fern::battle {
namespace {

using platform::Vector3;

// Dyadic frames: a 0.5 s shake is exactly 8 steps.
constexpr float kFrame = 0.0625f;
// No coordinate is zero, so a camera sent back to the origin cannot pass for one at rest.
const Vector3 kRest{1.0f, 2.0f, -10.0f};

class CameraShakerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::GameObject* object = MakeObject("Main Camera");
        object->SetTag(std::string(platform::kMainCameraTag));
        camera_ = object->AddComponent<platform::Camera>();
        camera_->transform()->SetPosition(kRest);
    }

    Vector3 CameraAt() const { return camera_->transform()->position(); }
    bool Shaking() const { return libs::TweenEngine::CountTweens(camera_->gameObject()) > 0; }

    platform::Camera* camera_ = nullptr;
};

TEST_F(CameraShakerTest, SmallShakeStaysInItsShrinkingBoundAndEndsExactlyAtItsStart) {
    CameraShaker::ShakeSmall();
    bool moved = false;
    for (int frame = 0; frame < 8; ++frame) {
        Step(kFrame);
        SCOPED_TRACE(frame);
        // The bound shrinks in a straight line: the full amount at frame 0, half at frame 4, an
        // eighth at frame 7.
        const float bound = CameraShaker::smallAmount.x * (1.0f - static_cast<float>(frame) / 8.0f);
        const Vector3 at = CameraAt();
        EXPECT_LE(std::fabs(at.x - kRest.x), bound + 1e-6f);
        EXPECT_LE(std::fabs(at.y - kRest.y), bound + 1e-6f);
        EXPECT_EQ(at.z, kRest.z);
        moved = moved || at.x != kRest.x;
    }
    // A shake that never moved the camera would pass every bound above.
    EXPECT_TRUE(moved);
    // The ninth step brings the exact rest position; one more passes before the tween is expected
    // to be gone.
    Step(kFrame);
    EXPECT_EQ(CameraAt(), kRest);
    Step(kFrame);
    EXPECT_FALSE(Shaking());
    EXPECT_EQ(libs::TweenEngine::CountTweens(), 0);
}

TEST_F(CameraShakerTest, SecondDifferentShakeMidwayStillEndsAtTheRestPlace) {
    CameraShaker::ShakeSmall();
    RunFrames(3, kFrame);
    // The second shake starts while the camera is displaced. Had it taken that place as its rest,
    // the camera would end there and not at kRest.
    ASSERT_NE(CameraAt(), kRest);
    CameraShaker::ShakeLarge();
    ASSERT_TRUE(RunUntil([this] { return !Shaking(); }, 100, kFrame));
    EXPECT_EQ(CameraAt(), kRest);
}

TEST_F(CameraShakerTest, SameShakeAgainWhileRunningIsDropped) {
    CameraShaker::ShakeSmall();
    RunFrames(2, kFrame);
    // A different shake may take over, but the same one adds no second tween and leaves the first
    // running to its end.
    CameraShaker::ShakeSmall();
    RunFrames(2, kFrame);
    EXPECT_EQ(libs::TweenEngine::CountTweens(camera_->gameObject()), 1);
    ASSERT_TRUE(RunUntil([this] { return !Shaking(); }, 100, kFrame));
    EXPECT_EQ(CameraAt(), kRest);
}

// At its own depth: on the field's plane the camera would have every collider behind it.
TEST_F(CameraShakerTest, DefeatPutsTheCameraOverTheOriginAtItsDepth) {
    MakeComponent<CameraShaker>("Shaker");
    CameraShaker::ShakeLarge();
    RunFrames(3, kFrame);
    core::GameEvents::RaisePartyDefeated();
    // Checked without another frame, in the middle of a large shake: the move happens while the
    // event is raised.
    EXPECT_EQ(CameraAt(), Vector3(0.0f, 0.0f, kRest.z));
}

TEST_F(CameraShakerTest, EnablingAndDisablingLeavesNoSubscriptionBehind) {
    auto* shaker = MakeComponent<CameraShaker>("Shaker");
    for (int i = 0; i < 3; ++i) {
        shaker->SetEnabled(false);
        shaker->SetEnabled(true);
    }
    // A subscription left behind in any of the three rounds would push the count above 1.
    EXPECT_EQ(core::GameEvents::PartyDefeated.HandlerCount(), 1u);
    EXPECT_EQ(CameraShaker::ShakeToggled.HandlerCount(), 1u);
    CameraShaker::RaiseShakeToggled(true);
    shaker->SetEnabled(false);
    EXPECT_FALSE(core::GameEvents::PartyDefeated.HasHandlers());
    EXPECT_FALSE(CameraShaker::ShakeToggled.HasHandlers());
}

TEST_F(CameraShakerTest, ShakeWithoutAMainCameraIsLoggedAndHarmless) {
    // The camera itself stays; without the tag it no longer counts as the main one.
    camera_->gameObject()->SetTag("Untagged");
    CameraShaker::ShakeSmall();
    EXPECT_TRUE(log().Contains("no main camera"));
    EXPECT_EQ(libs::TweenEngine::CountTweens(), 0);
}

}  // namespace
}  // namespace fern::battle
