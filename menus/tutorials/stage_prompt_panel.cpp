/*
 * Opens a prompt to switch auto battle on and turns off the hero colliders and two components
 * along with it. Start opens it only if stage, skip state, seen mark, scene and platform all fit,
 * and otherwise deactivates the object. Turning auto battle on hides the prompt and stores the
 * seen mark.
 */
#include "menus/tutorials/stage_prompt_panel.h"

#include <string>

#include "core/game_events.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/tags.h"
#include "core/tutorial_hub.h"
#include "platform/base/application.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"

namespace fern::ui {

void StagePromptPanel::OnEnable() {
    core::GameEvents::AutoBattleChanged.Add(this, &StagePromptPanel::OnAutoBattle);
}

void StagePromptPanel::OnDisable() {
    core::GameEvents::AutoBattleChanged.Remove(this, &StagePromptPanel::OnAutoBattle);
}

void StagePromptPanel::Start() {
    // The stage test is an equality: stages 4 and 6 keep the prompt closed.
    const bool opens = core::GameState::stageIndex == promptStage && !Skipped() &&
                       !core::TutorialHub::IsStagePromptSeen() &&
                       platform::SceneManager::GetActiveSceneName() == core::Keys::battleSceneName &&
                       platform::Application::platform() == platform::RuntimePlatform::Android;
    if (!opens) {
        gameObject()->SetActive(false);
        return;
    }
    Note("switch auto battle on");
    Show(promptWindow, "promptWindow");
    Show(promptHighlight, "promptHighlight");
    SetHeroCollidersEnabled(false);
    SetEnabled(lockedComponentA, false);
    SetEnabled(lockedComponentB, false);
}

void StagePromptPanel::SetHeroCollidersEnabled(bool enabled) {
    // Reaches the heroes that carry the tag at this moment; one created later is not touched.
    for (platform::GameObject* hero : platform::GameObject::FindGameObjectsWithTag(core::Tags::hero))
        SetCollider2DEnabled(hero, enabled);
}

void StagePromptPanel::SetEnabled(const platform::Ref<platform::Behaviour>& component, bool enabled) {
    // An empty reference is passed over, so a scene may leave these components unset.
    if (platform::Behaviour* behaviour = component.get()) behaviour->SetEnabled(enabled);
}

void StagePromptPanel::OnAutoBattle(bool on) {
    // Once the mark is set, later switches to auto battle leave closedComponent alone.
    if (!on || Skipped() || core::TutorialHub::IsStagePromptSeen()) return;
    Note("auto battle on; prompt closed");
    SetEnabled(closedComponent, false);
    Hide(promptWindow, "promptWindow");
    Hide(promptHighlight, "promptHighlight");
    // Marked on the switch, not on opening: a battle left with the prompt still up shows it again
    // next time.
    core::TutorialHub::MarkStagePromptSeen();
}

}  // namespace fern::ui
