/*
 * Game signals drive this lesson from step to step. Start lets it run only at progress 1, and
 * FindUnitsRoutine then looks up both units and turns the enemy's collider off. Opening the bag
 * starts a hand demonstration towards the hero, using the rage item redirects it from the hero to
 * the skill, and using a skill swaps the hints and turns the enemy's collider on again. No step is
 * stored, so each handler acts whenever its signal comes. A clear step deactivates the object,
 * which also unsubscribes it.
 */
#include "menus/tutorials/battle_item_tutorial.h"

#include "core/game_events.h"
#include "core/game_state.h"
#include "core/tags.h"
#include "core/unit_events.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

namespace {

constexpr float kArrowDip = -0.5f;

}  // namespace

void BattleItemTutorial::OnEnable() {
    core::GameEvents::ItemBagToggled.Add(this, &BattleItemTutorial::OnBagToggled);
    core::GameEvents::ItemDragStarted.Add(this, &BattleItemTutorial::OnItemDragStarted);
    core::GameEvents::RageItemUsed.Add(this, &BattleItemTutorial::OnRageItemUsed);
    core::UnitEvents::HeroSkillUsed.Add(this, &BattleItemTutorial::OnSkillUsed);
    core::GameEvents::StageClearStep.Add(this, &BattleItemTutorial::OnClearStep);
}

void BattleItemTutorial::OnDisable() {
    core::GameEvents::ItemBagToggled.Remove(this, &BattleItemTutorial::OnBagToggled);
    core::GameEvents::ItemDragStarted.Remove(this, &BattleItemTutorial::OnItemDragStarted);
    core::GameEvents::RageItemUsed.Remove(this, &BattleItemTutorial::OnRageItemUsed);
    core::UnitEvents::HeroSkillUsed.Remove(this, &BattleItemTutorial::OnSkillUsed);
    core::GameEvents::StageClearStep.Remove(this, &BattleItemTutorial::OnClearStep);
}

void BattleItemTutorial::Start() {
    if (Skipped()) return;
    if (core::GameState::GetProgress() != 1) {
        gameObject()->SetActive(false);
        return;
    }
    Note("open the item bag");
    // Started by name, so the string must match the entry in RegisterMethods.
    StartCoroutine("FindUnitsRoutine");
    LockControls();
    Show(introHint, "introHint");
    ShowBobbingVertical(bagArrow, kArrowDip);
}

platform::Routine BattleItemTutorial::FindUnitsRoutine() {
    // Waiting for the end of the frame lets units that are created during this frame be found by
    // their tags.
    co_await platform::WaitForEndOfFrame{};
    hero = platform::GameObject::FindWithTag(core::Tags::hero);
    enemy = platform::GameObject::FindWithTag(core::Tags::enemy);
    if (!hero || !enemy) Note("the battle lacks a hero or an enemy to point at");
    SetCollider2DEnabled(enemy.get(), false);
}

void BattleItemTutorial::OnBagToggled(bool shown) {
    if (Skipped() || !shown) return;
    Note("drag the rage item onto the hero");
    Hide(bagArrow, "bagArrow");
    platform::GameObject* demo = Resolve(hand, "hand");
    // The demonstration needs the hero as its end point; without one the arrow is gone but the
    // hand is not switched on.
    if (!demo || !hero) return;
    demo->SetActive(true);
    RunDragDemo(demo, demo->transform()->position(), hero->transform()->position());
}

void BattleItemTutorial::OnItemDragStarted() {}

void BattleItemTutorial::OnRageItemUsed() {
    if (Skipped()) return;
    Note("drag the hero onto its skill");
    platform::GameObject* demo = Resolve(hand, "hand");
    if (!demo) return;
    // Stops the earlier drag towards the hero, so that two tweens do not move the hand at once.
    // This comes before the target check, so the old demonstration ends even when no new one can
    // begin.
    platform::Tweens::Kill(demo->transform());
    if (!hero || !skillTarget) return;
    RunDragDemo(demo, hero->transform()->position(), skillTarget->transform()->position());
}

void BattleItemTutorial::OnSkillUsed() {
    if (Skipped()) return;
    Note("attack");
    Hide(hand, "hand");
    Hide(skillHint, "skillHint");
    Show(attackHint, "attackHint");
    SetCollider2DEnabled(enemy.get(), true);
}

void BattleItemTutorial::OnClearStep(core::ClearStep) {
    if (Skipped()) return;
    Note("done");
    gameObject()->SetActive(false);
}

void BattleItemTutorial::RegisterMethods(platform::MethodTable& table) {
    table.Coroutine("FindUnitsRoutine", &BattleItemTutorial::FindUnitsRoutine);
}

}  // namespace fern::ui
