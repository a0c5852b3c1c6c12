/*
 * Tests how a camera maps between screen, viewport and world, and how cameras are picked and
 * ordered. The expected points depend on the screen size, which the fixture fixes before a camera
 * is made, and on the camera's own placement. In a screen or viewport point, z is the distance in
 * front of the camera and not a world coordinate.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/application.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

class CameraTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1136, 640);
    }

    // Cameras are tagged as main unless told otherwise. Creation order matters to the tests of
    // main and allCameras.
    Camera* MakeCamera(std::string name, Vector3 position, bool tagged = true) {
        GameObject* object = MakeObject(std::move(name));
        if (tagged) object->SetTag(std::string(kMainCameraTag));
        object->transform()->SetPosition(position);
        return object->AddComponent<Camera>();
    }
};

void ExpectNearVector(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The orthographic size is half the view's height, and the width follows from the aspect: 5 *
// 1.775 = 8.875 to either side. The top right corner is thus (2 + 8.875, 1 + 5).
TEST_F(CameraTest, OrthographicViewSpansTheSizeAndTheScreenAspect) {
    Camera* camera = MakeCamera("camera", {2.0f, 1.0f, -10.0f});
    camera->orthographicSize = 5.0f;
    const float halfWidth = 5.0f * 1136.0f / 640.0f;

    EXPECT_FLOAT_EQ(camera->aspect(), 1.775f);
    ExpectNearVector(camera->ScreenToWorldPoint({568.0f, 320.0f, 10.0f}), {2.0f, 1.0f, 0.0f}, 1e-5f);
    ExpectNearVector(camera->ScreenToWorldPoint({1136.0f, 640.0f, 0.0f}), {2.0f + halfWidth, 6.0f, -10.0f},
                     1e-4f);
    ExpectNearVector(camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}), {2.0f - halfWidth, -4.0f, -10.0f},
                     1e-4f);
    ExpectNearVector(camera->ViewportToWorldPoint({0.0f, 0.5f, 0.0f}), {2.0f - halfWidth, 1.0f, -10.0f},
                     1e-4f);
    // World y = 6 is the top edge, so viewport y is 1, and z is the distance from the camera: 3 -
    // (-10) = 13.
    ExpectNearVector(camera->WorldToViewportPoint({2.0f, 6.0f, 3.0f}), {0.5f, 1.0f, 13.0f}, 1e-5f);

    // The aspect is read anew after a resize: at 4:3 the half width becomes about 6.67, while the
    // height stays.
    Screen::SetSize(1024, 768);
    ExpectNearVector(camera->ScreenToWorldPoint({1024.0f, 384.0f, 0.0f}),
                     {2.0f + 5.0f * 4.0f / 3.0f, 1.0f, -10.0f}, 1e-4f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 eulerAngles;
        Vector3 screen;
    };
    // Perspective cases need a depth above zero: at zero the whole screen falls onto the camera's
    // position, and the way back is lost.
    const Case cases[] = {
        {"orthographic", true, {0.0f, 0.0f, 0.0f}, {100.0f, 600.0f, 10.0f}},
        {"orthographic turned about z", true, {0.0f, 0.0f, 30.0f}, {1000.0f, 20.0f, 3.0f}},
        {"orthographic on the camera plane", true, {0.0f, 0.0f, 0.0f}, {17.0f, 33.0f, 0.0f}},
        {"perspective", false, {0.0f, 0.0f, 0.0f}, {900.0f, 100.0f, 25.0f}},
        {"perspective tilted", false, {10.0f, 20.0f, 0.0f}, {300.0f, 500.0f, 8.0f}},
    };
    Camera* camera = MakeCamera("camera", {-3.0f, 4.0f, -10.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One camera serves all cases, so projection and angles are both set each time and nothing
        // carries over.
        camera->orthographic = c.orthographic;
        camera->transform()->SetEulerAngles(c.eulerAngles);
        const Vector3 world = camera->ScreenToWorldPoint(c.screen);
        ExpectNearVector(camera->WorldToScreenPoint(world), c.screen, 1e-2f);
        ExpectNearVector(camera->ViewportToScreenPoint(camera->ScreenToViewportPoint(c.screen)), c.screen,
                         1e-3f);
    }
}

TEST_F(CameraTest, PerspectiveViewWidensWithDistance) {
    Camera* camera = MakeCamera("camera", {0.0f, 0.0f, -10.0f});
    camera->orthographic = false;
    // At 90 degrees the half height equals the distance, as tan 45 is 1: the top edge is 10 up at
    // depth 10 and 5 up at depth 5.
    camera->fieldOfView = 90.0f;
    ExpectNearVector(camera->ScreenToWorldPoint({568.0f, 640.0f, 10.0f}), {0.0f, 10.0f, 0.0f}, 1e-4f);
    ExpectNearVector(camera->ScreenToWorldPoint({568.0f, 640.0f, 5.0f}), {0.0f, 5.0f, -5.0f}, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    MakeCamera("untagged", {}, false);
    EXPECT_EQ(Camera::main(), nullptr);

    Camera* disabled = MakeCamera("disabled", {});
    disabled->SetEnabled(false);
    Camera* first = MakeCamera("first", {});
    Camera* second = MakeCamera("second", {});
    EXPECT_EQ(Camera::main(), first);

    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    // It was made before the others, so it takes over as soon as it is enabled: scene order
    // decides, not the order of enabling.
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::main(), disabled);
}

TEST_F(CameraTest, AllCamerasComeByDepth) {
    Camera* ui = MakeCamera("ui", {}, false);
    ui->depth = 2.0f;
    Camera* world = MakeCamera("world", {});
    world->depth = -1.0f;
    Camera* overlay = MakeCamera("overlay", {}, false);
    overlay->depth = 2.0f;
    MakeCamera("off", {}, false)->SetEnabled(false);
    // Lower depths come first, and equal ones keep scene order, so ui precedes overlay. No tag is
    // needed, but a disabled camera is left out.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{world, ui, overlay}));
}

}  // namespace
}  // namespace fern::platform
