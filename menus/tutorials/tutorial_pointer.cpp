/*
 * Moves the object to and fro in front of one stage until a stage record with the same number is
 * chosen. Start decides whether the pointer applies, by progress and active scene, and either
 * deactivates the object or locks the controls and begins the movement. The event handler later
 * deactivates the object.
 */
#include "menus/tutorials/tutorial_pointer.h"

#include <string>

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "platform/canvas/image.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/objects/transform.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

namespace {

// The pointer dips by 0.5 and comes 1 unit towards the camera, and back, once a second.
constexpr platform::Vector3 kDip{0.0f, 0.5f, 1.0f};
constexpr float kDipSeconds = 1.0f;

}  // namespace

void TutorialPointer::OnEnable() {
    core::EventHub::StageSelected.Add(this, &TutorialPointer::OnStageSelected);
}

void TutorialPointer::OnDisable() {
    core::EventHub::StageSelected.Remove(this, &TutorialPointer::OnStageSelected);
}

void TutorialPointer::Start() {
    // With the skip switch on, the object is left as it is: no lock, no movement and no
    // deactivation.
    if (Skipped()) return;
    if (core::GameState::GetProgress() != stageNumber ||
        platform::SceneManager::GetActiveSceneName() != core::Keys::homeSceneName) {
        gameObject()->SetActive(false);
        return;
    }
    Note("points at stage " + std::to_string(stageNumber));
    LockControls();
    if (auto* display = GetComponent<platform::Image>()) display->SetEnabled(true);
    // The target is relative to where the object stands now: from (2, 3, 0) it moves to (2, 2.5,
    // -1).
    platform::Tweens::To(transform(), kDipSeconds, "position", transform()->position() - kDip,
                         {.loops = -1, .loopType = platform::LoopType::Yoyo});
}

void TutorialPointer::OnStageSelected(std::shared_ptr<core::StageRecord> stage) {
    // The null test comes first because the number is read through the pointer.
    if (!stage || stage->number != stageNumber || Skipped()) return;
    Note("stage " + std::to_string(stageNumber) + " chosen");
    gameObject()->SetActive(false);
}

}  // namespace fern::ui
