#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// What the tutorials share: the controls they switch off and on by index, their hints shown and hidden,
// bobbing and the drag demonstration, and one log line per step so a session's log tells the lesson. A
// control or hint the scene lacks is skipped with a log line; the scene data is checked at load for the
// indices a tutorial uses, so this only catches objects that did not resolve by name.
class TutorialSteps : public platform::Behaviour {
public:
    // Every touchable control of the screen that the tutorial governs, at the indices its code uses.
    std::vector<platform::Ref<platform::GameObject>> controls;

    // The drag demonstration: the hand goes from `from` to `to` over 2 s, endlessly, each loop restarting.
    static void RunDragDemo(platform::GameObject* hand, platform::Vector3 from, platform::Vector3 to);
    static void SetCollider2DEnabled(platform::GameObject* object, bool enabled);
    // Every tutorial, hint and first-run prompt stays off in a build with the skip switch.
    static bool Skipped();

protected:
    // Switches off every listed control (the first step of each lesson).
    void LockControls();
    // Enables or disables the canvas button of controls[index].
    void EnableControl(int index);
    void DisableControl(int index);
    void DisableControlCollider(int index);
    // controls[index] when the scene has it; otherwise null, with a log line.
    platform::GameObject* Control(int index);

    // Logs "<object name>: <what>", the step as it happens.
    void Note(std::string_view what) const;
    void Show(const platform::Ref<platform::GameObject>& hint, std::string_view role = "hint");
    void Hide(const platform::Ref<platform::GameObject>& hint, std::string_view role = "hint");
    void ShowBobbingVertical(const platform::Ref<platform::GameObject>& hint, float offset);
    void ShowBobbingHorizontal(const platform::Ref<platform::GameObject>& hint, float offset);
    // The tap animation on the own transform: down 0.5 over 1 s, then after 0.5 s up again over 0.35 s,
    // and round again until the tweens are killed.
    void TapDown();
    void TapUp();
    // The object when set; otherwise null, with a log line naming the role.
    platform::GameObject* Resolve(const platform::Ref<platform::GameObject>& hint,
                                  std::string_view role) const;
};

}  // namespace fern::ui
