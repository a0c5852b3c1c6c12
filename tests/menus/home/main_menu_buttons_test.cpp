/*
 * Boots a scene whose one object carries MainMenuButtons, checks what its start step leaves in the
 * global state, then calls its handlers and compares what they announce. The fixture registers the
 * scene, EnterScene loads it and runs a frame, and the tests read static state such as GameState,
 * Time and the ad services. MenuHeard sits on the receiving end: its functions are added to the
 * events, turn a signal into a short text and append it to one shared list, so order is compared
 * as well as content. The last test runs the same start step through the real home and battle
 * scenes.
 */
#include "menus/home/main_menu_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/audio_hub.h"
#include "core/character_progress.h"
#include "core/event_hub.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/item_bag.h"
#include "core/keys.h"
#include "core/scene_loader.h"
#include "core/toggle_event.h"
#include "platform/base/application.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/save_files.h"
#include "platform/services/chartboost_service.h"
#include "platform/services/vungle_service.h"
#include "platform/time/time.h"
#include "services/daily_reward_events.h"
#include "services/timed_reward_events.h"
#include "tests/support/engine_fixture.h"
#include "widgets/texts.h"

namespace fern::ui {
namespace {

using core::GameState;

// SetUp registers the scene without loading it, so a test can first plant odd values in the global
// state and then see what entering the scene does to them.
class MainMenuButtonsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::SceneRegistry::Register(
            "BootScene", [] { platform::GameObject::Create("MainMenu")->AddComponent<MainMenuButtons>(); });
    }

    // The start step's results are read only after the frame run here, so a test calls this before
    // it looks up the menu or checks the state.
    void EnterScene() {
        platform::SceneManager::LoadScene("BootScene");
        Step();
    }
};

TEST_F(MainMenuButtonsTest, BootStepSetsTheFrameRateStateServicesSpeedAndSaveFiles) {
    // 40 coins and a stopped clock are planted so that the 0 and the 1.0 expected below have to
    // come from the start step and are not simply defaults left untouched.
    GameState::coinsEarned = 40;
    platform::Time::SetTimeScale(0.0f);
    EnterScene();

    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
    EXPECT_EQ(GameState::coinsEarned, 0);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_TRUE(platform::VungleService::started());
    EXPECT_TRUE(platform::SaveFiles::Exists(core::Keys::gemsFile));
}

TEST_F(MainMenuButtonsTest, EnteringTheSceneAgainResetsTheStageAndSpeedButStartsTheAdsOnce) {
    EnterScene();
    // None of these is a starting value. The first three and the time scale must go back, while
    // the stage index and the boost must come through the second entry unchanged.
    GameState::waveIndex = 2;
    GameState::stageXp = 75;
    GameState::freeChestOpened = true;
    GameState::stageIndex = 4;
    GameState::xpBoost = 0.5f;
    platform::Time::SetTimeScale(2.0f);

    EnterScene();

    EXPECT_EQ(GameState::waveIndex, 0);
    EXPECT_EQ(GameState::stageXp, 0);
    EXPECT_FALSE(GameState::freeChestOpened);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // The chosen stage and a granted boost outlive the scene change.
    EXPECT_EQ(GameState::stageIndex, 4);
    EXPECT_EQ(GameState::xpBoost, 0.5f);
    // Two entries and one request: a second start of the ads that asked again would show here as a
    // larger count.
    EXPECT_EQ(platform::ChartboostService::requests().size(), 1u);
}

// What the menu's handlers announced, in order: panel signals by name and sounds by clip.
struct MenuHeard {
    // Static, because the handlers are plain functions with no object to hold a list. Whoever
    // reads it must clear it first, or older entries stay in front.
    inline static std::vector<std::string> said;
    static void Say(std::string what) { said.push_back(std::move(what)); }
    // Joins name and state into one entry: Flag("Settings", true) adds "Settings:on", and false
    // would add "Settings:off".
    static void Flag(const char* name, bool on) { Say(std::string(name) + (on ? ":on" : ":off")); }
    static void HeroPanel(bool on) { Flag("HeroPanel", on); }
    static void TeamView(bool on) { Flag("TeamView", on); }
    static void Settings(bool on) { Flag("Settings", on); }
    static void ItemBag(bool on) { Flag("ItemBag", on); }
    static void ItemUpgrade(bool on) { Flag("ItemUpgrade", on); }
    static void ConsumableBag(bool on) { Flag("ConsumableBag", on); }
    // The second argument picks the label and the first the state, so Shop(true, true) is recorded
    // as "Shop(gems):on" and Shop(true, false) as "Shop:on".
    static void Shop(bool on, bool gems) { Flag(gems ? "Shop(gems)" : "Shop", on); }
    static void LevelChooser(bool on) { Flag("LevelChooser", on); }
    static void Respec(bool on) { Flag("Respec", on); }
    static void StorePage(int page) { Say("StorePage:" + std::to_string(page)); }
    static void Toggle(bool on) { Flag("Toggle", on); }
    static void GemStore(bool on) { Flag("GemStore", on); }
    static void RefillTimer(bool on) { Flag("RefillTimer", on); }
    static void LoginCalendar(bool on) { Flag("LoginCalendar", on); }
    static void Companions(bool on) { Flag("Companions", on); }
    static void Refreshed() { Say("Refreshed"); }
    // The pitch is written only when it differs from 1, and it is cut to a whole number: 2.0 gives
    // "pitch 2", but 1.5 would read "pitch 1". The unnamed arguments are not recorded, so a change
    // in them goes unnoticed here.
    static void Sound(std::string_view clip, float, float pitch, bool, float) {
        Say("sound " + std::string(clip) +
            (pitch != 1.0f ? " pitch " + std::to_string(static_cast<int>(pitch)) : ""));
    }
    static void Music(std::string_view clip, float) { Say("music " + std::string(clip)); }

    // Called after the scene has booted, so that whatever the boot announces does not reach the
    // list.
    static void Listen() {
        said.clear();
        core::EventHub::HeroPanelToggled.Add(&HeroPanel);
        core::EventHub::TeamViewToggled.Add(&TeamView);
        core::EventHub::SettingsToggled.Add(&Settings);
        core::GameEvents::ItemBagToggled.Add(&ItemBag);
        core::EventHub::ItemUpgradePanelToggled.Add(&ItemUpgrade);
        core::ItemBag::ItemScreenToggled.Add(&ConsumableBag);
        core::EventHub::ShopToggled.Add(&Shop);
        core::EventHub::StageModeChanged.Add(&LevelChooser);
        core::EventHub::RespecPanelToggled.Add(&Respec);
        core::EventHub::StorePageOpened.Add(&StorePage);
        core::ToggleEvent::Toggled.Add(&Toggle);
        core::EventHub::GemStoreToggled.Add(&GemStore);
        services::TimedRewardEvents::OpenRequested.Add(&RefillTimer);
        services::DailyRewardEvents::OpenRequested.Add(&LoginCalendar);
        core::CharacterProgress::CompanionPanelToggled.Add(&Companions);
        core::Inventory::Refreshed.Add(&Refreshed);
        core::AudioHub::SfxRequested.Add(&Sound);
        core::AudioHub::MusicRequested.Add(&Music);
    }
};

TEST_F(MainMenuButtonsTest, EachButtonsHandlerOpensItsPanelWithItsSound) {
    EnterScene();
    auto* menu = platform::FindObjectOfType<MainMenuButtons>();
    ASSERT_NE(menu, nullptr);
    // The expected list is compared whole: a missing, an extra or a swapped entry fails the case.
    struct Case {
        const char* method;
        std::vector<std::string> said;
    };
    const std::string click = "sound " + std::string(Texts::clickSound);
    const std::string panel = "sound " + std::string(Texts::panelSound);
    // The order inside a row matters. The hero panel and the two team views ask for their sound or
    // music first and open afterwards; the other panels open first and then sound. The last two
    // rows have empty lists: their handlers must exist but announce nothing on the events listened
    // to.
    const Case cases[] = {
        {"OpenHeroPanel",
         {"sound " + std::string(Texts::selectSound) + " pitch 2", "HeroPanel:on", "Refreshed"}},
        {"OpenTeamView", {"music " + std::string(Texts::teamMusic), "TeamView:on"}},
        {"OpenTeamViewHomeMusic", {"music " + std::string(core::Keys::homeMusicClip), "TeamView:on"}},
        {"OpenItemBag", {"ItemBag:on", panel}},
        {"OpenItemUpgrade", {"ItemUpgrade:on", panel}},
        {"OpenSettings", {"Settings:on", click}},
        {"OpenConsumableBag", {"ConsumableBag:on", panel}},
        {"OpenGemShop", {"Shop(gems):on", click}},
        {"OpenLevelChooser", {"LevelChooser:on", click}},
        {"OpenRespec", {"Respec:on", click}},
        {"OpenFirstOffer", {"StorePage:0", click}},
        {"OpenTogglePopup", {"Toggle:on", click}},
        {"OpenGemStore", {"GemStore:on", click}},
        {"OpenRefillTimer", {"RefillTimer:on", click}},
        {"OpenLoginCalendar", {"LoginCalendar:on", click}},
        {"OpenCompanions", {"Companions:on", click}},
        {"SignInGameCenter", {}},
        {"ShowLeaderboard", {}},
    };
    // A player to hear the sounds, as every menu scene has.
    MenuHeard::Listen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // Without this a case would still carry the entries of the ones before it.
        MenuHeard::said.clear();
        // A name the menu does not know gives false and ends the whole test here, so the rows
        // after it are not run.
        ASSERT_TRUE(menu->CallMethod(c.method));
        EXPECT_EQ(MenuHeard::said, c.said);
    }
}

TEST_F(MainMenuButtonsTest, PlayAgainAsksForTheBattleThenClearsTheCoinRangeAndHomeGoesHome) {
    EnterScene();
    auto* menu = platform::FindObjectOfType<MainMenuButtons>();
    // A range that is not zero beforehand, so that the zeros below prove the clearing.
    GameState::currentStage->coinRange = {5.0f, 9.0f};
    menu->OnPlayAgain();
    EXPECT_EQ(core::SceneLoader::targetScene, core::Keys::battleSceneName);
    EXPECT_EQ(GameState::currentStage->coinRange.x, 0.0f);
    EXPECT_EQ(GameState::currentStage->coinRange.y, 0.0f);
    // Runs after OnPlayAgain, when the target is still the battle scene, so the home scene found
    // below must have been set by this call.
    menu->OnHome();
    EXPECT_EQ(core::SceneLoader::targetScene, core::Keys::homeSceneName);
}

// Every scene that holds the menu boots: the battle scene too, so a battle that ended sped up or paused
// leaves the next scene at normal speed with the stage's counters zeroed.
TEST_F(MainMenuButtonsTest, TheRealScenesThatHoldTheMenuBootAsTheyStart) {
    // The values are spoiled anew for each scene, since the pass before has already put them back
    // to 0 and normal speed.
    for (std::string_view scene : {core::Keys::homeSceneName, core::Keys::battleSceneName}) {
        SCOPED_TRACE(scene);
        GameState::coinsEarned = 40;
        GameState::waveIndex = 2;
        platform::Time::SetTimeScale(2.0f);
        platform::SceneManager::LoadScene(scene);
        Step();
        EXPECT_EQ(GameState::coinsEarned, 0);
        EXPECT_EQ(GameState::waveIndex, 0);
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    }
}

}  // namespace
}  // namespace fern::ui
