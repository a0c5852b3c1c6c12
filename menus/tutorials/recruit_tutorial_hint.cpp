/*
 * Moves this object towards a target in a loop when the team view opens, provided progress is 4
 * and the recruit lesson's done value is 1. The same opening schedules a collider to be switched
 * off a moment later. Placing a party member deactivates the whole object, whichever state the
 * hint is in.
 */
#include "menus/tutorials/recruit_tutorial_hint.h"

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/tutorial_hub.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

namespace {

constexpr float kMoveSeconds = 2.0f;
constexpr float kColliderDelay = 0.02f;

}  // namespace

void RecruitTutorialHint::OnEnable() {
    core::EventHub::TeamViewToggled.Add(this, &RecruitTutorialHint::OnTeamViewToggled);
    core::EventHub::PartyMemberPlaced.Add(this, &RecruitTutorialHint::OnMemberPlaced);
}

void RecruitTutorialHint::OnDisable() {
    core::EventHub::TeamViewToggled.Remove(this, &RecruitTutorialHint::OnTeamViewToggled);
    core::EventHub::PartyMemberPlaced.Remove(this, &RecruitTutorialHint::OnMemberPlaced);
}

void RecruitTutorialHint::OnTeamViewToggled(bool shown) {
    if (!shown || core::GameState::GetProgress() != progress ||
        core::TutorialHub::GetRecruitTutorialDone() != 1)
        return;
    Note("drag the new hero into the formation");
    Show(hintObject, "hintObject");
    // The target's position is read once, here. Loops of -1 repeat without end and Restart jumps
    // back to the start, so the motion goes one way, 2 seconds a pass.
    if (platform::Transform* target = moveTarget.get())
        platform::Tweens::To(transform(), kMoveSeconds, "position", target->position(),
                             {.loops = -1, .loopType = platform::LoopType::Restart});
    else
        Note("moveTarget is not in the scene; skipped");
    // Runs without a move target too, as the collider has its own reference.
    Invoke("DisableTargetCollider", kColliderDelay);
}

void RecruitTutorialHint::DisableTargetCollider() {
    SetCollider2DEnabled(colliderObject.get(), false);
}

void RecruitTutorialHint::OnMemberPlaced() {
    gameObject()->SetActive(false);
}

void RecruitTutorialHint::RegisterMethods(platform::MethodTable& table) {
    table.Method("DisableTargetCollider", &RecruitTutorialHint::DisableTargetCollider);
}

}  // namespace fern::ui
