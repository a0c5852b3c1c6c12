/*
 * Opens a rating panel if progress is exactly 23 or 51 when Start runs. A stored flag for each
 * milestone, keyed by this object's name, keeps it from opening twice, and a rated flag set by
 * Rate holds back the second. Open and Close mirror each other: panel on or off, backdrop faded to
 * 0.75 or to 0.
 */
#include "menus/tutorials/rate_prompt.h"

#include <string>

#include "core/game_state.h"
#include "core/keys.h"
#include "core/ui_utils.h"
#include "menus/home/settings_menu.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/persistence/player_prefs.h"

namespace fern::ui {

using platform::PlayerPrefs;

void RatePrompt::Start() {
    const int progress = core::GameState::GetProgress();
    // An equality, not a threshold: a player whose first Start here comes at progress 24 gets no
    // first prompt.
    if (progress == firstMilestone) {
        const std::string shown = core::Keys::RatePromptFirstShown(name());
        if (PlayerPrefs::GetInt(shown) == 0) {
            Open();
            PlayerPrefs::SetInt(shown, 1);
        }
    }
    if (progress == secondMilestone) {
        // A rating given at 23 ends it here, before the second flag is read or written.
        if (PlayerPrefs::GetInt(core::Keys::ratePromptRatedKey) != 0) return;
        const std::string shown = core::Keys::RatePromptSecondShown(name());
        if (PlayerPrefs::GetInt(shown) == 0) {
            Open();
            PlayerPrefs::SetInt(shown, 1);
        }
    }
}

void RatePrompt::Open() {
    platform::Log::Info("RatePrompt: asks for a rating");
    if (platform::GameObject* shown = panel.get()) shown->SetActive(true);
    if (platform::Graphic* shade = backdrop.get())
        StartCoroutine(core::UiUtils::FadeRoutine(shade, backdropAlpha));
}

void RatePrompt::Rate() {
    // Records the press of the button, as it is set before the store page opens.
    PlayerPrefs::SetInt(core::Keys::ratePromptRatedKey, 1);
    platform::Application::OpenURL(SettingsMenu::storePageUrl);
    Close();
}

void RatePrompt::Close() {
    if (platform::GameObject* shown = panel.get()) shown->SetActive(false);
    if (platform::Graphic* shade = backdrop.get()) StartCoroutine(core::UiUtils::FadeRoutine(shade, 0.0f));
}

void RatePrompt::RegisterMethods(platform::MethodTable& table) {
    table.Method("Rate", &RatePrompt::Rate);
    table.Method("Close", &RatePrompt::Close);
}

}  // namespace fern::ui
