/*
 * Runs the splash, loading and home scenes on the engine fixture's clock and checks which scene is
 * active, what it shows and what was logged. A test asks for a scene, steps one frame so that it
 * becomes active, then finds its objects by type and moves time on in fixed frames. The scene
 * loader's target and the force-English flag are static state, so the tests set them before the
 * load or step that depends on them.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/loading_scene.h"
#include "content/splash_scene.h"
#include "core/game_flags.h"
#include "core/keys.h"
#include "core/loading_screen.h"
#include "core/scene_loader.h"
#include "platform/base/application.h"
#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"
#include "platform/sprite/tk2d_sprite.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace fern::content {
namespace {

using core::Keys;
using platform::SceneManager;
using platform::Time;

constexpr float kFrame = 0.125f;

class SceneFlowTest : public test::EngineTest {
protected:
    std::string Active() const { return SceneManager::GetActiveSceneName(); }
    // The step belongs to the load: callers read Active() and look for the scene's objects right
    // after this call.
    void LoadAndStep(std::string_view scene) {
        SceneManager::LoadScene(scene);
        Step(kFrame);
    }
};

TEST_F(SceneFlowTest, SplashFadesInAndOutAndLoadsTheTitleAtTwoSeconds) {
    LoadAndStep(Keys::splashSceneName);
    ASSERT_EQ(Active(), Keys::splashSceneName);
    auto* picture = platform::FindObjectOfType<platform::Tk2dSprite>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->spriteName(), SplashScene::splashSprite);

    struct Moment {
        float time;
        float alpha;
    };
    // The picture must be opaque by 0.5 s, still opaque at 1.5 s and gone at 2.0 s. With the clock
    // at 0.125 after the load, the first round runs 0.5 + 0.125 - 0.125 = 0.5 s, which is four
    // frames.
    const Moment moments[] = {{0.5f, 1.0f}, {1.5f, 1.0f}, {2.0f, 0.0f}};
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.time);
        // The scene loaded in the first frame, so its clock started one frame in.
        RunSeconds(moment.time + kFrame - Time::time(), kFrame);
        EXPECT_EQ(picture->color().a, moment.alpha);
        EXPECT_EQ(Active(), Keys::splashSceneName);
    }
    // At two seconds the picture is gone but the splash is still active; the title takes over in
    // the next frame.
    Step(kFrame);
    EXPECT_EQ(Active(), Keys::titleSceneName);
    EXPECT_TRUE(log().Contains("Loading scene SplashScene"));
    EXPECT_TRUE(log().Contains("Boot: scene SplashScene"));
    EXPECT_TRUE(log().Contains("Loading scene TitleScene"));
    // The splash goes straight to the title, without the detour that SceneLoader makes.
    EXPECT_FALSE(log().Contains("Loading scene LoadingScene"));
}

TEST_F(SceneFlowTest, SceneLoaderPassesThroughTheLoadingSceneForOneSecond) {
    LoadAndStep(Keys::homeSceneName);
    // The target is the scene already running, so the name alone could not prove a reload; the log
    // count of two at the end does.
    core::SceneLoader::Load(Keys::homeSceneName);
    EXPECT_EQ(core::SceneLoader::targetScene, Keys::homeSceneName);
    EXPECT_EQ(Active(), Keys::homeSceneName);
    Step(kFrame);
    ASSERT_EQ(Active(), Keys::loadingSceneName);
    // The wait is measured from the frame in which the loading scene became active, and may last
    // from 1.0 to 1.375 s.
    const float loadedAt = Time::time();

    ASSERT_TRUE(RunUntil([&] { return Active() == Keys::homeSceneName; }, 100, kFrame));
    const float waited = Time::time() - loadedAt;
    EXPECT_GE(waited, 1.0f);
    EXPECT_LE(waited, 1.0f + 3 * kFrame);
    EXPECT_EQ(log().Count("Loading scene HomeScene"), 2);
}

TEST_F(SceneFlowTest, LoadingSceneShowsExactlyOneOfItsHints) {
    LoadAndStep(Keys::loadingSceneName);
    auto* screen = platform::FindObjectOfType<core::LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    // Checked first, so that a screen with hints left out cannot pass with one shown.
    ASSERT_EQ(screen->hints.size(), LoadingScene::hints.size());
    int shown = 0;
    for (const auto& hint : screen->hints)
        shown += hint->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(SceneFlowTest, ChineseLoadingPictureOnlyForSimplifiedChineseWithoutForceEnglish) {
    using platform::SystemLanguage;
    struct Case {
        SystemLanguage language;
        bool forceEnglish;
        std::string_view picture;
    };
    const Case cases[] = {
        {SystemLanguage::ChineseSimplified, false, Keys::chineseLoadingSprite},
        {SystemLanguage::ChineseSimplified, true, LoadingScene::loadingSprite},
        {SystemLanguage::Chinese, false, LoadingScene::loadingSprite},
        {SystemLanguage::ChineseTraditional, false, LoadingScene::loadingSprite},
        {SystemLanguage::English, false, LoadingScene::loadingSprite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(platform::EnumName(c.language)) + (c.forceEnglish ? " forced" : ""));
        platform::Application::SetSystemLanguage(c.language);
        // Language and flag are set before the load because the picture is checked one frame after
        // it.
        core::GameFlags::forceEnglish = c.forceEnglish;
        LoadAndStep(Keys::loadingSceneName);
        auto* screen = platform::FindObjectOfType<core::LoadingScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->loadingPicture->spriteName(), c.picture);
    }
}

}  // namespace
}  // namespace fern::content
