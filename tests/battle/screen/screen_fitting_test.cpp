/*
 * Runs the screen-fitting components against a range of device sizes and checks the scales, camera
 * sizes, backdrops and canvas rectangle they produce. The usual order is to set the simulated
 * screen size, create the component and run a frame, after which the result is read from the
 * camera or transform. The resize tests change the size once the component is already running.
 * Expected values are mostly written as the division they come from, so the reference size or
 * aspect can be read off the case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/screen/scale_to_screen.h"
#include "battle/screen/screen_adapt_ortho.h"
#include "battle/screen/screen_adapt_rect.h"
#include "battle/screen/screen_fit_camera.h"
#include "battle/screen/screen_scale.h"
#include "core/game_state.h"
#include "platform/base/application.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "tests/support/engine_fixture.h"

namespace fern::battle {
namespace {

using platform::Screen;
using platform::Vector2;

// The fourByThree flag is the expected answer, entered by hand and not computed from width and
// height, so the test does not repeat the calculation it checks.
struct Device {
    const char* name;
    int width;
    int height;
    bool fourByThree;
};

// The iPhone sizes from 3:2 to 16:9, the iPads, and the runner's Android phone.
constexpr Device kDevices[] = {
    {"iPhone 4 (3:2)", 960, 640, false},     {"iPhone 5 (16:9)", 1136, 640, false},
    {"iPhone 6 (16:9)", 1334, 750, false},   {"iPad (4:3)", 1024, 768, true},
    {"iPad retina (4:3)", 2048, 1536, true}, {"Android 1080p (16:9)", 1920, 1080, false},
};

using ScreenFittingTest = test::EngineTest;

TEST_F(ScreenFittingTest, ScaleIsTheScreenAgainstTheReference) {
    struct Case {
        int width;
        int height;
        Vector2 scale;
        Vector2 aspect;
    };
    // The scales follow from a 1600 by 1200 reference: 1136 / 1600 = 0.71 and 640 / 1200 = 0.5333.
    // The aspect is the size divided by its greatest common divisor, so 1136x640 over 16 gives
    // 71:40. A 0x0 screen must give zeros for both.
    const Case cases[] = {
        {2048, 1536, {1.28f, 1.28f}, {4.0f, 3.0f}},        {1136, 640, {0.71f, 0.5333333f}, {71.0f, 40.0f}},
        {1334, 750, {0.83375f, 0.625f}, {667.0f, 375.0f}}, {1920, 1080, {1.2f, 0.9f}, {16.0f, 9.0f}},
        {960, 640, {0.6f, 0.5333333f}, {3.0f, 2.0f}},      {0, 0, {0.0f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        const Vector2 scale = ScreenScale::Get();
        EXPECT_FLOAT_EQ(scale.x, c.scale.x);
        EXPECT_FLOAT_EQ(scale.y, c.scale.y);
        EXPECT_EQ(ScreenScale::AspectRatio(c.width, c.height), c.aspect);
    }
}

TEST_F(ScreenFittingTest, WatcherCallsTheChangeCallbackOncePerNewSize) {
    int calls = 0;
    ScreenScale::ScreenSizeChanged = [&calls] { ++calls; };
    MakeComponent<ScreenScale>("Scale");
    // The size the watcher starts with must not count as a change, hence no call after three
    // frames. After the resize three frames run again, and only one of them may call.
    RunFrames(3);
    EXPECT_EQ(calls, 0);
    Screen::SetSize(2048, 1536);
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ScreenScale::watchedScreenSize, (Vector2{2048.0f, 1536.0f}));
}

class ScreenFitCameraTest : public test::EngineTest {
protected:
    // Adds the camera before the fitter on the same object. Each call also points camera_ at the
    // new camera, so a loop over cases checks the latest one and not its predecessors.
    ScreenFitCamera* MakeFitter(int mode) {
        platform::GameObject* object = MakeObject("Camera");
        camera_ = object->AddComponent<platform::Camera>();
        auto* fitter = object->AddComponent<ScreenFitCamera>();
        fitter->aspectMode = mode;
        return fitter;
    }

    platform::Camera* camera_ = nullptr;
};

TEST_F(ScreenFitCameraTest, KeepsTheReferenceWidthOrHeightByMode) {
    struct Case {
        int mode;
        int width;
        int height;
        float size;
    };
    // Mode 0 keeps the width of a 4:3 view of size 5: at 1136x640 the aspect is 1.775, so the size
    // drops to 3.7559, and 3.7559 * 1.775 is again 5 * 4 / 3 = 6.667. Mode 3 does the same against
    // 9:16, giving about 1.585. Modes 1 and 2 expect 5 in their cases.
    const Case cases[] = {
        {0, 1136, 640, 5.0f / (1.775f / (4.0f / 3.0f))},
        {0, 2048, 1536, 5.0f},
        {0, 1920, 1080, 5.0f / ((1920.0f / 1080.0f) / (4.0f / 3.0f))},
        {3, 1136, 640, 5.0f / ((1136.0f / 640.0f) / (9.0f / 16.0f))},
        {1, 1136, 640, 5.0f},
        {1, 2048, 1536, 5.0f},
        {2, 1920, 1080, 5.0f},
        {4, 1136, 640, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " on " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        Screen::SetSize(c.width, c.height);
        MakeFitter(c.mode);
        Step();
        EXPECT_FLOAT_EQ(camera_->orthographicSize, c.size);
    }
    // Ties the formula of the first case to the rounded number that the resize test below uses.
    EXPECT_NEAR(5.0f / (1.775f / (4.0f / 3.0f)), 3.7559f, 1e-4f);
}

TEST_F(ScreenFitCameraTest, FollowsAResizeOnTheNextFrame) {
    Screen::SetSize(2048, 1536);
    MakeFitter(0);
    Step();
    ASSERT_FLOAT_EQ(camera_->orthographicSize, 5.0f);
    Screen::SetSize(1136, 640);
    Step();
    EXPECT_NEAR(camera_->orthographicSize, 3.7559f, 1e-4f);
}

TEST_F(ScreenFitCameraTest, ScreenWithoutHeightKeepsTheSizeAndSaysSo) {
    Screen::SetSize(0, 0);
    ScreenFitCamera* fitter = MakeFitter(0);
    fitter->onlyOnResize = false;
    // Differs from the 5 that fitting yields elsewhere, so any write to the size would show. The
    // message must appear once, not once for each of the five frames.
    camera_->orthographicSize = 4.0f;
    RunFrames(5);
    EXPECT_EQ(camera_->orthographicSize, 4.0f);
    EXPECT_EQ(log().Count("has no usable aspect"), 1);
}

TEST_F(ScreenFittingTest, FourByThreeScreensGetTheWiderCameraAndTheLargerBackdrop) {
    // Cavern has to match the second name in the backdrops list below, as the checks expect only
    // index 1 to be active.
    core::GameState::currentStage->backdrop = core::StageBackdrop::Cavern;
    for (const Device& device : kDevices) {
        SCOPED_TRACE(device.name);
        Screen::SetSize(device.width, device.height);
        // Each device gets a new camera and stage, so no size or scale carries over from the
        // device before.
        platform::GameObject* cameraObject = MakeObject("Camera");
        auto* camera = cameraObject->AddComponent<platform::Camera>();
        cameraObject->AddComponent<ScreenAdaptOrtho>();
        auto* stage = MakeComponent<ScaleToScreen>("Backdrops");
        for (const char* name : {"Meadow", "Cavern", "Castle"})
            stage->backdrops.emplace_back(MakeObject(name, stage->gameObject()));
        Step();
        // There is no step in between: the 3:2 phone, at 1.5 the nearest to 4:3, still expects the
        // same 5 as the 16:9 ones.
        EXPECT_EQ(camera->orthographicSize, device.fourByThree ? 11.5f : 5.0f);
        const float scale = device.fourByThree ? 1.2f : 1.0f;
        EXPECT_EQ(stage->transform()->localScale(), (platform::Vector3{scale, scale, scale}));
        EXPECT_FALSE(stage->backdrops[0]->activeSelf());
        EXPECT_TRUE(stage->backdrops[1]->activeSelf());
        EXPECT_FALSE(stage->backdrops[2]->activeSelf());
    }
}

TEST_F(ScreenFittingTest, CanvasRectTakesTheScreenAspectAtItsHeight) {
    Screen::SetSize(1136, 640);
    // The object is created with a RectTransform because the static_cast below relies on that type
    // without checking it.
    platform::GameObject* object =
        platform::GameObject::Create("Panel", std::make_unique<platform::RectTransform>());
    auto* rect = static_cast<platform::RectTransform*>(object->transform());
    rect->SetSizeDelta({800.0f, 600.0f});
    object->AddComponent<ScreenAdaptRect>();
    Step();
    // The starting width of 800 is replaced by 1.775 * 600 = 1065, while the height stays as it
    // was.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 1136.0f / 640.0f * 600.0f);
    EXPECT_EQ(rect->sizeDelta().y, 600.0f);
}

}  // namespace
}  // namespace fern::battle
