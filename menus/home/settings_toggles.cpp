/*
 * Counts scene starts in PlayerPrefs and opens the prompt panel when the count reaches a goal that
 * grows with the stored level. Start wires the buttons, hides the panel, then counts, so the panel
 * opens on its own only when the goal is met. The show button opens the same panel without
 * touching the count or level.
 */
#include "menus/home/settings_toggles.h"

#include "core/keys.h"
#include "platform/base/log.h"
#include "platform/persistence/player_prefs.h"
#include "platform/services/native_services.h"
#include "widgets/web_page_button.h"

namespace fern::ui {

using core::Keys;
using platform::PlayerPrefs;

int SettingsToggles::launchCount() {
    return PlayerPrefs::GetInt(Keys::reviewPromptStartsKey, 0);
}

int SettingsToggles::promptLevel() {
    return PlayerPrefs::GetInt(Keys::reviewPromptLevelKey, 0);
}

void SettingsToggles::Start() {
    if (pageAButton) pageAButton->onClick.AddListener(this, &SettingsToggles::OpenPageA);
    if (reviewButton) reviewButton->onClick.AddListener(this, &SettingsToggles::OpenReview);
    if (pageBButton) pageBButton->onClick.AddListener(this, &SettingsToggles::OpenPageB);
    if (showButton) showButton->onClick.AddListener(this, &SettingsToggles::ShowPrompt);
    if (closeButton) closeButton->onClick.AddListener(this, &SettingsToggles::HidePrompt);
    if (secondCloseButton) secondCloseButton->onClick.AddListener(this, &SettingsToggles::HidePrompt);
    HidePrompt();
    const int count = launchCount() + 1;
    PlayerPrefs::SetInt(Keys::reviewPromptStartsKey, count);
    const int level = promptLevel();
    // The goal is 20 * level + 20: at level 1 a count of 39 returns here and 40 goes on.
    if (count < promptStep * level + promptStep) return;
    // Counting restarts from 0 for the next, longer round, so the goal measures starts since the
    // last automatic showing, not the total.
    PlayerPrefs::SetInt(Keys::reviewPromptStartsKey, 0);
    PlayerPrefs::SetInt(Keys::reviewPromptLevelKey, level + 1);
    ShowPrompt();
}

void SettingsToggles::OpenPageA() {
    platform::NativeServices::OpenWebPage(WebPageButton::pageUrl);
}

void SettingsToggles::OpenReview() {
    platform::NativeServices::OpenReviewPage(appId);
    platform::Log::Info("Review page asked for app " + appId);
}

void SettingsToggles::OpenPageB() {
    platform::NativeServices::OpenWebPage(pageB);
}

void SettingsToggles::ShowPrompt() {
    if (promptPanel) promptPanel->SetActive(true);
}

void SettingsToggles::HidePrompt() {
    if (promptPanel) promptPanel->SetActive(false);
}

}  // namespace fern::ui
