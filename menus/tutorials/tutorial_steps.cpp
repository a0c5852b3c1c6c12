/*
 * Gives the tutorials their common steps: locking and unlocking controls, showing and hiding
 * hints, and looping movements. Lookups by index go through Control and lookups of hints through
 * Resolve, which log a missing object and return null, so the callers do nothing instead of
 * failing. TapDown and TapUp form a loop by starting each other when their tweens complete. The
 * scene's list of controls is shared state, and its order matters because lessons address it by
 * index.
 */
#include "menus/tutorials/tutorial_steps.h"

#include <cstddef>
#include <string>

#include "core/game_flags.h"
#include "core/tutorial_hub.h"
#include "platform/base/log.h"
#include "platform/canvas/button.h"
#include "platform/objects/transform.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

namespace {

constexpr float kDragDemoSeconds = 2.0f;
constexpr float kTapDepth = 0.5f;
constexpr float kTapDownSeconds = 1.0f;
constexpr float kTapUpSeconds = 0.35f;
constexpr float kTapUpDelay = 0.5f;

}  // namespace

void TutorialSteps::RunDragDemo(platform::GameObject* hand, platform::Vector3 from, platform::Vector3 to) {
    if (!hand) {
        platform::Log::Warning("Tutorial: no hand for the drag demonstration");
        return;
    }
    // The tween is given only an end point, so the hand has to stand at the start before the tween
    // is made.
    hand->transform()->SetPosition(from);
    platform::Tweens::To(hand->transform(), kDragDemoSeconds, "position", to,
                         {.loops = -1, .loopType = platform::LoopType::Restart});
}

void TutorialSteps::SetCollider2DEnabled(platform::GameObject* object, bool enabled) {
    // Null is accepted, which lets DisableControlCollider pass on the result of Control unchecked.
    if (!object) return;
    if (auto* collider = object->GetComponent<platform::Collider2D>()) collider->SetEnabled(enabled);
}

bool TutorialSteps::Skipped() {
    return core::GameFlags::skipTutorials;
}

void TutorialSteps::LockControls() {
    // An index the scene leaves empty has nothing to switch off; a name that did not resolve was logged
    // when the scene was made.
    std::vector<platform::Ref<platform::GameObject>> present;
    // The filtered list is separate because removing empty entries from controls would shift the
    // indices: in {A, empty, B}, B has to stay at index 2.
    present.reserve(controls.size());
    for (const platform::Ref<platform::GameObject>& control : controls)
        if (control) present.push_back(control);
    core::TutorialHub::DisableControls(present);
}

platform::GameObject* TutorialSteps::Control(int index) {
    // Both ends of the range are tested: with three controls, index 2 is the last, while -1 and 3
    // give null and a log line.
    platform::GameObject* control = index >= 0 && static_cast<std::size_t>(index) < controls.size()
                                        ? controls[static_cast<std::size_t>(index)].get()
                                        : nullptr;
    if (!control) Note("control " + std::to_string(index) + " is not in the scene; skipped");
    return control;
}

void TutorialSteps::EnableControl(int index) {
    // Two things can be absent: a missing control is logged by Control, while a control without a
    // Button is passed over silently.
    if (platform::GameObject* control = Control(index))
        if (auto* button = control->GetComponent<platform::Button>()) button->SetEnabled(true);
}

void TutorialSteps::DisableControl(int index) {
    if (platform::GameObject* control = Control(index))
        if (auto* button = control->GetComponent<platform::Button>()) button->SetEnabled(false);
}

void TutorialSteps::DisableControlCollider(int index) {
    SetCollider2DEnabled(Control(index), false);
}

void TutorialSteps::TapDown() {
    // The callback runs after this call has returned, so it holds a Ref and asks it for the object
    // again instead of relying on a raw this.
    platform::Ref<TutorialSteps> self(this);
    // Relative movement keeps the object's own place: from y = 3 it goes to 2.5, and TapUp brings
    // it back to 3. Both halves must use the same depth, or the object would drift with each
    // round.
    platform::Tweens::To(transform(), kTapDownSeconds, "position", platform::Vector3(0.0f, -kTapDepth, 0.0f),
                         {.relative = true, .onComplete = [self] {
                              if (TutorialSteps* steps = self.get()) steps->TapUp();
                          }});
}

void TutorialSteps::TapUp() {
    platform::Ref<TutorialSteps> self(this);
    platform::Tweens::To(transform(), kTapUpSeconds, "position", platform::Vector3(0.0f, kTapDepth, 0.0f),
                         {.delay = kTapUpDelay, .relative = true, .onComplete = [self] {
                              if (TutorialSteps* steps = self.get()) steps->TapDown();
                          }});
}

void TutorialSteps::Note(std::string_view what) const {
    platform::Log::Info(name() + ": " + std::string(what));
}

platform::GameObject* TutorialSteps::Resolve(const platform::Ref<platform::GameObject>& hint,
                                             std::string_view role) const {
    platform::GameObject* object = hint.get();
    if (!object) Note(std::string(role) + " is not in the scene; skipped");
    return object;
}

void TutorialSteps::Show(const platform::Ref<platform::GameObject>& hint, std::string_view role) {
    if (platform::GameObject* object = Resolve(hint, role)) {
        // The state is read before SetActive changes it, so showing a hint that is already active
        // adds no log line.
        if (!object->activeSelf()) Note("shows " + object->name());
        object->SetActive(true);
    }
}

void TutorialSteps::Hide(const platform::Ref<platform::GameObject>& hint, std::string_view role) {
    if (platform::GameObject* object = hint.get()) {
        if (object->activeSelf()) Note("hides " + object->name());
        object->SetActive(false);
    } else {
        // Called for its log line alone; the reference is already known to be empty.
        Resolve(hint, role);
    }
}

void TutorialSteps::ShowBobbingVertical(const platform::Ref<platform::GameObject>& hint, float offset) {
    Show(hint);
    // Show has already logged a missing hint, so this second lookup stays silent.
    if (platform::GameObject* object = hint.get())
        core::TutorialHub::BobVertical(object->transform(), offset);
}

void TutorialSteps::ShowBobbingHorizontal(const platform::Ref<platform::GameObject>& hint, float offset) {
    Show(hint);
    if (platform::GameObject* object = hint.get())
        core::TutorialHub::BobHorizontal(object->transform(), offset);
}

}  // namespace fern::ui
