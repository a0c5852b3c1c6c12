/*
 * Drives the recruit lesson as a chain of event handlers: a typical one hides the hint of the step
 * before, bobs the next from the list and switches numbered controls on or off. Start decides
 * whether the lesson runs and pays the coins; BeginSteps then locks the controls and later steps
 * open the ones they need. No step counter is kept, so the order rests on the order in which the
 * events arrive. The stored done mark, set at the unlock, tells the team view handler which half
 * of the lesson it is in.
 */
#include "menus/tutorials/recruit_tutorial.h"

#include <cstddef>

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/tutorial_hub.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/persistence/player_prefs.h"
#include "platform/tween/tweens.h"
#include "widgets/selection_events.h"

namespace fern::ui {

namespace {

constexpr float kBeginDelay = 0.01f;
constexpr float kDip = -0.5f;
constexpr float kLift = 0.5f;
// Lives as long as the program, so Hint can return a reference to it when the index is out of
// range.
const platform::Ref<platform::GameObject> kNoHint;

}  // namespace

void RecruitTutorial::OnEnable() {
    core::EventHub::TeamViewToggled.Add(this, &RecruitTutorial::OnTeamViewToggled);
    core::EventHub::HeroPanelToggled.Add(this, &RecruitTutorial::OnHeroPanelToggled);
    SelectionEvents::NextPage.Add(this, &RecruitTutorial::OnNextPage);
    core::EventHub::HeroUnlockRequested.Add(this, &RecruitTutorial::OnUnlockRequested);
    core::EventHub::HeroUnlocked.Add(this, &RecruitTutorial::OnUnlocked);
    core::EventHub::PartyMemberPlaced.Add(this, &RecruitTutorial::OnMemberPlaced);
    core::EventHub::StageSelected.Add(this, &RecruitTutorial::OnStageSelected);
}

void RecruitTutorial::OnDisable() {
    core::EventHub::TeamViewToggled.Remove(this, &RecruitTutorial::OnTeamViewToggled);
    core::EventHub::HeroPanelToggled.Remove(this, &RecruitTutorial::OnHeroPanelToggled);
    SelectionEvents::NextPage.Remove(this, &RecruitTutorial::OnNextPage);
    core::EventHub::HeroUnlockRequested.Remove(this, &RecruitTutorial::OnUnlockRequested);
    core::EventHub::HeroUnlocked.Remove(this, &RecruitTutorial::OnUnlocked);
    core::EventHub::PartyMemberPlaced.Remove(this, &RecruitTutorial::OnMemberPlaced);
    core::EventHub::StageSelected.Remove(this, &RecruitTutorial::OnStageSelected);
}

bool RecruitTutorial::Done() {
    return core::TutorialHub::GetRecruitTutorialDone() != 0;
}

void RecruitTutorial::Start() {
    if (core::GameState::GetProgress() != progress || Done() || Skipped()) {
        gameObject()->SetActive(false);
        return;
    }
    // Paid once per installation, before any step: leaving and coming back must not pay again.
    if (platform::PlayerPrefs::GetInt(core::Keys::recruitCoinGrantKey) == 0) {
        Note("grants 2000 Coins for the recruit");
        core::SaveStore::ChangeCoins(coinGrant, 0);
        platform::PlayerPrefs::SetInt(core::Keys::recruitCoinGrantKey, 1);
    }
    Invoke("BeginSteps", kBeginDelay);
}

const platform::Ref<platform::GameObject>& RecruitTutorial::Hint(int index) const {
    // A negative index becomes a huge unsigned value, so one comparison covers both ends: with six
    // hints, -1 and 6 both give kNoHint.
    const auto at = static_cast<std::size_t>(index);
    return at < hints.size() ? hints[at] : kNoHint;
}

void RecruitTutorial::BeginSteps() {
    Note("open the hero panel");
    // The lock comes first so that it cannot undo the EnableControl calls below.
    LockControls();
    Show(panel, "panel");
    ShowBobbingVertical(Hint(0), kDip);
    EnableControl(6);
    EnableControl(20);
}

void RecruitTutorial::OnHeroPanelToggled(bool shown) {
    // A closing panel sends false, which must not bring the paging step back.
    if (Skipped() || !shown) return;
    Note("page to the next hero");
    EnableControl(18);
    Hide(Hint(0));
    ShowBobbingVertical(Hint(1), kDip);
}

void RecruitTutorial::OnNextPage() {
    if (Skipped()) return;
    Note("unlock the hero");
    Hide(Hint(1));
    ShowBobbingVertical(Hint(2), kLift);
    // Control 18 was opened with the hero panel and closes again after one page, which keeps the
    // player on the hero to unlock.
    DisableControl(18);
}

void RecruitTutorial::OnUnlockRequested(battle::HeroUnit*) {
    if (Skipped()) return;
    Note("confirm the recruit");
    Hide(Hint(2));
    ShowBobbingVertical(Hint(3), kLift);
}

void RecruitTutorial::OnUnlocked(battle::HeroUnit*) {
    if (Skipped()) return;
    Note("hero recruited; place it in the formation");
    Hide(Hint(3));
    ShowBobbingHorizontal(Hint(4), kLift);
    EnableControl(12);
    // Marked at the unlock, not at the end: from here on Done() is true, so the team view handler
    // changes its branches and a new Start deactivates the lesson.
    if (!Done()) core::TutorialHub::MarkRecruitTutorialDone();
}

void RecruitTutorial::OnMemberPlaced() {
    if (Skipped()) return;
    Note("member placed");
    // Ends the bob already running on this transform before the next line starts another;
    // otherwise both would move it.
    if (platform::GameObject* hint = Hint(4).get()) platform::Tweens::Kill(hint->transform());
    ShowBobbingHorizontal(Hint(4), kLift);
    EnableControl(13);
}

void RecruitTutorial::OnTeamViewToggled(bool shown) {
    if (Skipped()) return;
    // Before the unlock, opening the team view hides the panel and turns a collider off. After it,
    // opening hides hint 4 and closes control 20, and closing clears the way to the stage list.
    // Closing before the unlock does nothing.
    if (shown && Done()) {
        Hide(Hint(4));
        DisableControl(20);
    } else if (shown) {
        Hide(panel, "panel");
        StartCoroutine("ColliderOffRoutine");
    } else if (Done()) {
        Note("back to the stage list");
        EnableControl(4);
        DisableControl(6);
        Hide(Hint(4));
        ShowBobbingVertical(Hint(5), kDip);
    }
}

platform::Routine RecruitTutorial::ColliderOffRoutine() {
    // Lets the rest of this frame's work finish before the collider is switched off.
    co_await platform::WaitForEndOfFrame{};
    DisableControlCollider(15);
}

void RecruitTutorial::OnStageSelected(std::shared_ptr<core::StageRecord>) {
    Hide(Hint(5));
}

void RecruitTutorial::RegisterMethods(platform::MethodTable& table) {
    table.Method("BeginSteps", &RecruitTutorial::BeginSteps);
    table.Coroutine("ColliderOffRoutine", &RecruitTutorial::ColliderOffRoutine);
}

}  // namespace fern::ui
