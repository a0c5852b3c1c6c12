/*
 * Runs the entrance to one daily stage: it counts the attempts left, charges gems and loads the
 * battle. The object's name is the key to the attempts and their first-fill flag, so a renamed
 * button starts with a fresh set. A new day or a bought refill resets the attempts, and Refresh
 * then redraws the count from the store.
 */
#include "menus/daily/daily_stage_button.h"

#include <string>

#include "core/checked_prefs.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/save_store.h"
#include "core/scene_loader.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/persistence/player_prefs.h"
#include "services/timed_reward_events.h"

namespace fern::ui {

// Subscribed whenever the button is enabled: the refill is bought on the timer's panel, which hides the
// buttons when it closes, so a button that subscribed only once would miss every refill after that.
void DailyStageButton::OnEnable() {
    services::TimedRewardEvents::RefillBought.Add(this, &DailyStageButton::OnAttemptsRefilled);
}

void DailyStageButton::OnDisable() {
    services::TimedRewardEvents::RefillBought.Remove(this, &DailyStageButton::OnAttemptsRefilled);
}

void DailyStageButton::Start() {
    const std::string started = core::Keys::AttemptsSet(name());
    // The flag is stored with the first reset, so attempts are filled once and a later start keeps
    // what is left.
    if (core::CheckedPrefs::GetInt(started) == 0) {
        core::SaveStore::ResetAttempts(name());
        platform::PlayerPrefs::SetInt(started, 1);
    }
    Refresh();
}

int DailyStageButton::attempts() const {
    return core::SaveStore::GetAttempts(name());
}

// The refusals come before anything is spent or changed. Exactly entryPrice gems are enough.
void DailyStageButton::Enter() {
    if (attempts() <= 0) {
        platform::Log::Info("Daily stage '" + name() + "': no attempt left until the next daily reset");
        return;
    }
    if (core::SaveStore::GetGems() < entryPrice) {
        core::MessageEvents::ShowNotice(core::NoticeKind::GemsShort);
        return;
    }
    if (!record) {
        platform::Log::Warning("Daily stage '" + name() + "' has no stage record; nothing is entered");
        return;
    }
    record->SyncFromCurrentStage();
    // Set before the load, so that they are in place when the battle scene starts.
    core::GameState::currentStage = record;
    core::GameState::stageIndex = record->number;
    core::SceneLoader::Load(core::Keys::battleSceneName);
    core::SaveStore::ChangeGems(0, entryPrice);
    core::SaveStore::UseAttempt(name());
}

void DailyStageButton::OnNewDay() {
    core::SaveStore::ResetAttempts(name());
    Refresh();
}

void DailyStageButton::OnAttemptsRefilled() {
    core::SaveStore::ResetAttempts(name());
    Refresh();
}

void DailyStageButton::Refresh() {
    const int left = attempts();
    if (attemptsText) attemptsText->SetText(std::to_string(left));
    // Zero or less counts as exhausted, the same limit Enter uses.
    if (exhaustedObject) exhaustedObject->SetActive(left <= 0);
}

void DailyStageButton::RegisterMethods(platform::MethodTable& table) {
    table.Method("Enter", &DailyStageButton::Enter);
}

}  // namespace fern::ui
