#include "app/stage_picker.h"

#include <string>

#include "content/daily_panels_content.h"
#include "content/home_layout.h"
#include "content/stage_map_content.h"
#include "content/stage_table.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/team_level.h"
#include "menus/daily/daily_reward_panel.h"
#include "menus/daily/daily_stage_button.h"
#include "menus/map/stage_button.h"
#include "menus/map/stage_mode_tabs.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/objects/transform.h"
#include "platform/persistence/player_prefs.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/web/web_request.h"

namespace fern::app {

namespace {

// Long enough for the loading scene to hand over to the battle.
constexpr int kFramesToBattle = 1200;
// A drag of the map: pressed this far below the strip's middle, in parts of its height, clear of the
// buttons; moved in this many frames.
constexpr float kPressHeight = 0.4f;
constexpr int kDragMoves = 8;
// Frames, and the wall-clock wait before each, for the server's time to reach the refill timer.
constexpr int kFramesToPanel = 120;
constexpr int kAnswerWaitMs = 100;

std::string StageObject(int stage) {
    return std::string(ui::StageButton::namePrefix) + std::to_string(stage);
}

}  // namespace

bool StagePicker::Daily(int stage) {
    const content::StageTable::Stage* found = content::StageTable::Find(stage);
    return found && found->daily;
}

bool StagePicker::OnMap(int stage) {
    const content::StageTable::Stage* found = content::StageTable::Find(stage);
    return found && !found->daily && found->mode != content::StageTable::tokenMode;
}

StagePicker::Outcome StagePicker::Play(const std::string& text, const InputScript::Stepper& step,
                                       std::string& refusal) {
    ParsedScript parsed = InputScript::Parse(text, "stage map");
    if (!parsed.script) {
        refusal = parsed.error;
        return Outcome::Refused;
    }
    const InputScript::Outcome outcome = parsed.script->Run(step);
    if (outcome.status == InputScript::Status::Failed) {
        refusal = outcome.error;
        return Outcome::Refused;
    }
    return outcome.status == InputScript::Status::OutOfFrames ? Outcome::OutOfFrames : Outcome::Started;
}

// As a player drags the map: a press on the strip below the buttons, moved sideways until the stage's
// button stands at the middle of the screen (or the map's end is reached).
bool StagePicker::ScrollTo(int stage, const InputScript::Stepper& step) {
    platform::GameObject* area = platform::GameObject::Find(content::StageMapContent::dragAreaObject);
    platform::GameObject* button = platform::GameObject::Find(StageObject(stage));
    const platform::Camera* camera = platform::Camera::main();
    const auto* strip = area ? area->GetComponent<platform::BoxCollider2D>() : nullptr;
    if (!strip || !button || !camera) return true;
    platform::Vector3 at = area->transform()->position();
    at.y -= strip->size.y * kPressHeight;
    const platform::Vector3 press = camera->WorldToScreenPoint(at);
    at.x = button->transform()->position().x;
    const float travel = press.x - camera->WorldToScreenPoint(at).x;
    platform::Input::PointerDown({press.x, press.y});
    if (!step()) return false;
    for (int move = 1; move <= kDragMoves; ++move) {
        platform::Input::PointerMove(
            {press.x + travel * static_cast<float>(move) / static_cast<float>(kDragMoves), press.y});
        if (!step()) return false;
    }
    platform::Input::PointerUp({press.x + travel, press.y});
    return step();
}

StagePicker::Outcome StagePicker::Pick(int stage, int level, const InputScript::Stepper& step,
                                       std::string& refusal) {
    const std::string tab(content::StageMapContent::tabObjects[level]);
    Outcome outcome = CloseCalendar(step, refusal);
    if (outcome != Outcome::Started) return outcome;
    outcome = Play("tap LevelChooserButton\nwait 0.25\ntap " + tab + "\nwait 0.5\n", step, refusal);
    if (outcome != Outcome::Started) return outcome;
    if (level > 0 && core::GameState::currentStage->level != level) {
        refusal = "tier " + std::to_string(level) + " is locked: it opens at team level " +
                  std::to_string(ui::StageModeTabs::tabLevels[static_cast<std::size_t>(level - 1)]) +
                  " (the team is at level " + std::to_string(core::TeamLevel::level) + ")";
        return Outcome::Refused;
    }
    platform::GameObject* object = platform::GameObject::Find(StageObject(stage));
    const ui::StageButton* button = object ? object->GetComponent<ui::StageButton>() : nullptr;
    if (!button) {
        refusal = "stage " + std::to_string(stage) + " has no button on the stage map";
        return Outcome::Refused;
    }
    if (!button->touchable()) {
        const ui::StageButton* previous =
            button->previousStage ? button->previousStage->GetComponent<ui::StageButton>() : nullptr;
        refusal = "stage " + std::to_string(stage) + " is locked at tier " + std::to_string(level) +
                  (previous ? ": clear stage " + std::to_string(previous->record->number) + " at tier " +
                                  std::to_string(level) + " first"
                            : "");
        return Outcome::Refused;
    }
    if (!ScrollTo(stage, step)) return Outcome::OutOfFrames;
    outcome = Play("tap " + StageObject(stage) + "\nwait 0.5\ntap " +
                       std::string(content::StageMapContent::startStageObject) + "\n",
                   step, refusal);
    if (outcome != Outcome::Started) return outcome;
    return UntilBattle(step, refusal);
}

// From progress 5 on, the login calendar asks the server at start and pops up when a reward is due: its
// answer is awaited first, and the pop-up closed as a player would before the menus are touched.
StagePicker::Outcome StagePicker::CloseCalendar(const InputScript::Stepper& step, std::string& refusal) {
    const bool checks = core::GameState::GetProgress() >= ui::DailyRewardPanel::automaticCheckProgress;
    Outcome outcome = Play(checks ? "frames 2\nawait-web\n" : "frames 2\n", step, refusal);
    if (outcome != Outcome::Started || !platform::GameObject::Find(ui::DailyRewardPanel::calendarWindowName))
        return outcome;
    platform::Log::Info("Login calendar: closed before the stage is chosen");
    return Play("tap " + std::string(content::DailyPanelsContent::closeCalendarObject) + "\nwait 0.5\n", step,
                refusal);
}

StagePicker::Outcome StagePicker::UntilBattle(const InputScript::Stepper& step, std::string& refusal) {
    for (int frame = 0; frame < kFramesToBattle; ++frame) {
        if (platform::SceneManager::GetActiveSceneName() == core::Keys::battleSceneName)
            return Outcome::Started;
        if (!step()) return Outcome::OutOfFrames;
    }
    refusal = "the battle scene did not load after the stage's button";
    return Outcome::Refused;
}

StagePicker::Outcome StagePicker::PickDaily(int stage, const InputScript::Stepper& step,
                                            std::string& refusal) {
    using content::DailyPanelsContent;
    Outcome outcome = CloseCalendar(step, refusal);
    if (outcome != Outcome::Started) return outcome;
    outcome = Play("tap RefillTimerButton\n", step, refusal);
    if (outcome != Outcome::Started) return outcome;
    // A player waits for the server's answer while the game's frames go on; here each frame waits for it
    // by the wall clock first, so it comes before the panel's game-time time-out.
    for (int frame = 0;
         frame < kFramesToPanel && platform::GameObject::Find(DailyPanelsContent::timerWaitObject); ++frame) {
        platform::WebRequests::WaitForAnswer(kAnswerWaitMs);
        if (!step()) return Outcome::OutOfFrames;
    }
    const std::string named = "stage " + std::to_string(stage);
    if (!platform::GameObject::Find(DailyPanelsContent::timerPanelObject)) {
        refusal = named + " cannot be entered: the daily stages' panel opens only with the server's time, " +
                  "and it did not come";
        return Outcome::Refused;
    }
    // The window slides in, and a day that has turned gives the buttons their attempts back.
    outcome = Play("wait 0.5\n", step, refusal);
    if (outcome != Outcome::Started) return outcome;
    const std::string object = std::string(DailyPanelsContent::dailyButtonPrefix) + std::to_string(stage);
    platform::GameObject* found = platform::GameObject::Find(object);
    const ui::DailyStageButton* button = found ? found->GetComponent<ui::DailyStageButton>() : nullptr;
    if (!button) {
        refusal = named + " has no button on the daily stages' panel";
        return Outcome::Refused;
    }
    if (button->attempts() <= 0) {
        refusal = named + " has no attempt left today; the daily stages refill at " +
                  platform::PlayerPrefs::GetString(core::Keys::refillResetKey) + " on the server's clock";
        return Outcome::Refused;
    }
    if (core::SaveStore::GetGems() < button->entryPrice) {
        refusal = named + " costs " + std::to_string(button->entryPrice) + " Gems and the wallet holds " +
                  std::to_string(core::SaveStore::GetGems());
        return Outcome::Refused;
    }
    outcome = Play("tap " + object + "\n", step, refusal);
    if (outcome != Outcome::Started) return outcome;
    return UntilBattle(step, refusal);
}

}  // namespace fern::app
