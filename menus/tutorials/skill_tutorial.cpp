/*
 * Leads to a skill upgrade and back to the stage list, one event to a step. Start shows the first
 * two hints and schedules the control lock; the later handlers swap one hint for the next and open
 * or close numbered controls. The done mark is written at the upgrade. When the skill panel
 * closes, this class itself raises the events that close the hero panel and the team view.
 */
#include "menus/tutorials/skill_tutorial.h"

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/tags.h"
#include "core/tutorial_hub.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

namespace {

constexpr float kBeginDelay = 0.01f;

}  // namespace

void SkillTutorial::OnEnable() {
    core::EventHub::TeamViewToggled.Add(this, &SkillTutorial::OnTeamViewToggled);
    core::EventHub::HeroPanelToggled.Add(this, &SkillTutorial::OnHeroPanelToggled);
    core::TutorialHub::HomeGuideStep.Add(this, &SkillTutorial::OnHomeGuideStep);
    core::EventHub::SkillSelected.Add(this, &SkillTutorial::OnSkillSelected);
    core::TutorialHub::SkillUpgraded.Add(this, &SkillTutorial::OnSkillUpgraded);
    core::EventHub::SkillUpgradePanelClosed.Add(this, &SkillTutorial::OnSkillPanelClosed);
    core::EventHub::StageSelected.Add(this, &SkillTutorial::OnStageSelected);
}

void SkillTutorial::OnDisable() {
    core::EventHub::TeamViewToggled.Remove(this, &SkillTutorial::OnTeamViewToggled);
    core::EventHub::HeroPanelToggled.Remove(this, &SkillTutorial::OnHeroPanelToggled);
    core::TutorialHub::HomeGuideStep.Remove(this, &SkillTutorial::OnHomeGuideStep);
    core::EventHub::SkillSelected.Remove(this, &SkillTutorial::OnSkillSelected);
    core::TutorialHub::SkillUpgraded.Remove(this, &SkillTutorial::OnSkillUpgraded);
    core::EventHub::SkillUpgradePanelClosed.Remove(this, &SkillTutorial::OnSkillPanelClosed);
    core::EventHub::StageSelected.Remove(this, &SkillTutorial::OnStageSelected);
}

void SkillTutorial::Start() {
    if (core::GameState::GetProgress() == progress && !core::TutorialHub::IsSkillTutorialDone() &&
        !Skipped()) {
        Note("open the team view");
        Show(hint1, "hint1");
        Show(hint2, "hint2");
        Invoke("BeginSteps", kBeginDelay);
        // Leaves before the deactivation below, which is the path for another progress, a finished
        // lesson or a skip.
        return;
    }
    gameObject()->SetActive(false);
}

void SkillTutorial::BeginSteps() {
    LockControls();
}

void SkillTutorial::OnTeamViewToggled(bool shown) {
    if (!shown) return;
    // Hint 2 stays up; it goes when the hero panel opens.
    Hide(hint1, "hint1");
    Invoke("DisableHeroColliders", kBeginDelay);
}

void SkillTutorial::OnHeroPanelToggled(bool shown) {
    if (!shown) return;
    Note("open the skills tab");
    Hide(hint2, "hint2");
    Show(hint3, "hint3");
}

void SkillTutorial::OnHomeGuideStep() {
    Note("choose a skill");
    Hide(hint3, "hint3");
    Show(hint4, "hint4");
}

void SkillTutorial::OnSkillSelected(core::HeroType, core::SkillSlot) {
    Note("upgrade the skill");
    // Opened here and closed again in OnSkillUpgraded, so the control serves one upgrade.
    EnableControl(18);
    Hide(hint4, "hint4");
    Show(hint5, "hint5");
}

void SkillTutorial::OnSkillUpgraded() {
    Note("skill upgraded");
    EnableControl(17);
    Hide(hint5, "hint5");
    Show(hint6, "hint6");
    DisableControl(18);
    // Stored before the way back is walked, so leaving at this point does not start the lesson
    // again.
    core::TutorialHub::MarkSkillTutorialDone();
}

void SkillTutorial::OnSkillPanelClosed() {
    Note("back to the stage list");
    // Both events also reach this object's own handlers, which return on false; without that check
    // hint 3 would come up again.
    core::EventHub::RaiseHeroPanelToggled(false);
    core::EventHub::RaiseTeamViewToggled(false);
    Hide(hint6, "hint6");
    // The reference may be empty; the way back goes on without it.
    if (platform::Behaviour* locked = lockedComponent.get()) locked->SetEnabled(false);
    EnableControl(3);
    Show(hint7, "hint7");
}

void SkillTutorial::OnStageSelected(std::shared_ptr<core::StageRecord>) {
    Hide(hint7, "hint7");
}

void SkillTutorial::DisableHeroColliders() {
    // The tag is searched at the time of the call, so a hero created later keeps its collider as
    // it was.
    for (platform::GameObject* hero : platform::GameObject::FindGameObjectsWithTag(core::Tags::hero))
        SetCollider2DEnabled(hero, false);
}

void SkillTutorial::RegisterMethods(platform::MethodTable& table) {
    // Both names are the strings given to Invoke above; a rename has to change both places.
    table.Method("BeginSteps", &SkillTutorial::BeginSteps);
    table.Method("DisableHeroColliders", &SkillTutorial::DisableHeroColliders);
}

}  // namespace fern::ui
