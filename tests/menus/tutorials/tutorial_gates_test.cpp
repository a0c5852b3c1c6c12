/*
 * Checks when each lesson starts, using bare objects instead of the game's scenes. A table row
 * names a component, the progress, an optional done flag and the skip switch; Start applies them
 * and then activates the object, and the test compares its log line and active state. Two further
 * tests cover the bag pointer and the formation hint, which react to hub events after their start.
 * The fixture is rebuilt for each row or case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/event_hub.h"
#include "core/game_flags.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "menus/tutorials/battle_item_tutorial.h"
#include "menus/tutorials/equip_tutorial.h"
#include "menus/tutorials/inventory_tutorial_pointer.h"
#include "menus/tutorials/recruit_tutorial.h"
#include "menus/tutorials/recruit_tutorial_hint.h"
#include "menus/tutorials/skill_tutorial.h"
#include "menus/tutorials/stat_point_tutorial.h"
#include "platform/objects/game_object.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using core::Keys;
using platform::GameObject;

// One row of the gate table. An empty flag means that none is set, and a null firstStep means that
// no opening step may be logged.
struct Gate {
    const char* label;
    // Hides the component's type behind a function, so that lessons of different classes fit in
    // one table.
    std::function<void(GameObject*)> add;
    int progress;
    // The one-time flag set before the start, if any.
    std::string_view flag;
    bool skip;
    // Whether its first step begins, and whether its object is still active after the start.
    const char* firstStep;
    bool staysActive;
};

// Binds the component type at compile time; the object comes later, when Start calls the function.
template <class T>
std::function<void(GameObject*)> Add() {
    return [](GameObject* object) { object->AddComponent<T>(); };
}

class TutorialGatesTest : public test::EngineTest {
protected:
    GameObject* Start(const Gate& gate) {
        // Progress, flag and switch all have to be in place before the object is activated, since
        // the lesson decides on them when it starts.
        core::GameState::SetProgress(gate.progress);
        if (!gate.flag.empty()) platform::PlayerPrefs::SetInt(gate.flag, 1);
        // Written for each row, false included, so that a skipped row cannot affect the next one.
        core::GameFlags::skipTutorials = gate.skip;
        GameObject* object = MakeObject("Lesson");
        object->SetActive(false);
        // The component joins an inactive object, so it starts only at the activation below.
        gate.add(object);
        object->SetActive(true);
        RunFrames(3);
        return object;
    }
};

TEST_F(TutorialGatesTest, EachTutorialRunsAtItsProgressOnlyUntilItsFlagIsSetAndNeverWithTheSkipSwitch) {
    // Each lesson is tried at its own progress and, for most, at the values beside it: equip runs
    // at 1 but not at 0 or 2. The done and skipped rows keep the right progress, so only the flag
    // or the switch can stop them.
    const Gate gates[] = {
        {"equip at 1", Add<EquipTutorial>(), 1, {}, false, "open the hero panel", true},
        {"equip done", Add<EquipTutorial>(), 1, Keys::equipTutorialDoneKey, false, nullptr, false},
        {"equip at 0", Add<EquipTutorial>(), 0, {}, false, nullptr, false},
        {"equip at 2", Add<EquipTutorial>(), 2, {}, false, nullptr, false},
        {"equip skipped", Add<EquipTutorial>(), 1, {}, true, nullptr, false},
        {"stat point at 2", Add<StatPointTutorial>(), 2, {}, false, "open the hero panel", true},
        {"stat point done", Add<StatPointTutorial>(), 2, Keys::statPointTutorialDoneKey, false, nullptr,
         false},
        {"stat point at 1", Add<StatPointTutorial>(), 1, {}, false, nullptr, false},
        {"stat point at 3", Add<StatPointTutorial>(), 3, {}, false, nullptr, false},
        {"stat point skipped", Add<StatPointTutorial>(), 2, {}, true, nullptr, false},
        {"skill at 3", Add<SkillTutorial>(), 3, {}, false, "open the team view", true},
        {"skill done", Add<SkillTutorial>(), 3, Keys::skillTutorialDoneKey, false, nullptr, false},
        {"skill at 4", Add<SkillTutorial>(), 4, {}, false, nullptr, false},
        {"skill skipped", Add<SkillTutorial>(), 3, {}, true, nullptr, false},
        {"recruit at 4", Add<RecruitTutorial>(), 4, {}, false, "open the hero panel", true},
        {"recruit done", Add<RecruitTutorial>(), 4, Keys::recruitTutorialDoneKey, false, nullptr, false},
        {"recruit at 3", Add<RecruitTutorial>(), 3, {}, false, nullptr, false},
        {"recruit at 5", Add<RecruitTutorial>(), 5, {}, false, nullptr, false},
        {"recruit skipped", Add<RecruitTutorial>(), 4, {}, true, nullptr, false},
        {"item at 1", Add<BattleItemTutorial>(), 1, {}, false, "open the item bag", true},
        {"item at 0", Add<BattleItemTutorial>(), 0, {}, false, nullptr, false},
        {"item at 2", Add<BattleItemTutorial>(), 2, {}, false, nullptr, false},
        // The battle's lessons leave their object as the scene has it when the switch is set.
        {"item skipped", Add<BattleItemTutorial>(), 1, {}, true, nullptr, true},
        {"bag pointer at any progress", Add<InventoryTutorialPointer>(), 7, {}, false, nullptr, true},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.label);
        TearDown();
        SetUp();
        // An earlier row's log line would otherwise satisfy or break the check for this one.
        log().Clear();
        GameObject* object = Start(gate);
        EXPECT_EQ(object->activeSelf(), gate.staysActive);
        // Log lines begin with the object's name, which Start sets to Lesson. The first steps in
        // the table all begin with the word open, so the negative check looks for that much.
        if (gate.firstStep)
            EXPECT_TRUE(log().Contains(std::string("Lesson: ") + gate.firstStep)) << log().Text();
        else
            EXPECT_FALSE(log().Contains("Lesson: open")) << log().Text();
    }
}

TEST_F(TutorialGatesTest, TheBagPointerEndsWithThePlayersOwnDragAndStaysOffOnceGearIsWorn) {
    for (const bool worn : {false, true}) {
        SCOPED_TRACE(worn ? "gear worn" : "no gear worn");
        TearDown();
        SetUp();
        log().Clear();
        // The pointer has no flag of its own in this test; the equip lesson's done flag is what
        // tells it that gear is worn.
        if (worn) platform::PlayerPrefs::SetInt(Keys::equipTutorialDoneKey, 1);
        GameObject* owner = MakeObject("BagPointer");
        owner->SetActive(false);
        auto* pointer = owner->AddComponent<InventoryTutorialPointer>();
        GameObject* hint = MakeObject("BagHint");
        // Starts hidden, so if it is active later, the pointer has shown it.
        hint->SetActive(false);
        pointer->pointerHint = hint;
        pointer->dragFrom = MakeObject("BagSlot1");
        pointer->dragTo = MakeObject("BagSlot2");
        // Moves the drag's end away from where a new object stands, so that the two slots do not
        // lie on one spot.
        pointer->dragTo->transform()->SetPosition({3.0f, 0.0f, 0.0f});
        owner->SetActive(true);
        RunFrames(3);
        EXPECT_EQ(hint->activeSelf(), !worn);
        EXPECT_EQ(log().Contains("BagPointer: drag from BagSlot1 to BagSlot2"), !worn);
        // False reports the end of a drag and changes nothing; true, the player starting one,
        // switches the pointer off. Both hold with gear worn too, when the hint was not shown.
        core::EventHub::RaiseItemDragToggled(false);
        EXPECT_TRUE(owner->activeSelf());
        core::EventHub::RaiseItemDragToggled(true);
        EXPECT_FALSE(owner->activeSelf());
    }
}

TEST_F(TutorialGatesTest, TheFormationHintFollowsTheRecruitLessonOnlyWhileItsProgressLasts) {
    // The hint needs all three at once: the recruit flag, progress 4 and the team view opening.
    // Each of the last three cases takes away one of them.
    const struct {
        const char* label;
        int progress;
        bool recruitDone;
        bool shown;
        bool expectHint;
    } cases[] = {
        {"after the lesson", 4, true, true, true},
        {"team view closed", 4, true, false, false},
        {"before the lesson", 4, false, true, false},
        {"past the progress", 5, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TearDown();
        SetUp();
        log().Clear();
        core::GameState::SetProgress(c.progress);
        if (c.recruitDone) platform::PlayerPrefs::SetInt(Keys::recruitTutorialDoneKey, 1);
        // This object is active from the moment it is made, so the hint and its target have to be
        // assigned before the first frame runs.
        auto* hint = MakeComponent<RecruitTutorialHint>("FormationHand");
        GameObject* shownHint = MakeObject("FormationHint");
        shownHint->SetActive(false);
        hint->hintObject = shownHint;
        hint->moveTarget = MakeObject("Formation")->transform();
        RunFrames(2);
        core::EventHub::RaiseTeamViewToggled(c.shown);
        EXPECT_EQ(shownHint->activeSelf(), c.expectHint);
        // Placing a party member switches the hint's object off in all four cases, even where the
        // hint did not appear.
        core::EventHub::RaisePartyMemberPlaced();
        EXPECT_FALSE(hint->gameObject()->activeSelf());
    }
}

}  // namespace
}  // namespace fern::ui
