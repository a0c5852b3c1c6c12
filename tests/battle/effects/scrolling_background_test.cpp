/*
 * Builds rows of touching sprites in front of a narrow camera and steps them to check that the row
 * scrolls, wraps without a gap and stops or turns with a slider. MakeRow lays out the sprites and
 * end markers, the first step fills the background's tiles and edges, and SortedXs then gives the
 * positions to compare. A second fixture registers a scene builder, loads that scene and checks
 * behaviour that depends on the scene's name: depth and scale by height, and which of several
 * objects is shown.
 */
#include "battle/effects/scrolling_background.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "battle/effects/scroll_speed_slider.h"
#include "battle/screen/scene_object_switch.h"
#include "battle/units/depth_by_y.h"
#include "core/keys.h"
#include "platform/canvas/slider.h"
#include "platform/objects/scene_manager.h"
#include "platform/render/camera.h"
#include "platform/sprite/sprite_renderer.h"
#include "tests/support/engine_fixture.h"

namespace fern::battle {
namespace {

using platform::Vector3;

constexpr float kScrollFrame = 0.0625f;
constexpr float kWidth = 4.0f;

class ScrollingBackgroundTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::GameObject* cameraObject = MakeObject("Main Camera");
        cameraObject->SetTag(std::string(platform::kMainCameraTag));
        camera_ = cameraObject->AddComponent<platform::Camera>();
        // A view 1 unit high and 1.775 wide each way on the 1136 x 640 phone: narrower than the row.
        camera_->orthographicSize = 1.0f;
        camera_->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    }

    // A row of `count` sprites of width 4 touching each other, centred on x = 0, with markers at its ends.
    ScrollingBackground* MakeRow(int count, int mode = 0) {
        auto* background = MakeComponent<ScrollingBackground>("Background");
        background->boundsMode = mode;
        background->speed = 0.5f;
        // Centre of the leftmost sprite. Three sprites give -4 * 2 * 0.5 = -4, so they stand at
        // -4, 0 and 4 and the markers at -6 and 6; a single sprite stands at 0 with markers at -2
        // and 2.
        const float first = -kWidth * static_cast<float>(count - 1) * 0.5f;
        for (int i = 0; i < count; ++i) {
            auto* renderer = MakeObject("Tile" + std::to_string(i))->AddComponent<platform::SpriteRenderer>();
            renderer->SetSprite(std::make_shared<platform::Sprite>(platform::Sprite{"hill", {kWidth, 2.0f}}));
            renderer->transform()->SetPosition({first + kWidth * static_cast<float>(i), 1.0f, 5.0f});
            background->renderers.emplace_back(renderer);
        }
        platform::GameObject* left = MakeObject("Left");
        left->transform()->SetPosition({first - kWidth * 0.5f, 1.0f, 5.0f});
        platform::GameObject* right = MakeObject("Right");
        right->transform()->SetPosition({-first + kWidth * 0.5f, 1.0f, 5.0f});
        background->leftMarker = left->transform();
        background->rightMarker = right->transform();
        return background;
    }

    // Wrapping changes which renderer is leftmost, so the positions are sorted before neighbours
    // are compared. The result no longer tells which renderer is where.
    static std::vector<float> SortedXs(const ScrollingBackground& background) {
        std::vector<float> xs;
        for (const auto& renderer : background.renderers)
            xs.push_back(renderer->transform()->position().x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }

    platform::Camera* camera_ = nullptr;
};

TEST_F(ScrollingBackgroundTest, ChainWrapsWithoutAGapOverManyFramesBothWays) {
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse ? "toward -x" : "toward +x");
        ScrollingBackground* background = MakeRow(3);
        background->reverse = reverse;
        Step(kScrollFrame);
        // The tiles are read only after a step has run. Three of them means that the row was
        // accepted for wrapping, unlike the rows in the too-few test, whose list stays empty.
        ASSERT_EQ(background->tiles.size(), 3u);
        int wraps = 0;
        std::vector<float> before = SortedXs(*background);
        for (int frame = 0; frame < 2000; ++frame) {
            Step(kScrollFrame);
            const std::vector<float> xs = SortedXs(*background);
            for (std::size_t i = 1; i < xs.size(); ++i)
                ASSERT_NEAR(xs[i] - xs[i - 1], kWidth, 1e-3f) << "frame " << frame;
            // The outer sides of the row, half a width beyond the outer centres, must enclose the
            // view in every frame, or a bare strip would show.
            ASSERT_LE(xs.front() - kWidth * 0.5f, background->leftEdge.x) << "frame " << frame;
            ASSERT_GE(xs.back() + kWidth * 0.5f, background->rightEdge.x) << "frame " << frame;
            // An ordinary frame moves the front by 0.5 * 0.0625 = 0.03125, while a wrap shifts it
            // by nearly a whole width of 4. A threshold of 1 tells the two apart in both
            // directions.
            if (std::fabs(xs.front() - before.front()) > 1.0f) ++wraps;
            before = xs;
        }
        // 2000 frames cover 62.5 units, about 15 widths of 4, so more than 10 wraps must have been
        // seen. Without this count the gap checks could pass on a row that never wrapped.
        EXPECT_GT(wraps, 10);
        EXPECT_EQ(background->motion, reverse ? 2 : 1);
        // The row of this direction is removed before the next one is built. The loop still reads
        // the background's renderer list, so it has to come before the step.
        platform::Destroy(background->gameObject());
        for (const auto& renderer : background->renderers)
            platform::Destroy(renderer->gameObject());
        Step(kScrollFrame);
    }
}

TEST_F(ScrollingBackgroundTest, RightmostSpritePassingTheRightEdgeJoinsLeftOfTheFirst) {
    ScrollingBackground* background = MakeRow(3);
    Step(kScrollFrame);
    // Read after the step, so it already contains the same frame's movement: -4 + 0.03125 =
    // -3.96875, which puts the wrapped sprite at -7.96875.
    const float first = background->renderers[0]->transform()->position().x;
    // Its left seam at x = 2 is already beyond the view's right edge (1.775): it wraps at once.
    EXPECT_FLOAT_EQ(background->renderers[2]->transform()->position().x, first - kWidth);
    EXPECT_EQ(background->renderers[2]->transform()->position().y, 1.0f);
    EXPECT_EQ(background->renderers[2]->transform()->position().z, 5.0f);
}

TEST_F(ScrollingBackgroundTest, TooFewOrEmptySpritesMoveButNeverWrapAndSaySo) {
    struct Case {
        const char* name;
        int count;
        bool emptySprite;
        const char* message;
    };
    const Case cases[] = {
        {"one sprite", 1, false, "needs two sprites"},
        {"zero-size sprite", 3, true, "has no width"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a message logged by the case before cannot satisfy this
        // one.
        log().Clear();
        ScrollingBackground* background = MakeRow(c.count);
        if (c.emptySprite)
            background->renderers[1]->GetComponent<platform::SpriteRenderer>()->SetSprite(
                std::make_shared<platform::Sprite>(platform::Sprite{"none", {0.0f, 0.0f}}));
        const float start = background->renderers[0]->transform()->position().x;
        RunFrames(200, kScrollFrame);
        EXPECT_TRUE(background->tiles.empty());
        // The sprite has only drifted: 200 * 0.5 * 0.0625 = 6.25 units from its start. A wrap
        // would have taken a multiple of the width off that.
        EXPECT_FLOAT_EQ(background->renderers[0]->transform()->position().x,
                        start + 200 * 0.5f * kScrollFrame);
        EXPECT_TRUE(log().Contains(c.message));
        EXPECT_TRUE(std::isfinite(background->renderers[0]->transform()->position().x));
        platform::Destroy(background->gameObject());
        Step(kScrollFrame);
    }
}

TEST_F(ScrollingBackgroundTest, MarkerModeSendsASpriteBackToTheOtherMarker) {
    ScrollingBackground* background = MakeRow(1, 1);
    background->speed = 4.0f;
    Step(kScrollFrame);
    EXPECT_EQ(background->leftEdge.x, -2.0f);
    EXPECT_EQ(background->rightEdge.x, 2.0f);
    // 0.25 a frame from 0: at 2 after eight frames, past it in the ninth and so back at -2.
    RunFrames(7, kScrollFrame);
    EXPECT_EQ(background->renderers[0]->transform()->position().x, 2.0f);
    Step(kScrollFrame);
    EXPECT_EQ(background->renderers[0]->transform()->position().x, -2.0f);
}

TEST_F(ScrollingBackgroundTest, SliderDrivesEveryBackgroundAndZeroStopsThem) {
    ScrollingBackground* background = MakeRow(3);
    auto* slider = MakeComponent<platform::Slider>("Speed");
    slider->SetMinValue(-2.0f);
    slider->SetMaxValue(2.0f);
    slider->SetValue(0.0f);
    auto* driver = MakeComponent<ScrollSpeedSlider>("Driver");
    driver->slider = slider;
    // The slider's zero gets two frames to reach the background before the reference positions are
    // taken, so movement in those frames does not count.
    RunFrames(2, kScrollFrame);
    const std::vector<float> still = SortedXs(*background);
    RunFrames(50, kScrollFrame);
    EXPECT_EQ(SortedXs(*background), still);
    EXPECT_EQ(background->motion, 0);
    slider->SetValue(1.0f);
    RunFrames(3, kScrollFrame);
    // The driver hands the slider's value on with its sign turned: 1 becomes a factor of -1, and a
    // row that is not reversed then moves toward -x (motion 2).
    EXPECT_EQ(background->speedFactor, -1.0f);
    EXPECT_EQ(background->motion, 2);
}

class SceneLookTest : public test::EngineTest {
protected:
    // The builder must be registered under the name before that scene is loaded. Two frames then
    // run, so callers look at objects that have already been updated.
    void Enter(std::string_view scene, platform::SceneRegistry::Builder build) {
        platform::SceneRegistry::Register(std::string(scene), std::move(build));
        engine().LoadScene(scene);
        Step(kScrollFrame);
        Step(kScrollFrame);
    }
};

TEST_F(SceneLookTest, DepthFollowsHeightAndTheBattleAlsoScales) {
    struct Case {
        std::string_view scene;
        float y;
        float z;
        float scale;
    };
    // The depths fit z = y / 5 - 10: y = -4 gives -10.8 and y = 2 gives -9.6. The home case
    // repeats the first height, so only the scene's name can explain its scale of 1.
    const Case cases[] = {
        {core::Keys::battleSceneName, -4.0f, -10.8f, 1.1f},
        {core::Keys::battleSceneName, 2.0f, -9.6f, 1.05f},
        {core::Keys::homeSceneName, -4.0f, -10.8f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.y));
        // A plain copy for the builder to capture by value, since the registry takes the builder
        // over and the loop's reference does not outlast its iteration.
        const float y = c.y;
        Enter(c.scene, [y] {
            platform::GameObject* unit = platform::GameObject::Create("Unit");
            unit->transform()->SetPosition({3.0f, y, 0.0f});
            unit->AddComponent<DepthByY>();
        });
        platform::GameObject* unit = platform::GameObject::Find("Unit");
        ASSERT_NE(unit, nullptr);
        EXPECT_FLOAT_EQ(unit->transform()->position().z, c.z);
        EXPECT_EQ(unit->transform()->position().x, 3.0f);
        EXPECT_FLOAT_EQ(unit->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(unit->transform()->localScale().z, c.scale);
    }
}

TEST_F(SceneLookTest, SwitchShowsOnlyTheObjectNamedLikeTheScene) {
    Enter(core::Keys::homeSceneName, [] {
        auto* switcher = platform::GameObject::Create("Switch")->AddComponent<SceneObjectSwitch>();
        for (std::string_view name : {core::Keys::battleSceneName, core::Keys::homeSceneName})
            switcher->objects.emplace_back(platform::GameObject::Create(std::string(name)));
    });
    auto* switcher = platform::GameObject::Find("Switch")->GetComponent<SceneObjectSwitch>();
    // The list was filled with the battle object first and the home object second, so in the home
    // scene only index 1 may be active.
    EXPECT_FALSE(switcher->objects[0]->activeSelf());
    EXPECT_TRUE(switcher->objects[1]->activeSelf());
}

}  // namespace
}  // namespace fern::battle
