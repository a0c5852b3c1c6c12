/*
 * This object is itself the pointer: it moves over the hero, then over the enemy, and finally
 * gives way to a separate hand that demonstrates the drag. Start points at the hero and takes the
 * shared inputLock, while HandRoutine finds the enemy and turns its collider off. In both popup
 * handlers a nonzero position only hides the hint, and a zero position moves the lesson on. The
 * enemy's handler releases the lock, a landed attack swaps the hints, and a clear step ends the
 * lesson.
 */
#include "menus/tutorials/first_battle_tutorial.h"

#include "core/game_events.h"
#include "core/game_state.h"
#include "core/tags.h"
#include "core/tutorial_hub.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

namespace {

constexpr int kAttackLanded = 1;

}  // namespace

void FirstBattleTutorial::OnEnable() {
    core::GameEvents::HeroInfoPopup.Add(this, &FirstBattleTutorial::OnHeroInfo);
    core::GameEvents::EnemyInfoPopup.Add(this, &FirstBattleTutorial::OnEnemyInfo);
    core::TutorialHub::ActionSignal.Add(this, &FirstBattleTutorial::OnAction);
    core::GameEvents::StageClearStep.Add(this, &FirstBattleTutorial::OnClearStep);
}

void FirstBattleTutorial::OnDisable() {
    core::GameEvents::HeroInfoPopup.Remove(this, &FirstBattleTutorial::OnHeroInfo);
    core::GameEvents::EnemyInfoPopup.Remove(this, &FirstBattleTutorial::OnEnemyInfo);
    core::TutorialHub::ActionSignal.Remove(this, &FirstBattleTutorial::OnAction);
    core::GameEvents::StageClearStep.Remove(this, &FirstBattleTutorial::OnClearStep);
    // The lock belongs to this lesson: a battle left or won while it leads must not carry it on.
    if (lockedInput_) core::TutorialHub::inputLock = false;
    // Reset so that a later disable, with no new lock taken here, leaves a lock set elsewhere
    // alone.
    lockedInput_ = false;
}

void FirstBattleTutorial::Start() {
    if (Skipped()) return;
    // Saved before PointAt moves this object; OnEnemyInfo returns it here for the drag step.
    startPosition = transform()->position();
    if (core::GameState::GetProgress() != 0) {
        gameObject()->SetActive(false);
        return;
    }
    platform::GameObject* firstHero = platform::GameObject::FindWithTag(core::Tags::hero);
    if (!firstHero) {
        Note("no hero in the battle; the lesson is left out");
        // This exit comes before the lock is taken, so there is nothing to release.
        gameObject()->SetActive(false);
        return;
    }
    Note("hold the hero");
    LockControls();
    Show(infoHint, "infoHint");
    hero = firstHero;
    PointAt(firstHero);
    // The routine waits for the end of the frame before it looks for an enemy, so the lock set
    // below is already in place if the routine has to release it.
    StartCoroutine("HandRoutine");
    core::TutorialHub::inputLock = true;
    lockedInput_ = true;
}

platform::Routine FirstBattleTutorial::HandRoutine() {
    co_await platform::WaitForEndOfFrame{};
    platform::GameObject* firstEnemy = platform::GameObject::FindWithTag(core::Tags::enemy);
    if (!firstEnemy) {
        Note("no enemy in the battle; the lesson ends");
        core::TutorialHub::inputLock = false;
        // Deactivating runs OnDisable, which also clears lockedInput_, still true at this point.
        gameObject()->SetActive(false);
        co_return;
    }
    enemy = firstEnemy;
    // The enemy stays untouchable through the first step; OnHeroInfo turns its collider on when
    // its turn comes.
    SetCollider2DEnabled(firstEnemy, false);
}

void FirstBattleTutorial::PointAt(platform::GameObject* unit) {
    const platform::Vector3 at = unit->transform()->position();
    float top = at.y;
    // Without a collider the unit's own y serves as the top. For a unit at y 1 whose collider
    // reaches 2.5, the pointer goes to 2.5 plus handLift.
    if (auto* collider = unit->GetComponent<platform::Collider2D>()) top = collider->bounds().max().y;
    transform()->SetPosition({at.x, top + handLift, 0.0f});
    TapDown();
}

void FirstBattleTutorial::OnHeroInfo(core::UnitInfo*, core::HeroType, core::HeroStats*,
                                     platform::Vector3 position) {
    if (Skipped()) return;
    if (position != platform::Vector3::zero()) {
        Hide(infoHint, "infoHint");
        return;
    }
    // The lock doubles as a step marker: once OnEnemyInfo has released it, later hero popups do
    // not restart the enemy step.
    if (!core::TutorialHub::inputLock) return;
    platform::GameObject* target = enemy.get();
    if (!target) return;
    Note("hold the enemy");
    Show(infoHint, "infoHint");
    // A tween still running on this transform would go on moving the pointer after PointAt has
    // placed it.
    platform::Tweens::Kill(transform());
    SetCollider2DEnabled(target, true);
    PointAt(target);
    // With the hero's collider off, the enemy is the unit left to hold; OnEnemyInfo turns the
    // hero's back on for the drag.
    SetCollider2DEnabled(hero.get(), false);
}

void FirstBattleTutorial::OnEnemyInfo(core::UnitInfo*, battle::EnemyUnit*, platform::Vector3 position) {
    if (Skipped()) return;
    if (position != platform::Vector3::zero()) {
        Hide(infoHint, "infoHint");
        return;
    }
    if (!core::TutorialHub::inputLock) return;
    Note("drag the hero onto the enemy");
    SetCollider2DEnabled(hero.get(), true);
    Show(dragHint, "dragHint");
    platform::Tweens::Kill(transform());
    transform()->SetPosition(startPosition);
    // Released before the checks below, so a missing hand or unit costs only the demonstration and
    // does not leave the input locked.
    core::TutorialHub::inputLock = false;
    lockedInput_ = false;
    platform::Transform* hand = dragHand.get();
    if (!hand || !hero || !enemy) {
        Note("no hand or unit for the drag demonstration; skipped");
        return;
    }
    hand->gameObject()->SetActive(true);
    RunDragDemo(hand->gameObject(), hero->transform()->position(), enemy->transform()->position());
}

void FirstBattleTutorial::OnAction(int code) {
    if (Skipped() || code != kAttackLanded) return;
    platform::GameObject* after = postAttackHint.get();
    // The signal can come again with later attacks; an active second hint shows that the swap is
    // already done.
    if (after && after->activeSelf()) return;
    Note("first attack landed");
    Hide(preAttackHint, "preAttackHint");
    Show(postAttackHint, "postAttackHint");
    if (platform::Transform* hand = dragHand.get()) hand->gameObject()->SetActive(false);
}

void FirstBattleTutorial::OnClearStep(core::ClearStep) {
    if (Skipped()) return;
    Note("done");
    gameObject()->SetActive(false);
}

void FirstBattleTutorial::RegisterMethods(platform::MethodTable& table) {
    table.Coroutine("HandRoutine", &FirstBattleTutorial::HandRoutine);
}

}  // namespace fern::ui
