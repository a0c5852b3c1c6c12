/*
 * Checks the shared helpers behind the tutorials: lasting progress flags, signals between screens,
 * switching off controls, and the bobbing motion of a pointer. The flag test walks a table of
 * readers and markers, restarting the engine after each mark to prove that the flag was stored.
 * The signal test uses a small component that counts what it hears while enabled. The last two
 * tests work on objects they build themselves and look at component state and positions.
 */
#include "core/tutorial_hub.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/sprite/tk2d_ui_item.h"
#include "platform/tween/tweens.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

class TutorialHubTest : public test::EngineTest {};

// Pairs the reader and the marker of one flag so that a single loop can test them all. Readers
// return int because some of the hub's getters do; the bool ones are wrapped in lambdas that give
// 1 or 0.
struct Flag {
    const char* name;
    int (*read)();
    void (*mark)();
};

const Flag kFlags[] = {
    {"stage prompt", [] { return TutorialHub::IsStagePromptSeen() ? 1 : 0; },
     &TutorialHub::MarkStagePromptSeen},
    {"skill", [] { return TutorialHub::IsSkillTutorialDone() ? 1 : 0; }, &TutorialHub::MarkSkillTutorialDone},
    {"equip", &TutorialHub::GetEquipTutorialDone, &TutorialHub::MarkEquipTutorialDone},
    {"stat point", &TutorialHub::GetStatPointTutorialDone, &TutorialHub::MarkStatPointTutorialDone},
    {"recruit", &TutorialHub::GetRecruitTutorialDone, &TutorialHub::MarkRecruitTutorialDone},
};

TEST_F(TutorialHubTest, EachFlagStartsUnsetAndStaysSetAcrossARestartWithoutTouchingTheOthers) {
    // The flags must survive a restart, so preferences have to go to disk before the first one is
    // read.
    UseDiskPrefs();
    for (const Flag& flag : kFlags)
        EXPECT_EQ(flag.read(), 0) << flag.name;

    for (std::size_t marked = 0; marked < std::size(kFlags); ++marked) {
        SCOPED_TRACE(kFlags[marked].name);
        kFlags[marked].mark();
        RestartEngine();
        // Marks pile up in table order: after the third mark, entries 0 to 2 must read 1 and the
        // rest 0. This catches a flag that is lost in a restart as well as two flags sharing one
        // key.
        for (std::size_t i = 0; i < std::size(kFlags); ++i)
            EXPECT_EQ(kFlags[i].read(), i <= marked ? 1 : 0) << kFlags[i].name;
    }
    EXPECT_FALSE(TutorialHub::inputLock);
}

// Records what arrives from the hub. Subscriptions follow the enabled state, so each signal added
// on enable must be removed on disable, or a disabled listener would go on counting.
class SignalListener : public platform::Behaviour {
public:
    std::vector<int> codes;
    int homeSteps = 0;
    int skillUpgrades = 0;
    int equips = 0;
    int stagePresses = 0;

    void OnEnable() override {
        TutorialHub::ActionSignal.Add(this, &SignalListener::OnAction);
        TutorialHub::HomeGuideStep.Add(this, &SignalListener::OnHomeStep);
        TutorialHub::SkillUpgraded.Add(this, &SignalListener::OnSkillUpgraded);
        TutorialHub::EquipDone.Add(this, &SignalListener::OnEquip);
        TutorialHub::StageButtonPressed.Add(this, &SignalListener::OnStagePressed);
    }
    void OnDisable() override {
        TutorialHub::ActionSignal.Remove(this, &SignalListener::OnAction);
        TutorialHub::HomeGuideStep.Remove(this, &SignalListener::OnHomeStep);
        TutorialHub::SkillUpgraded.Remove(this, &SignalListener::OnSkillUpgraded);
        TutorialHub::EquipDone.Remove(this, &SignalListener::OnEquip);
        TutorialHub::StageButtonPressed.Remove(this, &SignalListener::OnStagePressed);
    }

private:
    void OnAction(int code) { codes.push_back(code); }
    void OnHomeStep() { ++homeSteps; }
    void OnSkillUpgraded() { ++skillUpgrades; }
    void OnEquip() { ++equips; }
    void OnStagePressed() { ++stagePresses; }
};

TEST_F(TutorialHubTest, SignalsReachEnabledListenersOnly) {
    auto* listener = MakeComponent<SignalListener>("Tutorial");
    TutorialHub::RaiseActionSignal(0);
    TutorialHub::RaiseActionSignal(1);
    TutorialHub::RaiseHomeGuideStep();
    TutorialHub::RaiseSkillUpgraded();
    TutorialHub::RaiseEquipDone();
    TutorialHub::RaiseStageButtonPressed();
    // Disabling runs OnDisable, which unsubscribes. The two raises that follow must therefore
    // leave the codes at 0 and 1 and the press count at 1.
    listener->SetEnabled(false);
    TutorialHub::RaiseActionSignal(1);
    TutorialHub::RaiseStageButtonPressed();

    EXPECT_EQ(listener->codes, (std::vector<int>{0, 1}));
    EXPECT_EQ(listener->homeSteps, 1);
    EXPECT_EQ(listener->skillUpgrades, 1);
    EXPECT_EQ(listener->equips, 1);
    EXPECT_EQ(listener->stagePresses, 1);
}

TEST_F(TutorialHubTest, DisableControlsSwitchesOffOnlyTheControlsEachObjectHas) {
    platform::GameObject* colliderOnly = MakeObject("Stage1");
    auto* collider = colliderOnly->AddComponent<platform::BoxCollider2D>();
    // A behaviour that is not a control, added to show that it stays enabled while the collider
    // beside it is switched off.
    auto* other = colliderOnly->AddComponent<SignalListener>();

    platform::GameObject* everything =
        platform::GameObject::Create("Menu", std::make_unique<platform::RectTransform>());
    auto* button = everything->AddComponent<platform::Button>();
    auto* box = everything->AddComponent<platform::BoxCollider2D>();
    auto* item = everything->AddComponent<platform::Tk2dUIItem>();
    auto* toggle = everything->AddComponent<platform::Toggle>();

    // The null in the middle must be logged and skipped, with the object after it still handled.
    TutorialHub::DisableControls({colliderOnly, nullptr, everything});

    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(other->enabled());
    EXPECT_TRUE(colliderOnly->activeSelf());
    // The list type is spelled out because the four pointers have different types and share only a
    // base class.
    for (const platform::Behaviour* control :
         std::initializer_list<const platform::Behaviour*>{button, box, item, toggle})
        EXPECT_FALSE(control->enabled());
    EXPECT_TRUE(log().Contains("control to switch off is missing"));
}

TEST_F(TutorialHubTest, BobbingTwiceMakesOneEndlessTweenThereAndBack) {
    struct Case {
        const char* name;
        void (*bob)(platform::Transform*, float);
        float amplitude;
        platform::Vector3 peak;
    };
    // Peaks are the start (1, 2) plus the amplitude on one axis: vertical gives 2 - 0.5 = 1.5,
    // horizontal gives 1 + 0.5 = 1.5. The negative amplitude shows that the motion can begin
    // downward.
    const Case cases[] = {
        {"vertical", &TutorialHub::BobVertical, -0.5f, {1.0f, 1.5f, 0.0f}},
        {"horizontal", &TutorialHub::BobHorizontal, 0.5f, {1.5f, 2.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Tweens::KillAll();
        platform::GameObject* pointer = MakeObject("Pointer");
        pointer->transform()->SetPosition({1.0f, 2.0f, 0.0f});

        c.bob(pointer->transform(), c.amplitude);
        // A second call on the same transform must not stack another tween, or the two would both
        // move the pointer.
        c.bob(pointer->transform(), c.amplitude);
        EXPECT_EQ(platform::Tweens::Count(), 1);

        // One second out and one second back, in eight steps of 0.125 each. That step is exact in
        // binary, so the positions can be compared without a tolerance.
        RunSeconds(1.0f, 0.125f);
        EXPECT_EQ(pointer->transform()->position(), c.peak);
        RunSeconds(1.0f, 0.125f);
        EXPECT_EQ(pointer->transform()->position(), platform::Vector3(1.0f, 2.0f, 0.0f));
        // Ten more seconds show that the tween goes on repeating after its first round trip.
        RunSeconds(10.0f, 0.125f);
        EXPECT_TRUE(platform::Tweens::IsTweening(pointer->transform()));
        platform::Destroy(pointer);
        Step();
    }
}

}  // namespace
}  // namespace fern::core
