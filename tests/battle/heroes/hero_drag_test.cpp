/*
 * Drives hero drags with a simulated pointer and checks what a release does on an enemy, an ally,
 * a skill icon or empty ground. A small listener turns the battle's events into journal lines, and
 * the tests count those lines next to the state of hero, aim line and markers. Presses, moves and
 * releases must come in that order, since what the pointer passes on its way sets the target that
 * the release acts on. Holding and tapping are covered as well, with the info pop-up as the result
 * to watch.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/aim_line.h"
#include "battle/heroes/hero_unit.h"
#include "battle/units/battle_names.h"
#include "battle/units/object_lists.h"
#include "core/game_events.h"
#include "core/skill_slot.h"
#include "core/tags.h"
#include "core/tutorial_hub.h"
#include "core/unit_events.h"
#include "platform/render/camera.h"
#include "tests/battle/heroes/hero_kind_fixture.h"

namespace fern::battle {
namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Writes what the drag tells the rest of the battle into the journal.
class DragJournal : public platform::Behaviour {
public:
    // The events are global and outlive this component, so each Add needs its matching Remove in
    // OnDisable; a handler left behind could be called after the journal is gone.
    void OnEnable() override {
        core::GameEvents::HeroInfoPopup.Add(this, &DragJournal::OnPopup);
        core::GameEvents::TargetMarker.Add(this, &DragJournal::OnTargetMarker);
        core::GameEvents::HeroSupportUsed.Add(this, &DragJournal::OnSupport);
        core::UnitEvents::HeroSkillUsed.Add(this, &DragJournal::OnSkill);
        core::UnitEvents::HeroSelected.Add(this, &DragJournal::OnSelected);
        core::TutorialHub::ActionSignal.Add(this, &DragJournal::OnAction);
    }
    void OnDisable() override {
        core::GameEvents::HeroInfoPopup.Remove(this, &DragJournal::OnPopup);
        core::GameEvents::TargetMarker.Remove(this, &DragJournal::OnTargetMarker);
        core::GameEvents::HeroSupportUsed.Remove(this, &DragJournal::OnSupport);
        core::UnitEvents::HeroSkillUsed.Remove(this, &DragJournal::OnSkill);
        core::UnitEvents::HeroSelected.Remove(this, &DragJournal::OnSelected);
        core::TutorialHub::ActionSignal.Remove(this, &DragJournal::OnAction);
    }

private:
    void OnPopup(core::UnitInfo* info, core::HeroType kind, core::HeroStats*, Vector3 at) {
        // Hiding is recognised by a position of exactly zero, so a pop-up shown at the world
        // origin would be noted as hidden.
        const bool hidden = at.x == 0.0f && at.y == 0.0f && at.z == 0.0f;
        test::Note(std::string(hidden ? "popup hide " : "popup show ") +
                   std::to_string(static_cast<int>(kind)) + (info ? "" : " without info"));
    }
    void OnTargetMarker(core::UnitInfo*, EnemyUnit* enemy, bool clear, Vector3) {
        // The clear flag wins over the enemy passed with it, and an event with neither is noted as
        // "marker none".
        test::Note(clear ? "marker clear" : enemy ? "marker " + enemy->name() : "marker none");
    }
    void OnSupport() { test::Note("support"); }
    void OnSkill() { test::Note("skill"); }
    // An empty kind means that the selection was dropped, which is noted as "selected none".
    void OnSelected(std::optional<core::HeroType> kind, core::HeroStats*) {
        test::Note("selected " + (kind ? std::to_string(static_cast<int>(*kind)) : std::string("none")));
    }
    void OnAction(int code) { test::Note("tutorial " + std::to_string(code)); }
};

class HeroDragTest : public test::HeroKindTest {
protected:
    void SetUp() override {
        HeroKindTest::SetUp();
        // The journal joins after the base set-up, and the lines are then cleared, so counts start
        // from the test's own first press.
        MakeComponent<DragJournal>("DragJournal");
        lines.clear();
    }

    // Drops the depth, because the pointer works in screen coordinates only.
    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 screen = platform::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // Visibility is read from the x scale: a line scaled to zero counts as hidden.
    bool LineShown() const { return AimLine::lineTransform->localScale().x > 0.0f; }
    bool HasAllyMarker(const HeroUnit* hero) const {
        return ObjectLists::LiveChild(hero->transform(), BattleNames::targetMarkerChild) != nullptr;
    }
    bool HasTargetMarker(const EnemyUnit* enemy) const {
        return ObjectLists::LiveChild(enemy->transform(), BattleNames::targetMarkerChild) != nullptr;
    }
};

TEST_F(HeroDragTest, ReleaseOnAnEnemyAttacksIt) {
    HeroUnit* ranged = Hero(2);
    EnemyUnit* target = Enemy(1);
    pointer.PressObject(ranged->gameObject());
    EXPECT_TRUE(ranged->dragging);
    // Passing over another enemy first shows that the target follows the pointer and does not
    // stick to the first one reached.
    pointer.MoveToObject(Enemy(0)->gameObject());
    pointer.MoveToObject(target->gameObject());
    // One enemy target at most: the second replaces the first.
    ASSERT_EQ(ranged->enemyTargets.size(), 1u);
    EXPECT_EQ(ranged->enemyTargets.front(), target->gameObject());
    EXPECT_TRUE(HasTargetMarker(target));
    EXPECT_TRUE(LineShown());
    pointer.Release();
    EXPECT_TRUE(ranged->acted);
    EXPECT_FALSE(ranged->dragging);
    EXPECT_FALSE(LineShown());
    EXPECT_FALSE(HasTargetMarker(target));
    // This signal goes with an attack; the skill test below expects none.
    EXPECT_EQ(CountLines("tutorial 1"), 1);
    // Each enemy reached raised its marker once; leaving the first and the release cleared them.
    EXPECT_EQ(CountLines("marker " + target->name()), 2);
    EXPECT_EQ(CountLines("marker clear"), 2);
    EXPECT_EQ(CountLines("selected 2"), 1);
    EXPECT_EQ(CountLines("selected none"), 1);
}

TEST_F(HeroDragTest, ReleaseOnAnAllySupportsOnlyForTheSupportKinds) {
    struct Case {
        int kind;
        bool supports;
    };
    for (const Case c : {Case{2, false}, Case{4, false}, Case{3, true}, Case{1, true}}) {
        SCOPED_TRACE(c.kind);
        // The journal is emptied on each pass, since the support count is meant for one hero
        // alone.
        lines.clear();
        HeroUnit* hero = Hero(c.kind);
        // Hero 3 is the ally except when it is the one dragged, so nobody is dropped on itself.
        HeroUnit* ally = Hero(c.kind == 3 ? 2 : 3);
        pointer.PressObject(hero->gameObject());
        pointer.MoveToObject(ally->gameObject());
        EXPECT_EQ(HasAllyMarker(ally), c.supports);
        pointer.Release();
        // A kind that cannot support keeps its turn, so acted must stay false for heroes 2 and 4.
        EXPECT_EQ(hero->acted, c.supports);
        EXPECT_EQ(CountLines("support"), c.supports ? 1 : 0);
        // The marker must go on release whether or not the support took place.
        EXPECT_FALSE(HasAllyMarker(ally));
    }
}

TEST_F(HeroDragTest, ReleaseOnASkillIconUsesThatSkillOverTheEnemyPassedOnTheWay) {
    GameObject* icon = MakeSkillIcon("Skill2");
    HeroUnit* melee = Hero(4);
    melee->stats->rage = 100.0f;
    pointer.PressObject(melee->gameObject());
    // Leaves an enemy behind as a possible target, so the release has to prefer the icon. One
    // "skill" line and no "tutorial 1" line show that no attack was started.
    pointer.MoveToObject(Enemy(0)->gameObject());
    pointer.MoveToObject(icon);
    EXPECT_EQ(melee->chosenSkill, core::SkillSlot::Skill2);
    pointer.Release();
    EXPECT_TRUE(melee->acted);
    EXPECT_EQ(CountLines("skill"), 1);
    EXPECT_EQ(CountLines("tutorial 1"), 0);
    // Skill 2 is the plunder run: it empties the rage bar.
    RunBattleSeconds(1.0f);
    EXPECT_FLOAT_EQ(melee->stats->rage, 0.0f);
}

// Regression: a skill icon whose name carries no slot number used to throw.
TEST_F(HeroDragTest, AnIconWithoutASlotNumberIsNoSkill) {
    // The names cover a letter in place of the number, no number at all, and a number that belongs
    // to no slot.
    for (const char* name : {"SkillX", "Skill", "Skill9"}) {
        SCOPED_TRACE(name);
        GameObject* icon = MakeSkillIcon(name);
        HeroUnit* hero = Hero(2);
        pointer.PressObject(hero->gameObject());
        pointer.MoveToObject(icon);
        // The value-initialised slot stands for no chosen skill.
        EXPECT_EQ(hero->chosenSkill, core::SkillSlot{});
        pointer.Release();
        // The turn is kept, which is also why the same hero can be pressed again on the next pass.
        EXPECT_FALSE(hero->acted);
        EXPECT_TRUE(log().Contains("names no skill slot"));
        // Removes the icon so that the next pass meets only its own.
        platform::Destroy(icon);
        RunBattleSeconds(0.5f);
    }
}

TEST_F(HeroDragTest, ReleaseOnEmptyGroundKeepsTheTurnAndTheLineGoesBack) {
    HeroUnit* hero = Hero(1);
    // Distances are taken from the centre of the collider: 1.9 units up must keep the line hidden,
    // 3 units up must show it.
    const Vector3 centre = hero->GetComponent<platform::Collider2D>()->bounds().center;
    pointer.PressObject(hero->gameObject());
    // Within two world units of the hero the line stays hidden, though the camera is ten units away.
    pointer.MoveTo(ScreenOf(centre + Vector3{0.0f, 1.9f, 0.0f}));
    EXPECT_FALSE(LineShown());
    pointer.MoveTo(ScreenOf(centre + Vector3{0.0f, 3.0f, 0.0f}));
    EXPECT_TRUE(LineShown());
    // The length grows with the distance in world units, so 3 units give three times the default
    // width.
    EXPECT_FLOAT_EQ(AimLine::sprite->dimensions().x, 3.0f * AimLine::defaultSize.x);
    pointer.Release();
    EXPECT_FALSE(hero->acted);
    EXPECT_TRUE(Acting(hero));
    // Letting go does not hide the line at once: it takes backSeconds to return, and one extra
    // frame covers the rounding to whole steps.
    EXPECT_TRUE(LineShown());
    RunBattleSeconds(AimLine::backSeconds + kFrame);
    EXPECT_FALSE(LineShown());
    EXPECT_EQ(AimLine::sprite->dimensions().x, AimLine::defaultSize.x);
}

TEST_F(HeroDragTest, HeldPressShowsTheInfoPopupAlsoForAHeroThatHasActed) {
    HeroUnit* hero = Hero(3);
    // Set before the press, because a hero that has acted must refuse the drag but still answer a
    // held press.
    hero->acted = true;
    pointer.PressObject(hero->gameObject());
    EXPECT_FALSE(hero->dragging);
    // The hold time lies between one and two frames, so the first step shows nothing and the
    // second opens the pop-up.
    Step(kFrame);
    EXPECT_EQ(CountLines("popup show 3"), 0);
    Step(kFrame);
    EXPECT_EQ(CountLines("popup show 3"), 1);
    // Moves off the hero; with no drag under way, no aim line may appear.
    pointer.MoveTo(ScreenOf(Vector3{0.0f, 3.0f, 0.0f}));
    EXPECT_FALSE(LineShown());
    pointer.Release();
    // Leaving the hero hid the pop-up, and the release hides it again.
    EXPECT_EQ(CountLines("popup hide 3"), 2);
    EXPECT_EQ(CountLines("marker clear"), 1);
    // A press that starts no drag selects nobody, although its release still clears the marker.
    EXPECT_EQ(CountLines("selected 3"), 0);
}

TEST_F(HeroDragTest, AShortTapShowsNoPopupAndKeepsTheTurn) {
    HeroUnit* hero = Hero(2);
    pointer.TapObject(hero->gameObject());
    // Runs on after the tap so that a hold timer left running would show its pop-up late and be
    // caught.
    RunBattleSeconds(0.5f);
    EXPECT_EQ(CountLines("popup show 2"), 0);
    // The release sends its hide even though no pop-up was opened.
    EXPECT_EQ(CountLines("popup hide 2"), 1);
    EXPECT_FALSE(hero->acted);
    EXPECT_TRUE(Acting(hero));
}

}  // namespace
}  // namespace fern::battle
