#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/base/statics.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::core {

// The tutorials' meeting point: the first battle's input lock, the one-time flags of the tutorials and
// prompts (stored, 1 once done, never reset), and the signals by which screens and units tell a tutorial
// that the awaited thing happened. Used only through its statics.
class TutorialHub : public platform::Behaviour {
public:
    // Set while the first-battle tutorial leads the first attack; false at every launch.
    inline static bool inputLock = false;

    // 0 an equipment tooltip opened; 1 it closed, or a dragged hero attack landed on an enemy.
    inline static platform::Event<int> ActionSignal;
    inline static platform::Event<> HomeGuideStep;
    inline static platform::Event<> SkillUpgraded;
    inline static platform::Event<> EquipDone;
    inline static platform::Event<> StageButtonPressed;

    static bool IsStagePromptSeen();
    static void MarkStagePromptSeen();
    static bool IsSkillTutorialDone();
    static void MarkSkillTutorialDone();
    static int GetEquipTutorialDone();
    static void MarkEquipTutorialDone();
    static int GetStatPointTutorialDone();
    static void MarkStatPointTutorialDone();
    static int GetRecruitTutorialDone();
    static void MarkRecruitTutorialDone();

    static void RaiseActionSignal(int code);
    static void RaiseHomeGuideStep();
    static void RaiseSkillUpgraded();
    static void RaiseEquipDone();
    static void RaiseStageButtonPressed();

    // Switches off every touch control each object has (canvas button, 2D collider, sprite-kit touch
    // item, canvas toggle), so a tutorial step can then switch on the one it wants pressed.
    static void DisableControls(const std::vector<platform::Ref<platform::GameObject>>& objects);

    // An endless bob of a tutorial pointer by the amplitude and back, once a second; a pointer that is
    // already tweening is left alone, so calling twice makes one tween.
    static void BobVertical(platform::Transform* pointer, float amplitude);
    static void BobHorizontal(platform::Transform* pointer, float amplitude);

private:
    static void Bob(platform::Transform* pointer, platform::Vector3 offset);
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::core
