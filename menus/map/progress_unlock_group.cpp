/*
 * Compares one chosen value with the threshold at scene start, then either removes this overlay or
 * locks the part beneath it. Unlocking restores no colours or objects, so the part must be set up
 * in its unlocked look.
 */
#include "menus/map/progress_unlock_group.h"

#include "core/game_flags.h"
#include "core/game_state.h"
#include "core/team_level.h"
#include "platform/canvas/image.h"
#include "platform/objects/component.h"

namespace fern::ui {

namespace {

constexpr platform::Color kLockedGrey{0.5f, 0.5f, 0.5f, 1.0f};

void Grey(const std::vector<platform::Ref<platform::Graphic>>& graphics) {
    for (const auto& graphic : graphics)
        if (graphic) graphic->SetColor(kLockedGrey);
}

}  // namespace

void ProgressUnlockGroup::Start() {
    Apply();
}

int ProgressUnlockGroup::value() const {
    switch (source) {
        case Progress:
            return core::GameState::GetProgress();
        case TeamLevel:
            return core::TeamLevel::level;
        default:
            return 0;
    }
}

void ProgressUnlockGroup::Apply() {
    if (core::GameFlags::skipTutorials) {
        gameObject()->SetActive(false);
        return;
    }
    // With a threshold of 5, a value of 4 locks and 5 unlocks. An unknown source reads 0, so it
    // stays locked under any positive threshold.
    if (value() >= threshold) {
        gameObject()->SetActive(false);
        return;
    }
    for (const auto& object : hiddenWhileLocked)
        if (object) object->SetActive(false);
    Grey(greyGraphics);
    Grey(greyLabels);
    // The button is optional; the hiding and greying above are done by now and don't depend on it.
    if (!button) return;
    button->SetEnabled(false);
    if (auto* image = button->GetComponent<platform::Image>()) image->SetColor(kLockedGrey);
}

}  // namespace fern::ui
