/*
 * Gathers what tutorials share: progress flags read from and written to the preferences, events
 * raised through thin wrappers, and helpers that switch off controls or animate a pointer. The
 * flags and events are independent, so marking a tutorial done raises no signal and raising a
 * signal stores nothing. Only the input lock is put back by RestoreProcessStart.
 */
#include "core/tutorial_hub.h"

#include "core/keys.h"
#include "platform/base/log.h"
#include "platform/canvas/button.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"
#include "platform/persistence/player_prefs.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/sprite/tk2d_ui_item.h"
#include "platform/tween/tweens.h"

namespace fern::core {

using platform::PlayerPrefs;

bool TutorialHub::IsStagePromptSeen() {
    // Any nonzero value counts as seen, although only 1 is written here.
    return PlayerPrefs::GetInt(Keys::stagePromptSeenKey) != 0;
}
void TutorialHub::MarkStagePromptSeen() {
    PlayerPrefs::SetInt(Keys::stagePromptSeenKey, 1);
}
bool TutorialHub::IsSkillTutorialDone() {
    return PlayerPrefs::GetInt(Keys::skillTutorialDoneKey) != 0;
}
void TutorialHub::MarkSkillTutorialDone() {
    PlayerPrefs::SetInt(Keys::skillTutorialDoneKey, 1);
}
// Hands out the stored number itself, unlike the bool queries above, so the caller decides which
// values mean done.
int TutorialHub::GetEquipTutorialDone() {
    return PlayerPrefs::GetInt(Keys::equipTutorialDoneKey);
}
void TutorialHub::MarkEquipTutorialDone() {
    PlayerPrefs::SetInt(Keys::equipTutorialDoneKey, 1);
}
int TutorialHub::GetStatPointTutorialDone() {
    return PlayerPrefs::GetInt(Keys::statPointTutorialDoneKey);
}
void TutorialHub::MarkStatPointTutorialDone() {
    PlayerPrefs::SetInt(Keys::statPointTutorialDoneKey, 1);
}
int TutorialHub::GetRecruitTutorialDone() {
    return PlayerPrefs::GetInt(Keys::recruitTutorialDoneKey);
}
void TutorialHub::MarkRecruitTutorialDone() {
    PlayerPrefs::SetInt(Keys::recruitTutorialDoneKey, 1);
}

void TutorialHub::RaiseActionSignal(int code) {
    ActionSignal.Raise(code);
}
void TutorialHub::RaiseHomeGuideStep() {
    HomeGuideStep.Raise();
}
void TutorialHub::RaiseSkillUpgraded() {
    SkillUpgraded.Raise();
}
void TutorialHub::RaiseEquipDone() {
    EquipDone.Raise();
}
void TutorialHub::RaiseStageButtonPressed() {
    StageButtonPressed.Raise();
}

namespace {

// Disables the object's component of type T and does nothing when it has none, which lets
// DisableControls try every control type on every object.
template <class T>
void SwitchOff(const platform::GameObject& object) {
    if (T* control = object.GetComponent<T>()) control->SetEnabled(false);
}

}  // namespace

void TutorialHub::DisableControls(const std::vector<platform::Ref<platform::GameObject>>& objects) {
    for (const platform::Ref<platform::GameObject>& ref : objects) {
        const platform::GameObject* object = ref.get();
        if (!object) {
            platform::Log::Warning("TutorialHub: a control to switch off is missing");
            // A missing entry is skipped so that the remaining objects are still switched off.
            continue;
        }
        SwitchOff<platform::Button>(*object);
        SwitchOff<platform::Collider2D>(*object);
        SwitchOff<platform::Tk2dUIItem>(*object);
        SwitchOff<platform::Toggle>(*object);
    }
}

void TutorialHub::BobVertical(platform::Transform* pointer, float amplitude) {
    Bob(pointer, platform::Vector3(0.0f, amplitude, 0.0f));
}

void TutorialHub::BobHorizontal(platform::Transform* pointer, float amplitude) {
    Bob(pointer, platform::Vector3(amplitude, 0.0f, 0.0f));
}

void TutorialHub::Bob(platform::Transform* pointer, platform::Vector3 offset) {
    if (!pointer) {
        platform::Log::Warning("TutorialHub: no pointer to bob");
        return;
    }
    // The end point is computed from the current position, so a second bob begun midway would
    // start from a shifted place. The test covers any tween on the pointer, so one moving for
    // another reason does not begin to bob either.
    if (platform::Tweens::IsTweening(pointer)) return;
    // Loops of -1 repeat without end and Yoyo reverses each pass: from y 2 with a vertical
    // amplitude of 0.5, the pointer takes one second to reach 2.5, then returns to 2.
    platform::Tweens::To(pointer, 1.0f, "position", pointer->position() + offset,
                         {.loops = -1, .loopType = platform::LoopType::Yoyo});
}

void TutorialHub::RestoreProcessStart() {
    inputLock = false;
}

}  // namespace fern::core
