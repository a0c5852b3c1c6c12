/*
 * Teaches spending a stat point through a chain of events: open the hero panel, choose a page,
 * spend, close, return to the stage list. The handlers swap bobbing hints taken by index from one
 * list, and open or close numbered controls after BeginSteps has locked them. Progress within the
 * lesson is not stored; the done mark, set when the point is spent, decides whether closing the
 * team view counts as the last step.
 */
#include "menus/tutorials/stat_point_tutorial.h"

#include <cstddef>

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/tutorial_hub.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

namespace {

constexpr float kBeginDelay = 0.01f;
constexpr float kDip = -0.5f;
constexpr float kNudge = 0.5f;
// Returned by reference from Hint, so it must outlive the call; a local would dangle.
const platform::Ref<platform::GameObject> kNoHint;

}  // namespace

void StatPointTutorial::OnEnable() {
    core::EventHub::HeroPanelToggled.Add(this, &StatPointTutorial::OnHeroPanelToggled);
    core::EventHub::HomeLayoutDone.Add(this, &StatPointTutorial::OnHomeLayoutDone);
    core::EventHub::StatPointSpent.Add(this, &StatPointTutorial::OnStatPointSpent);
    core::EventHub::TeamViewToggled.Add(this, &StatPointTutorial::OnTeamViewToggled);
    core::EventHub::StageSelected.Add(this, &StatPointTutorial::OnStageSelected);
}

void StatPointTutorial::OnDisable() {
    core::EventHub::HeroPanelToggled.Remove(this, &StatPointTutorial::OnHeroPanelToggled);
    core::EventHub::HomeLayoutDone.Remove(this, &StatPointTutorial::OnHomeLayoutDone);
    core::EventHub::StatPointSpent.Remove(this, &StatPointTutorial::OnStatPointSpent);
    core::EventHub::TeamViewToggled.Remove(this, &StatPointTutorial::OnTeamViewToggled);
    core::EventHub::StageSelected.Remove(this, &StatPointTutorial::OnStageSelected);
}

void StatPointTutorial::Start() {
    if (core::GameState::GetProgress() == progress && core::TutorialHub::GetStatPointTutorialDone() == 0 &&
        !Skipped()) {
        Invoke("BeginSteps", kBeginDelay);
        return;
    }
    gameObject()->SetActive(false);
}

const platform::Ref<platform::GameObject>& StatPointTutorial::Hint(int index) const {
    // The cast makes -1 a huge value, so the size check below rejects negative indexes as well as
    // those past the end.
    const auto at = static_cast<std::size_t>(index);
    return at < hints.size() ? hints[at] : kNoHint;
}

void StatPointTutorial::BeginSteps() {
    Note("open the hero panel");
    // Has to precede the EnableControl calls, which open controls 4 and 17 out of the locked set.
    LockControls();
    Show(panel, "panel");
    ShowBobbingVertical(Hint(0), kDip);
    EnableControl(4);
    EnableControl(17);
}

void StatPointTutorial::OnHeroPanelToggled(bool shown) {
    if (Skipped() || !shown) return;
    Note("choose the hero's page");
    Hide(Hint(0));
    ShowBobbingVertical(Hint(1), kDip);
    // Open just for the choice of a page; OnHomeLayoutDone closes it again.
    EnableControl(6);
}

void StatPointTutorial::OnHomeLayoutDone() {
    if (Skipped()) return;
    Note("spend a point");
    Hide(Hint(1));
    ShowBobbingVertical(Hint(2), kDip);
    DisableControl(6);
}

void StatPointTutorial::OnStatPointSpent() {
    if (Skipped()) return;
    Note("point spent; close the panel");
    Hide(Hint(2));
    ShowBobbingHorizontal(Hint(3), kNudge);
    EnableControl(9);
    EnableControl(10);
    // Controls 17 and 4, open since BeginSteps, close now that the point is spent, while 9 and 10
    // take over.
    DisableControl(17);
    DisableControl(4);
    if (core::TutorialHub::GetStatPointTutorialDone() == 0) core::TutorialHub::MarkStatPointTutorialDone();
}

void StatPointTutorial::OnTeamViewToggled(bool shown) {
    if (Skipped()) return;
    if (shown) {
        Hide(panel, "panel");
        StartCoroutine("ColliderOffRoutine");
        return;
    }
    // Closing the team view before a point is spent changes nothing, so the hint of the current
    // step stays.
    if (core::TutorialHub::GetStatPointTutorialDone() == 0) return;
    Note("back to the stage list");
    Hide(Hint(3));
    ShowBobbingVertical(Hint(4), kDip);
    EnableControl(2);
}

platform::Routine StatPointTutorial::ColliderOffRoutine() {
    // The collider goes off once the frame in which the team view opened has ended, after that
    // frame's other work.
    co_await platform::WaitForEndOfFrame{};
    DisableControlCollider(15);
}

void StatPointTutorial::OnStageSelected(std::shared_ptr<core::StageRecord>) {
    Hide(Hint(4));
}

void StatPointTutorial::RegisterMethods(platform::MethodTable& table) {
    // Invoke and StartCoroutine find these two by the same strings, so the names must stay in
    // step.
    table.Method("BeginSteps", &StatPointTutorial::BeginSteps);
    table.Coroutine("ColliderOffRoutine", &StatPointTutorial::ColliderOffRoutine);
}

}  // namespace fern::ui
