/*
 * Walks the equip lesson through its steps on a home screen built in code, checking after each
 * signal which hints show and which buttons are enabled. A test sets the progress first and then
 * calls Build, which wires the lesson while its object is inactive and activates it last. From
 * there the lesson is moved on either by a tap, which goes from the pointer driver through a
 * button to Switchboard and out as a hub event, or by an event raised directly.
 */
#include "menus/tutorials/tutorial_steps.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "content/menu_builder.h"
#include "core/event_hub.h"
#include "core/game_flags.h"
#include "core/game_state.h"
#include "core/stage_record.h"
#include "core/tutorial_hub.h"
#include "menus/tutorials/equip_tutorial.h"
#include "platform/canvas/button.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::ui {
namespace {

using platform::GameObject;

// What the screen's buttons do: the hero panel button opens the hero panel, the team view button the
// team view, and every other one is counted.
class Switchboard : public platform::Behaviour {
public:
    // These buttons raise no event, so the count is the only trace that a tap got through to one
    // of them.
    int otherPresses = 0;
    void HeroPanel() { core::EventHub::RaiseHeroPanelToggled(true); }
    void TeamView() { core::EventHub::RaiseTeamViewToggled(true); }
    void Other() { ++otherPresses; }
    // Buttons find their handler by name, so these strings have to match the ones Build chooses
    // between.
    static void RegisterMethods(platform::MethodTable& table) {
        table.Method("HeroPanel", &Switchboard::HeroPanel);
        table.Method("TeamView", &Switchboard::TeamView);
        table.Method("Other", &Switchboard::Other);
    }
};

constexpr int kControls = 12;
constexpr int kHeroPanelControl = 1;
constexpr int kTeamViewControl = 9;

// A small home screen of twelve buttons in a row, led by the equip lesson.
class TutorialStepsTest : public test::EngineTest {
protected:
    // Passing false still creates button 9 but leaves its entry in the lesson's list null, so
    // every other control keeps its index.
    void Build(bool withTeamViewControl = true) {
        GameObject* canvas = content::MenuBuilder::Canvas("Canvas");
        board = MakeComponent<Switchboard>("Board");
        GameObject* owner = MakeObject("EquipTutorial");
        // The component is added to an inactive object so that the lesson is not enabled before
        // its controls and hints are filled in; activating the owner at the end starts it with
        // everything set.
        owner->SetActive(false);
        tutorial = owner->AddComponent<EquipTutorial>();
        for (int i = 0; i < kControls; ++i) {
            const char* method = i == kHeroPanelControl  ? "HeroPanel"
                                 : i == kTeamViewControl ? "TeamView"
                                                         : "Other";
            // Centres run from -540 for control 0 to 450 for control 11. The step of 90 is wider
            // than the 80 of a button, so neighbours do not overlap and a tap lands on one
            // control.
            platform::Button* button = content::MenuBuilder::Button(
                "Control" + std::to_string(i), canvas, {-540.0f + 90.0f * static_cast<float>(i), 0.0f}, board,
                method, {80.0f, 60.0f});
            buttons[static_cast<std::size_t>(i)] = button;
            const bool present = withTeamViewControl || i != kTeamViewControl;
            tutorial->controls.emplace_back(present ? button->gameObject() : nullptr);
        }
        tutorial->firstHint = Hint("FirstHint");
        tutorial->firstArrow = Hint("FirstArrow");
        tutorial->secondArrow = Hint("SecondArrow");
        tutorial->thirdArrow = Hint("ThirdArrow");
        tutorial->hiddenObject = MakeObject("Hidden");
        owner->SetActive(true);
        // Gives the lesson a few frames to begin before a test looks at it.
        RunFrames(3);
    }

    // Hints start inactive, so one that is found active was shown by the lesson.
    GameObject* Hint(const std::string& name) {
        GameObject* hint = MakeObject(name);
        hint->SetActive(false);
        return hint;
    }

    bool Enabled(int i) const { return buttons[static_cast<std::size_t>(i)]->enabled(); }
    bool Shown(const platform::Ref<GameObject>& hint) const { return hint->activeSelf(); }
    // Checks both directions: the listed controls must be on and the rest off. The trace names the
    // index that differs.
    void ExpectOnlyEnabled(std::initializer_list<int> enabled) const {
        for (int i = 0; i < kControls; ++i) {
            SCOPED_TRACE(i);
            const bool expected = std::find(enabled.begin(), enabled.end(), i) != enabled.end();
            EXPECT_EQ(Enabled(i), expected);
        }
    }

    Switchboard* board = nullptr;
    EquipTutorial* tutorial = nullptr;
    std::array<platform::Button*, kControls> buttons{};
};

TEST_F(TutorialStepsTest, EachStepShowsItsHintAndFreesOnlyTheControlItAsksFor) {
    // Progress 1 is where the lesson runs; the last test shows 0 and 2 leaving it idle.
    core::GameState::SetProgress(1);
    Build();
    test::PointerDriver pointer([this] { Step(); });

    // Begin: every control off but the hero panel's, the first hint and its bobbing arrow up.
    ExpectOnlyEnabled({kHeroPanelControl});
    EXPECT_TRUE(Shown(tutorial->firstHint));
    EXPECT_TRUE(Shown(tutorial->firstArrow));
    EXPECT_TRUE(platform::Tweens::IsTweening(tutorial->firstArrow->transform()));
    EXPECT_FALSE(Shown(tutorial->hiddenObject));

    // A control that is off does not answer; the one that is on moves the lesson on.
    ASSERT_TRUE(pointer.TapObject(buttons[kTeamViewControl]->gameObject()));
    ASSERT_TRUE(pointer.TapObject(buttons[0]->gameObject()));
    EXPECT_EQ(board->otherPresses, 0);
    EXPECT_TRUE(Shown(tutorial->firstHint));
    // This tap runs Switchboard::HeroPanel, whose event hides the arrow; the first hint stays
    // until the team view opens.
    ASSERT_TRUE(pointer.TapObject(buttons[kHeroPanelControl]->gameObject()));
    EXPECT_FALSE(Shown(tutorial->firstArrow));
    // A panel closing is not the signal any step waits for.
    core::EventHub::RaiseHeroPanelToggled(false);
    EXPECT_FALSE(Shown(tutorial->firstArrow));

    // Raised directly, without tapping control 9, so the step is seen to follow the event and not
    // the button.
    core::EventHub::RaiseTeamViewToggled(true);
    EXPECT_FALSE(Shown(tutorial->firstHint));
    ExpectOnlyEnabled({kHeroPanelControl, kTeamViewControl});

    core::TutorialHub::RaiseEquipDone();
    EXPECT_TRUE(Shown(tutorial->secondArrow));
    EXPECT_TRUE(platform::Tweens::IsTweening(tutorial->secondArrow->transform()));
    // Control 9 is swapped for 7, 8 and 11, while control 1 stays on until the team view closes.
    ExpectOnlyEnabled({kHeroPanelControl, 7, 8, 11});

    core::EventHub::RaiseTeamViewToggled(false);
    EXPECT_FALSE(Shown(tutorial->secondArrow));
    EXPECT_TRUE(Shown(tutorial->thirdArrow));
    ExpectOnlyEnabled({7, 8, 11});
    // Control 11 is wired to Other, so a count of exactly 1 also confirms that the earlier tap on
    // control 0 added nothing.
    ASSERT_TRUE(pointer.TapObject(buttons[11]->gameObject()));
    EXPECT_EQ(board->otherPresses, 1);

    core::EventHub::RaiseStageSelected(std::make_shared<core::StageRecord>());
    EXPECT_FALSE(Shown(tutorial->thirdArrow));
    EXPECT_TRUE(log().Contains("EquipTutorial: open the hero panel"));
    EXPECT_TRUE(log().Contains("EquipTutorial: gear equipped; close the panel"));
}

TEST_F(TutorialStepsTest, AControlTheSceneLacksIsSkippedWithALogLine) {
    core::GameState::SetProgress(1);
    Build(false);
    core::EventHub::RaiseTeamViewToggled(true);
    core::TutorialHub::RaiseEquipDone();
    EXPECT_TRUE(log().Contains("EquipTutorial: control 9 is not in the scene; skipped"));
    // The button left out of the lesson's list is not the lesson's to switch.
    ExpectOnlyEnabled({kHeroPanelControl, 7, 8, kTeamViewControl, 11});
}

TEST_F(TutorialStepsTest, OffItsProgressOrWithTheSkipSwitchNoControlIsTouched) {
    const struct {
        const char* label;
        // The skip case uses progress 1, at which the lesson would otherwise run, so the switch
        // alone holds it back.
        int progress;
        bool skip;
    } cases[] = {{"progress 0", 0, false}, {"progress 2", 2, false}, {"skip switch", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The framework sets the fixture up once per test, so each case tears it down and sets it
        // up again by hand. The pairs stay balanced: the framework's own final TearDown matches
        // the last SetUp here.
        TearDown();
        SetUp();
        log().Clear();
        core::GameState::SetProgress(c.progress);
        core::GameFlags::skipTutorials = c.skip;
        Build();
        ExpectOnlyEnabled({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        // Build ends by activating this object, so finding it inactive means the lesson switched
        // itself off.
        EXPECT_FALSE(tutorial->gameObject()->activeSelf());
        EXPECT_FALSE(Shown(tutorial->firstHint));
    }
}

}  // namespace
}  // namespace fern::ui
