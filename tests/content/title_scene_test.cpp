#include "content/title_scene.h"

#include <gtest/gtest.h>

#include "core/game_flags.h"
#include "core/keys.h"
#include "platform/base/application.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::content {
namespace {

using platform::GameObject;
using platform::Time;

class TitleSceneTest : public test::EngineTest {
protected:
    void Enter(int width = 1136, int height = 640) {
        platform::Screen::SetSize(width, height);
        platform::SceneManager::LoadScene(core::Keys::titleSceneName);
        Step();
    }
    float TitleScale() { return GameObject::Find(TitleScene::titlePanelObject)->transform()->localScale().x; }
};

TEST_F(TitleSceneTest, TheGameSpeedsUpFromAStandstillToExactlyOneInTwentyFrames) {
    Enter();
    // The scene's first frame ran its first step of the ramp.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
    RunFrames(18);
    EXPECT_LT(Time::timeScale(), 1.0f);
    Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    RunFrames(30);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TitleSceneTest, TheTitlePopsToItsFullSizeOrSmallerOnAFourByThreeScreen) {
    struct Case {
        int width;
        int height;
        float scale;
    };
    const Case cases[] = {{2048, 1536, 0.85f}, {2048, 1535, 1.0f}, {1136, 640, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Enter(c.width, c.height);
        EXPECT_FLOAT_EQ(TitleScale(), 0.0f);
        RunSeconds(2.0f);
        EXPECT_FLOAT_EQ(TitleScale(), c.scale);
    }
}

TEST_F(TitleSceneTest, TheHeroHoldsForASecondWhereItLandsThenWalksOnToItsPlace) {
    Enter();
    GameObject* intro = GameObject::Find(TitleScene::introObject);
    const platform::Vector3 place = GameObject::Find("HeroPlace")->transform()->position();
    auto* hero = intro->GetComponentInChildren<platform::SkeletonAnimation>();
    ASSERT_TRUE(RunUntil([&] { return hero->timeScale == 0.0f; }, 600));
    const platform::Vector3 held = intro->transform()->position();
    EXPECT_LT(held.x, place.x);
    RunSeconds(0.5f);
    EXPECT_EQ(intro->transform()->position(), held);
    RunSeconds(1.0f);
    EXPECT_EQ(hero->timeScale, 1.0f);
    EXPECT_EQ(intro->transform()->position(), place);
}

TEST_F(TitleSceneTest, StartLoadsTheHomeSceneDirectlyWithoutTheLoadingScene) {
    Enter();
    RunSeconds(2.0f);
    test::PointerDriver pointer([this] { Step(); });
    ASSERT_TRUE(pointer.TapObject(GameObject::Find(TitleScene::startButtonObject)));
    ASSERT_TRUE(RunUntil(
        [] { return platform::SceneManager::GetActiveSceneName() == core::Keys::homeSceneName; }, 60));
    EXPECT_FALSE(log().Contains("Loading scene LoadingScene"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(TitleSceneTest, TheChineseTagFollowsTheLanguageEvenWhenEnglishIsForced) {
    platform::Application::SetSystemLanguage(platform::SystemLanguage::ChineseSimplified);
    core::GameFlags::forceEnglish = true;
    Enter();
    EXPECT_NE(GameObject::Find("ChineseEditionTag"), nullptr);
    auto* art = GameObject::Find("TitleArt")->GetComponent<platform::SpriteRenderer>();
    EXPECT_EQ(art->spriteName(), TitleScene::titleSprite);
}

}  // namespace
}  // namespace fern::content
