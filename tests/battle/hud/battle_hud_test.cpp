/*
 * Taps the battle HUD's controls and raises game events, then reads back the time scale, stored
 * settings, labels, colours and positions. Tests prepare progress, stage mode and purchases before
 * LoadHud when the HUD has to start from them. Listeners write notes into the fixture's lines,
 * which lets a test count how often an event was raised and clear the lines before the step it
 * cares about. Many values are animated, so a Wait stands between an action and the check of its
 * final state. The badge tests at the end need only the engine and the notice counter.
 */
#include "battle/hud/battle_hud.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "battle/hud/battle_hud_toggle.h"
#include "battle/hud/event_popup_animator.h"
#include "battle/hud/notice_badge.h"
#include "battle/units/battle_names.h"
#include "content/battle_hud_content.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/notice_counter.h"
#include "core/save_store.h"
#include "core/stage_mode.h"
#include "platform/canvas/button.h"
#include "platform/objects/engine.h"
#include "platform/persistence/player_prefs.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "tests/battle/hud/hud_fixture.h"

namespace fern::battle {
namespace {

using content::BattleHudContent;
using core::GameState;
using core::Keys;
using platform::GameObject;
using platform::PlayerPrefs;
using platform::Time;

// Turns each auto mode event into a line, so CountLines can tell one announcement from a repeated
// one.
void NoteAuto(bool on) {
    test::Note(on ? "auto on" : "auto off");
}

class BattleHudTest : public test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Past the first stage, so the HUD's controls start usable.
        GameState::SetProgress(1);
        core::GameEvents::AutoBattleChanged.Add(&NoteAuto);
    }

    // Left out of SetUp so that a test can change the stage or the preferences first. Each call
    // fetches the HUD again, because a reload replaces the object that hud pointed to.
    void LoadHud() {
        LoadHudBattle(3);
        hud = platform::FindObjectOfType<BattleHud>();
    }

    void TapNamed(std::string_view name) { pointer.TapObject(Named(name)); }
    std::string SpeedIcon() const { return hud->speedIcon->spriteName(); }
    float PanelWidth() const { return hud->speedPanel->sizeDelta().x; }
    int StoredSpeed() const { return PlayerPrefs::GetInt(Keys::battleSpeedKey); }
    platform::Button* BagButton() const {
        return Named(BattleHudContent::itemBagButtonObject)->GetComponent<platform::Button>();
    }

    BattleHud* hud = nullptr;
};

// Double speed needs both the purchase and a stored 1: {false, 1} stays at 1.0, {true, 1} gives
// 2.0. Switching auto off returns to 1.0 in each case.
TEST_F(BattleHudTest, AutoModeRunsAtTheStoredSpeedOnlyWithThePurchase) {
    struct Case {
        bool bought;
        int stored;
        float scale;
        const char* icon;
    };
    const Case cases[] = {
        {false, 1, 1.0f, "Speed1"},
        {true, 0, 1.0f, "Speed1"},
        {true, 1, 2.0f, "Speed2"},
        // A damaged setting reads as normal speed.
        {true, 7, 1.0f, "Speed1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bought) + " " + std::to_string(c.stored));
        // Clears what the previous case bought and stored. The progress from SetUp has to be set
        // again before the HUD loads.
        PlayerPrefs::DeleteAll();
        GameState::SetProgress(1);
        if (c.bought) core::SaveStore::SetDoubleSpeed();
        PlayerPrefs::SetInt(Keys::battleSpeedKey, c.stored);
        LoadHud();
        ASSERT_FALSE(Named("SpeedPanel"));

        // Drops the lines from loading, so the counts below belong to the two taps.
        lines.clear();
        TapNamed(BattleHudContent::autoToggleObject);
        EXPECT_EQ(CountLines("auto on"), 1);
        EXPECT_EQ(Time::timeScale(), c.scale);
        EXPECT_EQ(SpeedIcon(), c.icon);
        EXPECT_TRUE(Named("SpeedPanel"));
        EXPECT_EQ(hud->toggleGraphic->color(), platform::Color::clear());
        // The panel's width is animated; half a second is enough for it to reach the final width
        // exactly.
        Wait(0.5f);
        EXPECT_EQ(PanelWidth(), BattleHud::autoPanelWidth);

        TapNamed(BattleHudContent::autoToggleObject);
        EXPECT_EQ(CountLines("auto off"), 1);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(hud->toggleGraphic->color(), platform::Color::white());
        Wait(0.5f);
        EXPECT_EQ(PanelWidth(), BattleHud::manualPanelWidth);
        // Leaving auto mode changes the running speed but not the setting. Even the damaged 7
        // stays stored.
        EXPECT_EQ(StoredSpeed(), c.stored);
    }
    EXPECT_TRUE(log().Contains("stored battle speed is 7"));
}

TEST_F(BattleHudTest, SpeedButtonTogglesDoubleSpeedOnlyWithThePurchase) {
    LoadHud();
    TapNamed(BattleHudContent::autoToggleObject);
    TapNamed(BattleHudContent::speedButtonObject);  // not bought: nothing changes but the icon
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(SpeedIcon(), "Speed1");
    // A refused press mustn't write a setting, not even the normal speed.
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::battleSpeedKey));

    // Bought with the HUD already loaded: the next tap has to honour it without a reload.
    core::SaveStore::SetDoubleSpeed();
    TapNamed(BattleHudContent::speedButtonObject);
    EXPECT_EQ(Time::timeScale(), 2.0f);
    EXPECT_EQ(SpeedIcon(), "Speed2");
    // The setting stores 1 for double speed and 0 for normal, not the time scale itself.
    EXPECT_EQ(StoredSpeed(), 1);
    TapNamed(BattleHudContent::speedButtonObject);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(StoredSpeed(), 0);

    // Slowed by the victory: back to normal speed, stored as normal.
    PlayerPrefs::SetInt(Keys::battleSpeedKey, 1);
    Time::SetTimeScale(0.5f);
    TapNamed(BattleHudContent::speedButtonObject);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(StoredSpeed(), 0);
    EXPECT_EQ(SpeedIcon(), "Speed1");
}

TEST_F(BattleHudTest, AWaveStartReArmsAutoHalfASecondLaterUnlessTheToggleWentOff) {
    LoadHud();
    TapNamed(BattleHudContent::autoToggleObject);
    lines.clear();
    core::GameEvents::WaveStarted.Raise(1);
    // Announces auto off without touching the toggle, which stays on. The later line "auto on" can
    // then come only from the re-arm.
    core::GameEvents::RaiseAutoBattleChanged(false);
    Wait(0.375f);
    EXPECT_EQ(CountLines("auto on"), 0);
    // 0.375 + 0.125 makes the half second: nothing may be announced just before it, and exactly
    // one line at it.
    Wait(0.125f);
    EXPECT_EQ(CountLines("auto on"), 1);

    lines.clear();
    core::GameEvents::WaveStarted.Raise(2);
    core::GameEvents::RaiseAutoBattleChanged(false);
    Wait(0.25f);
    // A quarter of a second after the wave start the re-arm is still pending. Switching the toggle
    // off must cancel it, so the full second that follows, well past the due time, brings no line.
    TapNamed(BattleHudContent::autoToggleObject);
    Wait(1.0f);
    EXPECT_EQ(CountLines("auto on"), 0);
    EXPECT_FALSE(hud->autoToggle->isOn());
}

TEST_F(BattleHudTest, ControlsAreUsableOnlyInThePlayerPhaseWithAutoOff) {
    LoadHud();
    BattleHudToggle* control = Named(BattleHudContent::itemBagButtonObject)->GetComponent<BattleHudToggle>();
    EXPECT_TRUE(BagButton()->enabled());
    EXPECT_EQ(control->image->color(), platform::Color::white());

    // Raised directly, with the toggle untouched: the controls follow the event and not the
    // toggle's state.
    core::GameEvents::RaiseAutoBattleChanged(true);
    EXPECT_FALSE(BagButton()->enabled());
    EXPECT_EQ(control->image->color(), BattleHudToggle::unusableColour);
    core::GameEvents::RaiseAutoBattleChanged(false);
    EXPECT_TRUE(BagButton()->enabled());

    // The plus makes the lambda a plain function pointer, which can't capture the fixture, so the
    // button is found by name. Noting its state inside the event catches the enemy phase, which is
    // over by the time the test checks.
    core::GameEvents::EnemyPhaseStarted.Add(+[] {
        const GameObject* button = GameObject::Find(BattleHudContent::itemBagButtonObject);
        test::Note(button->GetComponent<platform::Button>()->enabled() ? "enemy: usable" : "enemy: unusable");
    });
    AttackWith(Hero(1), Enemy(0));
    // The second "player" line marks the return of the player phase, with the enemy phase behind
    // it.
    ASSERT_TRUE(RunUntil([this] { return CountLines("player") >= 2; }, 200, kFrame));
    EXPECT_EQ(CountLines("enemy: unusable"), 1);
    EXPECT_TRUE(BagButton()->enabled());
}

TEST_F(BattleHudTest, TokenStageShowsItsOwnPartsAndKeepsTheControlsUnusable) {
    // The mode must be set before loading, as it decides which parts the HUD shows.
    GameState::currentStage->mode = core::StageMode::Token;
    LoadHud();
    EXPECT_FALSE(Named(BattleNames::coinCounterObject));
    EXPECT_FALSE(Named("StageBanner"));
    EXPECT_TRUE(Named("TokenPart"));
    EXPECT_FALSE(BagButton()->enabled());
    // On another stage these two events would make the controls usable again; here they must have
    // no effect.
    core::GameEvents::RaiseAutoBattleChanged(false);
    core::GameEvents::RaisePlayerPhaseStarted();
    EXPECT_FALSE(BagButton()->enabled());
}

TEST_F(BattleHudTest, CountersShowTheStageAndTheExperienceCountsUpToThePool) {
    LoadHud();
    GameState::coinsEarned = 1234;
    GameState::hudCounterA = 5;
    // The shown experience climbs by the whole pool per second: with 100 in the pool, half a
    // second shows 50.
    GameState::AddStageXp(100);
    Wait(0.5f);
    EXPECT_EQ(hud->coinsLabel->text(), "x1,234");
    EXPECT_EQ(hud->counterALabel->text(), "x5");
    EXPECT_EQ(hud->xpLabel->text(), "XP 50");
    // A further second at that rate would reach 150, so this checks the stop at the pool's 100.
    Wait(1.0f);
    EXPECT_EQ(hud->shownXp, 100.0f);
    EXPECT_EQ(hud->xpLabel->text(), "XP 100");
    GameState::AddStageXp(60);  // the new pool total is the new rate
    // The pool is now 160, so a quarter of a second adds 40 to the 100 shown. A rate taken from
    // the added 60 would give only 115.
    Wait(0.25f);
    EXPECT_EQ(hud->shownXp, 140.0f);
    Wait(1.0f);
    EXPECT_EQ(hud->shownXp, 160.0f);
}

TEST_F(BattleHudTest, PhaseBannersSwapAndThePanelLeavesAtTheVictory) {
    LoadHud();
    auto* banners = Named("PhaseBanner")->GetComponent<EventPopupAnimator>();
    Wait(0.5f);
    EXPECT_EQ(banners->panel->localPosition(), platform::Vector3::zero());
    EXPECT_EQ(banners->firstGraphic->color().a, 1.0f);
    EXPECT_EQ(banners->secondGraphic->color().a, 0.0f);

    core::GameEvents::RaiseEnemyPhaseStarted();
    Wait(0.5f);
    EXPECT_EQ(banners->firstGraphic->color().a, 0.0f);
    EXPECT_EQ(banners->secondGraphic->color().a, 1.0f);
    // The banner that leaves grows to three times its size while it fades out.
    EXPECT_EQ(banners->firstGraphic->transform()->localScale(), platform::Vector3::one() * 3.0f);

    // Still fading in: the enemy phase leaves both alone.
    banners->ShowFirst();
    // A request for the second banner is ignored while the first is still fading in, so the first
    // must end fully opaque.
    banners->ShowSecond();
    Wait(0.5f);
    EXPECT_EQ(banners->firstGraphic->color().a, 1.0f);

    core::GameEvents::RaiseStageClearStep(core::ClearStep::VictoryPose);
    Wait(0.5f);
    // World position here, local position above: the panel rests at its parent's origin while
    // shown and goes back to its recorded home at the victory.
    EXPECT_EQ(banners->panel->position(), banners->homePosition);
}

// Coin pickups fly to the coin counter's world position, and heroes are dragged onto the skill icons'
// colliders.
TEST_F(BattleHudTest, EachWidgetStandsInTheWorldWhereItShowsOnScreen) {
    LoadHud();
    for (std::string_view name : {BattleNames::coinCounterObject, BattleHudContent::autoToggleObject,
                                  BattleHudContent::itemBagButtonObject}) {
        SCOPED_TRACE(name);
        // Only a RectTransform has a screen rectangle, so a plain transform has to stop the test
        // here.
        const auto* widget = dynamic_cast<const platform::RectTransform*>(Named(name)->transform());
        ASSERT_NE(widget, nullptr);
        const platform::Vector2 shown = widget->screenRect()->center();
        // Two independent routes to the same pixel: the layout rectangle's centre and the camera's
        // view of the world position. They may differ by half a pixel.
        const platform::Vector3 seen = platform::Camera::main()->WorldToScreenPoint(widget->position());
        EXPECT_NEAR(seen.x, shown.x, 0.5f);
        EXPECT_NEAR(seen.y, shown.y, 0.5f);
    }
}

class NoticeBadgeTest : public test::EngineTest {};

// Change takes the notices added and the notices removed. The count runs 2, 1, 0, 3: the badge
// stays full size at 1, vanishes at 0 and remains hidden at 3.
TEST_F(NoticeBadgeTest, ShrinksAwayAtZeroAndNeverGrowsBack) {
    core::NoticeCounter::Change(2, 0);
    GameObject* badge = MakeObject("Badge");
    badge->AddComponent<NoticeBadge>();
    EXPECT_EQ(badge->transform()->localScale(), platform::Vector3::one());
    core::NoticeCounter::Change(0, 1);
    EXPECT_EQ(badge->transform()->localScale(), platform::Vector3::one());
    core::NoticeCounter::Change(0, 1);
    EXPECT_EQ(badge->transform()->localScale(), platform::Vector3::zero());
    core::NoticeCounter::Change(3, 0);
    EXPECT_EQ(badge->transform()->localScale(), platform::Vector3::zero());

    GameObject* fresh = MakeObject("FreshBadge");
    // The count returns to 0 before the component is added, so a badge that starts with nothing to
    // show must hide at once.
    core::NoticeCounter::Change(0, 3);
    fresh->AddComponent<NoticeBadge>();
    EXPECT_EQ(fresh->transform()->localScale(), platform::Vector3::zero());
}

}  // namespace
}  // namespace fern::battle
