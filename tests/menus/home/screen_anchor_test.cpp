/*
 * Checks where ScreenAnchor puts an object for each anchor number, when its component places it
 * again, and which screen shapes make ScreenScaler shrink a panel. Resize changes the screen and
 * the camera together, so tests that read positions after a size change go through it. The scaler
 * test sets the screen alone, because it reads a scale and no position.
 */
#include "menus/home/screen_anchor.h"

#include <gtest/gtest.h>

#include "platform/base/application.h"
#include "platform/render/camera.h"
#include "tests/support/engine_fixture.h"
#include "widgets/screen_scaler.h"

namespace fern::ui {
namespace {

using platform::Vector2;
using platform::Vector3;

// A camera whose world unit is a pixel, so world positions read as screen points.
class ScreenAnchorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Screen::SetSize(640, 1136);
        platform::GameObject* object = MakeObject("Main Camera");
        object->SetTag(std::string(platform::kMainCameraTag));
        camera = object->AddComponent<platform::Camera>();
        camera->orthographic = true;
        // An orthographic size is half the visible height, so 568 shows 1136 units. Centred on
        // (320, 568), the view runs from 0 to 640 and from 0 to 1136.
        camera->orthographicSize = 568.0f;
        object->transform()->SetPosition({320.0f, 568.0f, -10.0f});
    }

    // Camera and screen must change together, or a world unit is no longer a pixel. For 1136 x 640
    // the size becomes 320 and the centre (568, 320).
    void Resize(int width, int height) {
        platform::Screen::SetSize(width, height);
        camera->orthographicSize = static_cast<float>(height) / 2.0f;
        camera->transform()->SetPosition(
            {static_cast<float>(width) / 2.0f, static_cast<float>(height) / 2.0f, -10.0f});
    }

    platform::Camera* camera = nullptr;
};

TEST_F(ScreenAnchorTest, NinePointsWithOffsetsInwardsAndTheOriginOutsideThem) {
    // Anchors count row by row from the top left. At an edge the offset points inwards: right is
    // 640 - 10 = 630, top is 1136 - 20 = 1116. From the middle it goes right and down: 320 + 10 =
    // 330 and 568 - 20 = 548.
    struct Case {
        int anchor;
        Vector2 point;
    };
    // 640 x 1136 with offset (10, 20).
    const Case cases[] = {{0, {10, 1116}}, {1, {330, 1116}}, {2, {630, 1116}},
                          {3, {10, 548}},  {4, {330, 548}},  {5, {630, 548}},
                          {6, {10, 20}},   {7, {330, 20}},   {8, {630, 20}}};
    platform::GameObject* object = MakeObject("Badge");
    object->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchor);
        ScreenAnchor::SetPosition(object->transform(), c.anchor, nullptr, {10.0f, 20.0f});
        EXPECT_FLOAT_EQ(object->transform()->position().x, c.point.x);
        EXPECT_FLOAT_EQ(object->transform()->position().y, c.point.y);
        EXPECT_FLOAT_EQ(object->transform()->position().z, 5.0f) << "it keeps its depth";
    }
    // A number outside 0 to 8 sends the object to the origin, and here even the depth of 5 is
    // lost.
    for (int outside : {9, -1}) {
        ScreenAnchor::SetPosition(object->transform(), outside, nullptr, {10.0f, 20.0f});
        EXPECT_EQ(object->transform()->position(), Vector3::zero());
    }
    // 641 / 2 is 320 in whole numbers, where a float division would give 320.5.
    Resize(641, 1136);
    ScreenAnchor::SetPosition(object->transform(), ScreenAnchor::Center, nullptr, {0.0f, 0.0f});
    EXPECT_FLOAT_EQ(object->transform()->position().x, 320.0f) << "the odd width's half is truncated";
}

TEST_F(ScreenAnchorTest, AScreenChangeReplacesTheObjectOnceInTheFirstFrameWithTheNewSize) {
    auto* anchor = MakeComponent<ScreenAnchor>("Badge");
    anchor->anchor = ScreenAnchor::BottomRight;
    anchor->offset = {10.0f, 20.0f};
    // With scaling off the offset counts in plain pixels, which gives 640 - 10 = 630 below.
    anchor->scaleOffset = false;
    Step();
    EXPECT_FLOAT_EQ(anchor->transform()->position().x, 630.0f);
    // Moved away by hand, so that a renewed placement in the next frame would be seen.
    anchor->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(anchor->transform()->position().x, 1.0f) << "the same screen places nothing";
    Resize(1136, 640);
    Step();
    EXPECT_FLOAT_EQ(anchor->transform()->position().x, 1126.0f);
    EXPECT_FLOAT_EQ(anchor->transform()->position().y, 20.0f);
    anchor->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(anchor->transform()->position().x, 1.0f);
}

TEST_F(ScreenAnchorTest, FourByThreeIsJudgedInWholeNumbers) {
    struct Case {
        int width;
        int height;
        bool tablet;
    };
    // The ratio need not be exactly 4:3, but the margin is narrow: 1027 / 770 is about 1.3338 and
    // still a tablet, 2048 / 1535 is about 1.3342 and not. Cut to three decimals they are 1.333
    // and 1.334.
    const Case cases[] = {{1024, 768, true},   {2048, 1536, true}, {1027, 770, true},
                          {2048, 1535, false}, {1136, 640, false}, {2208, 1242, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        platform::Screen::SetSize(c.width, c.height);
        auto* scaler = MakeComponent<ScreenScaler>("Panel");
        Step();
        EXPECT_FLOAT_EQ(scaler->transform()->localScale().x, c.tablet ? 0.85f : 1.0f);
    }
}

}  // namespace
}  // namespace fern::ui
