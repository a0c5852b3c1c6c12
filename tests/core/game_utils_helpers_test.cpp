/*
 * Covers the helper functions of GameUtils: colour and text conversion, delayed actions, camera
 * and sprite measurements, rectangle layout and searches in the object tree. Most cases are a call
 * with a known input and a result worked out by hand, while the timing tests step the engine frame
 * by frame and count how often an action ran. The fixture fixes the screen at 800 by 600 pixels
 * and its camera shows 8 by 6 world units, so one unit is 100 pixels in all the view calculations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_utils.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/application.h"
#include "platform/canvas/rect_transform.h"
#include "platform/objects/behaviour.h"
#include "platform/render/camera.h"
#include "platform/sprite/sprite_renderer.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

// Adds nothing to Behaviour. Coroutines need a component to run on, and this is the plainest one.
class Host : public platform::Behaviour {};

class GameUtilsHelpersTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Screen::SetSize(800, 600);
    }

    // The main camera tag lets a helper find this camera without being given it. The sprite
    // fitting test depends on that, as it never passes its camera on.
    platform::Camera* MakeCamera(Vector3 position, bool orthographic = true) {
        platform::GameObject* object = MakeObject("Camera");
        object->SetTag(std::string(platform::kMainCameraTag));
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<platform::Camera>();
        camera->orthographic = orthographic;
        // The orthographic size is half the height of the view, so 3 gives 6 units of height, and
        // the 4 to 3 screen makes that 8 units of width.
        camera->orthographicSize = 3.0f;
        return camera;
    }

    platform::RectTransform* MakeWidget(Vector2 size, Vector2 pivot) {
        // The RectTransform is passed in at creation, so the object's transform is known to be of
        // that type and the static_cast below is valid.
        platform::GameObject* object =
            platform::GameObject::Create("Widget", std::make_unique<platform::RectTransform>());
        auto* rect = static_cast<platform::RectTransform*>(object->transform());
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        return rect;
    }
};

// Compares with a small tolerance, since a channel is a byte divided by 255 and rarely an exact
// float.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

TEST_F(GameUtilsHelpersTest, HexTextsAndColoursConvertBothWays) {
    struct Case {
        std::string text;
        Color color;
    };
    // Two digits make one channel, as 80 is 128 of 255, and alpha is 1 unless both of its digits
    // are there. Letter case and anything after the alpha digits don't matter. In the last row the
    // characters that aren't hex digits count as 15: "gg" and "::" give 255, a space and 0 give 15
    // * 16 + 0 = 240, and the single 0 left over is not enough for alpha.
    const Case cases[] = {
        {"#FF8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"#ff800040", {1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f}},
        {"#00000000ignored", {0.0f, 0.0f, 0.0f, 0.0f}},
        {"#gg:: 00", {1.0f, 1.0f, 240.0f / 255.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectColor(GameUtils::HexToColor(c.text), c.color);
    }
    EXPECT_EQ(GameUtils::ColorToHex({1.0f, 128.0f / 255.0f, 0.0f, 1.0f}), "FF8000FF");
    // Channels are held between 0 and 1 first, so 2 becomes FF and -1 becomes 00. The rest is
    // rounded to the nearest byte: 0.5 is 127.5 and gives 80, and 0.25 is 63.75 and gives 40.
    EXPECT_EQ(GameUtils::ColorToHex({2.0f, -1.0f, 0.5f, 0.25f}), "FF008040");
    // ColorToHex writes no leading mark, but HexToColor skips the first character, so "#" has to
    // be put in front before reading the text back.
    const Color round = GameUtils::HexToColor("#" + GameUtils::ColorToHex({0.2f, 0.4f, 0.6f, 0.8f}));
    ExpectColor(round, {51.0f / 255.0f, 102.0f / 255.0f, 153.0f / 255.0f, 204.0f / 255.0f});
    // Anything that isn't a hex digit has the value 15, the same as F, so a result of 15 does not
    // prove that the digit was valid.
    for (const char c : {'g', ':', ' ', 'G', '\0'})
        EXPECT_EQ(GameUtils::HexDigitValue(c), 15) << c;
    EXPECT_EQ(GameUtils::HexDigitValue('a'), 10);
    EXPECT_EQ(GameUtils::HexDigitValue('F'), 15);
    EXPECT_EQ(GameUtils::HexDigitValue('7'), 7);
}

TEST_F(GameUtilsHelpersTest, ShortHexTextsGiveASafeColourAndAWarning) {
    // Without six colour digits the result is white, and each such call logs a warning.
    ExpectColor(GameUtils::HexToColor(""), Color::white());
    ExpectColor(GameUtils::HexToColor("#12"), Color::white());
    EXPECT_EQ(log().Count("GameUtils.HexToColor needs"), 2) << log().Text();
    // Here all three colours are complete and alpha has one digit of two. The colours are kept,
    // alpha stays at 1 and the warning is still logged.
    ExpectColor(GameUtils::HexToColor("#0000001"), Color::black());
    EXPECT_EQ(log().Count("GameUtils.HexToColor needs"), 3);
    // Each call returns a colour with one channel replaced and the others kept, so calls can be
    // nested. In the second case alpha stays 0 from the clear colour.
    ExpectColor(GameUtils::WithAlpha(GameUtils::WithRed(Color::black(), 0.5f), 0.25f),
                {0.5f, 0.0f, 0.0f, 0.25f});
    ExpectColor(GameUtils::WithBlue(GameUtils::WithGreen(Color::clear(), 1.0f), 1.0f),
                {0.0f, 1.0f, 1.0f, 0.0f});
}

TEST_F(GameUtilsHelpersTest, TextOperationsFollowTheirRules) {
    // Matches may overlap: "aa" is found in "aaa" at 0 and at 1. An empty pattern matches at each
    // position including the end, so "abc" gives 4.
    EXPECT_EQ(GameUtils::CountOccurrences("aaa", "aa"), 2);
    EXPECT_EQ(GameUtils::CountOccurrences("abc", ""), 4);
    EXPECT_EQ(GameUtils::CountOccurrences("abc", "x"), 0);
    struct Nth {
        std::string text;
        int n;
        int index;
    };
    // Counting starts at 1, so 0 finds nothing. Asking "a,b" for the second comma gives 3, the
    // length of the text, as if the end closed the last part. A text with no comma gives -1.
    for (const Nth& c :
         {Nth{"a,b,c", 2, 3}, Nth{"a,b", 2, 3}, Nth{"a", 2, -1}, Nth{"a,b", 0, -1}, Nth{"a,b", 1, 1}}) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.n));
        EXPECT_EQ(GameUtils::IndexOfNth(c.text, ",", c.n), c.index);
    }
    // A closing bracket with no partner is dropped as well, and so is an opening one at the end of
    // the text, as the next line shows.
    EXPECT_EQ(GameUtils::StripTags("a<b>c>d"), "acd");
    EXPECT_EQ(GameUtils::StripTags("<i>x</i> y<"), "x y");
    // Two separators in a row produce an empty piece, so positions in the result stay in step with
    // the text. An empty text gives one empty piece, not an empty list.
    EXPECT_EQ(GameUtils::SplitBy("a--b----c", "--"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(GameUtils::SplitBy("", ","), (std::vector<std::string>{""}));
    // Both a backslash followed by the letter n and the control character 3 become a real line
    // break.
    EXPECT_EQ(GameUtils::NormalizeLineBreaks("one\\ntwo\x03three"), "one\ntwo\nthree");
    // Bracketed colour marks and the closing [-] are removed, but [12] is too short to be a colour
    // and stays.
    EXPECT_EQ(GameUtils::RemovePattern("[ff8800]Gold[-] x[12]"), "Gold x[12]");
    EXPECT_TRUE(GameUtils::Contains("Hello", "ELL", GameUtils::Comparison::OrdinalIgnoreCase));
    EXPECT_FALSE(GameUtils::Contains("Hello", "ELL", GameUtils::Comparison::Ordinal));
    EXPECT_TRUE(GameUtils::Contains("Hello", "", GameUtils::Comparison::Ordinal));
}

TEST_F(GameUtilsHelpersTest, PathsAndAnglesConvert) {
    // The expected paths below use forward slashes, which holds on Unix-like systems alone, so the
    // test stops here on others.
    ASSERT_TRUE(GameUtils::IsUnixLike());
    EXPECT_EQ(GameUtils::ToPlatformPath("a\\b/c"), "a/b/c");
    // Runs of separators shrink to one, whichever way they lean.
    EXPECT_EQ(GameUtils::ToForwardPath("a\\\\b//c\\d"), "a/b/c/d");
    EXPECT_EQ(GameUtils::RadToDeg(1.0f), 57.29578f);
    EXPECT_EQ(GameUtils::RadiansToDegrees(2.0f), 2.0f * 57.29578f);
    EXPECT_EQ(GameUtils::Cos(0.0f), 1.0f);
    EXPECT_EQ(GameUtils::Sin(0.0f), 0.0f);
    EXPECT_NEAR(GameUtils::Tan(0.7853982f), 1.0f, 1e-6f);
}

TEST_F(GameUtilsHelpersTest, RunAfterSecondsWaitsScaledTimeAndHoldsWhilePaused) {
    Host* host = MakeComponent<Host>("Host");
    int runs = 0;
    GameUtils::CoroutineHost handle = GameUtils::RunAfterSeconds(
        host, [&] { ++runs; }, 1.0f);
    // Three frames count 0.75 of the 1.0 second. The ten paused frames add nothing, although 2.5
    // seconds pass in them.
    RunFrames(3, 0.25f);
    handle.Pause();
    RunFrames(10, 0.25f);
    EXPECT_EQ(runs, 0);
    handle.Resume();
    // The first frame after the pause brings the count to 1.0, and the action runs in the frame
    // after that.
    RunFrames(1, 0.25f);
    EXPECT_EQ(runs, 0);
    RunFrames(1, 0.25f);
    EXPECT_EQ(runs, 1);
    RunFrames(5, 0.25f);
    EXPECT_EQ(runs, 1);
    // With no delay the action runs inside the call itself, before any frame has passed.
    GameUtils::RunAfterSeconds(
        host, [&] { ++runs; }, 0.0f);
    EXPECT_EQ(runs, 2);
}

TEST_F(GameUtilsHelpersTest, RunAfterFramesCountsFramesAndZeroRunsAtOnce) {
    Host* host = MakeComponent<Host>("Host");
    int runs = 0;
    GameUtils::RunAfterFrames(host, 0, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    // Two frames are not enough and the third runs the action.
    GameUtils::RunAfterFrames(host, 3, [&] { ++runs; });
    RunFrames(2);
    EXPECT_EQ(runs, 1);
    RunFrames(1);
    EXPECT_EQ(runs, 2);
    // The starting step has counted one frame before the caller can pause.
    GameUtils::CoroutineHost paused = GameUtils::RunAfterFrames(host, 3, [&] { ++runs; });
    paused.Pause();
    // Far more than three frames pass, but none is counted while paused. After resuming, the
    // action is again due in the third frame, as in the run without a pause.
    RunFrames(20);
    EXPECT_EQ(runs, 2);
    paused.Resume();
    RunFrames(2);
    EXPECT_EQ(runs, 2);
    RunFrames(1);
    EXPECT_EQ(runs, 3);
}

TEST_F(GameUtilsHelpersTest, ACancelledRunNeverRunsItsActionEvenInItsLastFrame) {
    Host* host = MakeComponent<Host>("Host");
    int runs = 0;
    // Three waits: two that would end within a frame or so and are cancelled before it, and a long
    // one cancelled after it has already been running.
    GameUtils::CoroutineHost seconds = GameUtils::RunAfterSeconds(
        host, [&] { ++runs; }, 0.25f);
    GameUtils::CoroutineHost frames = GameUtils::RunAfterFrames(host, 1, [&] { ++runs; });
    GameUtils::CoroutineHost early = GameUtils::RunAfterSeconds(
        host, [&] { ++runs; }, 5.0f);
    seconds.Cancel();
    frames.Cancel();
    RunFrames(1, 0.25f);
    early.Cancel();
    // Ten seconds pass, twice the longest delay, so a cancelled action that was merely late would
    // show up.
    RunFrames(40, 0.25f);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(seconds.cancelled());
    // A cancelled handle still knows the component it ran on.
    EXPECT_EQ(seconds.host(), host);
}

TEST_F(GameUtilsHelpersTest, DelayedSoundPlaysOnceWhenItsDelayHasPassed) {
    Host* host = MakeComponent<Host>("Host");
    auto* source = host->gameObject()->AddComponent<platform::AudioSource>();
    auto clip = std::make_shared<platform::AudioClip>(platform::AudioClip{"chime", 2.0f});
    // PlaySoundDelayed just describes the wait. It starts when a component runs it as a coroutine.
    host->StartCoroutine(GameUtils::PlaySoundDelayed(source, clip, 0.5f));
    // One frame is 0.25 of the 0.5 seconds, so nothing may have played. The second frame reaches
    // the delay.
    RunFrames(1, 0.25f);
    EXPECT_TRUE(source->oneShots().empty());
    RunFrames(1, 0.25f);
    ASSERT_EQ(source->oneShots().size(), 1u);
    RunFrames(2, 0.25f);
    EXPECT_EQ(source->oneShots().size(), 1u);
    // With a delay of 0 the sound plays during StartCoroutine, with no frame in between.
    host->StartCoroutine(GameUtils::PlaySoundDelayed(source, clip, 0.0f));
    EXPECT_EQ(source->oneShots().size(), 2u);
}

TEST_F(GameUtilsHelpersTest, CameraConversionsMeasureOrthographicViewsAndRefusePerspective) {
    platform::Camera* camera = MakeCamera({0.0f, 0.0f, -10.0f});
    // 6 units over 600 pixels is 0.01 per pixel, and 8 over 800 gives the same across.
    const Vector2 perPixel = GameUtils::WorldUnitsPerPixel(camera);
    EXPECT_NEAR(perPixel.x, 0.01f, 1e-5f);
    EXPECT_NEAR(perPixel.y, 0.01f, 1e-5f);
    const Vector2 perUnit = GameUtils::PixelsPerWorldUnit(camera);
    EXPECT_NEAR(perUnit.x, 100.0f, 1e-3f);
    EXPECT_NEAR(perUnit.y, 100.0f, 1e-3f);
    // Takes the centre and then the size, so the box is 2 by 1 units and covers 200 by 100 pixels
    // wherever its centre is.
    const platform::Bounds bounds({1.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 0.0f});
    EXPECT_EQ(GameUtils::BoundsSize2D(bounds), (Vector2{2.0f, 1.0f}));
    const Vector2 screen = GameUtils::BoundsScreenSize(*camera, bounds);
    EXPECT_NEAR(screen.x, 200.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 100.0f, 1e-3f);
    // Anchor 2 is the top right corner, half the view away from the centre: 4 units right and 3
    // up. An index outside the known anchors gives the zero vector.
    const Vector3 topRight = GameUtils::ViewportAnchorToWorld(*camera, 2, 10.0f);
    EXPECT_NEAR(topRight.x, 4.0f, 1e-5f);
    EXPECT_NEAR(topRight.y, 3.0f, 1e-5f);
    EXPECT_EQ(GameUtils::ViewportAnchorToWorld(*camera, 9, 10.0f), Vector3::zero());
    EXPECT_EQ(GameUtils::ViewportAnchorToWorld(*camera, -1, 10.0f), Vector3::zero());

    // A perspective view has no single scale for pixels and units, so the answer is zero with a
    // logged message. Callers that divide by the result have to allow for that.
    camera->orthographic = false;
    EXPECT_EQ(GameUtils::WorldUnitsPerPixel(camera), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(GameUtils::PixelsPerWorldUnit(nullptr), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(log().Count("works with orthographic cameras only"), 2) << log().Text();
}

TEST_F(GameUtilsHelpersTest, RendererRectsSpanTheSpriteBounds) {
    platform::Camera* camera = MakeCamera({0.0f, 0.0f, -10.0f});
    auto* renderer = MakeComponent<platform::SpriteRenderer>("Sprite");
    renderer->SetSprite(std::make_shared<platform::Sprite>(platform::Sprite{"box", {2.0f, 1.0f}}));
    renderer->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    // The sprite is 2 by 1 and centred on (1, 0), so its left edge is at 0 and its top at 0.5. The
    // rectangle's y is the top edge, and the height runs down from it.
    EXPECT_EQ(GameUtils::RendererWorldRect(*renderer), (platform::Rect{0.0f, 0.5f, 2.0f, 1.0f}));
    // The world origin is the middle of the screen, (400, 300). The left edge at 0 gives x 400,
    // and the top at 0.5 gives y 300 + 50 = 350.
    const platform::Rect screen = GameUtils::RendererScreenRect(*camera, *renderer);
    EXPECT_NEAR(screen.x, 400.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 350.0f, 1e-3f);
    EXPECT_NEAR(screen.width, 200.0f, 1e-3f);
    EXPECT_NEAR(screen.height, 100.0f, 1e-3f);
    EXPECT_EQ(GameUtils::AddRects({1, 2, 3, 4}, {10, 20, 30, 40}), (platform::Rect{11, 22, 33, 44}));
}

TEST_F(GameUtilsHelpersTest, FitSpriteToScreenScalesByModeAndLeavesZeroSizedSpritesAlone) {
    MakeCamera({0.0f, 0.0f, -10.0f});
    auto* renderer = MakeComponent<platform::SpriteRenderer>("Backdrop");
    renderer->SetSprite(std::make_shared<platform::Sprite>(platform::Sprite{"sky", {2.0f, 3.0f}}));
    struct Case {
        int mode;
        Vector3 scale;
    };
    // The view is 8 by 6 world units.
    const Case cases[] = {{1, {4.0f, 7.0f, 9.0f}}, {2, {5.0f, 2.0f, 9.0f}}, {3, {4.0f, 2.0f, 9.0f}},
                          {4, {4.0f, 4.0f, 9.0f}}, {5, {2.0f, 2.0f, 9.0f}}, {6, {1.0f, 1.0f, 1.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Set again for each case, with three different values, so an axis that a mode must not
        // touch can be recognised.
        renderer->transform()->SetLocalScale({5.0f, 7.0f, 9.0f});
        GameUtils::FitSpriteToScreen(renderer, c.mode, nullptr, 1.0f, 1.0f);
        const Vector3 scale = renderer->transform()->localScale();
        EXPECT_NEAR(scale.x, c.scale.x, 1e-5f);
        EXPECT_NEAR(scale.y, c.scale.y, 1e-5f);
        EXPECT_NEAR(scale.z, c.scale.z, 1e-5f);
    }
    // A width of 0 would mean dividing by zero, so the helper logs a message and leaves the scale
    // as it was.
    renderer->SetSprite(std::make_shared<platform::Sprite>(platform::Sprite{"flat", {0.0f, 3.0f}}));
    renderer->transform()->SetLocalScale({5.0f, 7.0f, 9.0f});
    GameUtils::FitSpriteToScreen(renderer, 3, nullptr, 1.0f, 1.0f);
    EXPECT_EQ(renderer->transform()->localScale(), (Vector3{5.0f, 7.0f, 9.0f}));
    EXPECT_TRUE(log().Contains("cannot fit a sprite of zero width or height")) << log().Text();
    GameUtils::FitSpriteToScreen(nullptr, 3, nullptr, 1.0f, 1.0f);
    EXPECT_TRUE(log().Contains("has no sprite renderer to fit"));
}

TEST_F(GameUtilsHelpersTest, RectLayoutPlacesCornersAndResizesAroundThePivot) {
    platform::RectTransform* rect = MakeWidget({100.0f, 50.0f}, {0.25f, 0.5f});
    rect->SetLocalPosition({0.0f, 0.0f, 3.0f});
    EXPECT_EQ(GameUtils::GetSize(*rect), (Vector2{100.0f, 50.0f}));
    // The pivot lies 0.25 * 100 = 25 from the left and 0.5 * 50 = 25 from the bottom, so the
    // corner at (10, 20) puts it at (35, 45). Measured from the right edge it is 75 back, giving
    // -65, and from the top it is 25 down, giving -5. The z of 3 is kept throughout.
    GameUtils::SetLeftBottomPosition(*rect, 10.0f, 20.0f);
    EXPECT_EQ(rect->localPosition(), (Vector3{35.0f, 45.0f, 3.0f}));
    GameUtils::SetLeftTopPosition(*rect, 10.0f, 20.0f);
    EXPECT_EQ(rect->localPosition(), (Vector3{35.0f, -5.0f, 3.0f}));
    GameUtils::SetRightBottomPosition(*rect, 10.0f, 20.0f);
    EXPECT_EQ(rect->localPosition(), (Vector3{-65.0f, 45.0f, 3.0f}));
    GameUtils::SetRightTopPosition(*rect, 10.0f, 20.0f);
    EXPECT_EQ(rect->localPosition(), (Vector3{-65.0f, -5.0f, 3.0f}));
    GameUtils::SetPivotPosition(*rect, 1.0f, 2.0f);
    EXPECT_EQ(rect->localPosition(), (Vector3{1.0f, 2.0f, 3.0f}));

    // Resizing leaves the pivot where it is and moves the edges around it, so the position checked
    // below is still (1, 2, 3).
    GameUtils::SetWidth(*rect, 40.0f);
    EXPECT_EQ(GameUtils::GetWidth(*rect), 40.0f);
    EXPECT_EQ(GameUtils::GetHeight(*rect), 50.0f);
    GameUtils::SetHeight(*rect, 10.0f);
    EXPECT_EQ(GameUtils::GetSize(*rect), (Vector2{40.0f, 10.0f}));
    EXPECT_EQ(rect->localPosition(), (Vector3{1.0f, 2.0f, 3.0f}));

    // Sets the pivot and both anchors to one point, which leaves no stretching between the
    // anchors.
    GameUtils::SetPivotAndAnchors(*rect, {1.0f, 0.0f});
    EXPECT_EQ(rect->pivot(), (Vector2{1.0f, 0.0f}));
    EXPECT_EQ(rect->anchorMin(), (Vector2{1.0f, 0.0f}));
    EXPECT_EQ(rect->anchorMax(), (Vector2{1.0f, 0.0f}));
    rect->SetLocalScale({2.0f, 2.0f, 2.0f});
    GameUtils::ResetScale(*rect);
    EXPECT_EQ(rect->localScale(), Vector3::one());
}

TEST_F(GameUtilsHelpersTest, FindDeepSearchesParentsFirstAndCentringKeepsChildrenInPlace) {
    platform::GameObject* root = MakeObject("Root");
    platform::GameObject* a = MakeObject("A", root);
    platform::GameObject* target = MakeObject("Target", a);
    MakeObject("Target", root);
    // The search follows one branch to its end before the next, so the Target under A is found
    // ahead of the one directly under the root, which comes later. The starting object is tested
    // too.
    EXPECT_EQ(GameUtils::FindDeep(root->transform(), "Target"), target->transform());
    EXPECT_EQ(GameUtils::FindDeep(root->transform(), "Root"), root->transform());
    EXPECT_EQ(GameUtils::FindDeep(root->transform(), "None"), nullptr);
    EXPECT_EQ(GameUtils::FindDeep(nullptr, "Root"), nullptr);

    platform::GameObject* group = MakeObject("Group");
    group->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    platform::GameObject* left = MakeObject("Left", group);
    platform::GameObject* right = MakeObject("Right", group);
    left->transform()->SetPosition({-2.0f, 2.0f, 1.0f});
    right->transform()->SetPosition({4.0f, 0.0f, 3.0f});
    // The children's centre is (1, 1, 2). These flags move x and y and leave z at 5. The children
    // keep their world positions although their parent moved, so they are not dragged along.
    GameUtils::CenterOnChildren(*group->transform(), false, true);
    EXPECT_EQ(group->transform()->position(), (Vector3{1.0f, 1.0f, 5.0f}));
    EXPECT_EQ(left->transform()->position(), (Vector3{-2.0f, 2.0f, 1.0f}));
    EXPECT_EQ(right->transform()->position(), (Vector3{4.0f, 0.0f, 3.0f}));
    // With the flags the other way round, z moves to the centre, from 5 to 2.
    GameUtils::CenterOnChildren(*group->transform(), true, false);
    EXPECT_EQ(group->transform()->position(), (Vector3{1.0f, 1.0f, 2.0f}));
    EXPECT_EQ(right->transform()->position(), (Vector3{4.0f, 0.0f, 3.0f}));
    platform::GameObject* lone = MakeObject("Lone");
    lone->transform()->SetPosition({7.0f, 7.0f, 7.0f});
    // With no children there is no centre to work out, so the object stays where it is.
    GameUtils::CenterOnChildren(*lone->transform(), true, false);
    EXPECT_EQ(lone->transform()->position(), (Vector3{7.0f, 7.0f, 7.0f}));
}

}  // namespace
}  // namespace fern::core
