/*
 * Shows the team's total score and, whenever the team view opens, slides in and loads the player's
 * rank. SlideIn puts up the loading object and hides the rank; OnScoresLoaded reverses both when
 * the answer arrives. The score text does not wait for this and follows its own change event.
 */
#include "menus/heroes/leaderboard_panel.h"

#include <string>

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/team_score.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/services/social.h"
#include "platform/text/number_format.h"
#include "platform/tween/tweens.h"
#include "services/leaderboard_service.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::Vector3;

void LeaderboardPanel::OnEnable() {
    core::TeamScore::Changed.Add(this, &LeaderboardPanel::OnTeamScoreChanged);
    core::EventHub::TeamViewToggled.Add(this, &LeaderboardPanel::OnTeamViewToggled);
}

void LeaderboardPanel::OnDisable() {
    core::TeamScore::Changed.Remove(this, &LeaderboardPanel::OnTeamScoreChanged);
    core::EventHub::TeamViewToggled.Remove(this, &LeaderboardPanel::OnTeamViewToggled);
}

void LeaderboardPanel::OnTeamScoreChanged() {
    if (scoreText) scoreText->SetText(platform::NumberFormat::ToString(core::TeamScore::GetTotal()));
}

void LeaderboardPanel::OnTeamViewToggled(bool shown) {
    if (!shown) return;
    // Below the minimum progress the panel switches itself off before any slide or request starts.
    if (core::GameState::GetProgress() < minimumProgress) {
        gameObject()->SetActive(false);
        return;
    }
    SlideIn();
    LoadRank();
}

void LeaderboardPanel::SlideIn() {
    // Stops a slide still running, so two tweens do not pull at the same position.
    platform::Tweens::Kill(transform());
    const Vector3 home = transform()->position();
    // The start lies slideFrom before home on the x axis, and the tween brings the panel back to
    // home.
    transform()->SetPosition(home - Vector3{slideFrom, 0.0f, 0.0f});
    platform::Tweens::To(transform(), slideSeconds, "position", home,
                         {.ease = platform::EaseType::EaseOutSine});
    if (loadingObject) loadingObject->SetActive(true);
    if (rankText) rankText->gameObject()->SetActive(false);
}

void LeaderboardPanel::LoadRank() {
    // Each opening of the view creates a new board and asks for the scores again, so the rank is
    // not kept between openings.
    std::shared_ptr<platform::Leaderboard> board = platform::Social::CreateLeaderboard();
    board->id = std::string(services::LeaderboardService::TeamScoreBoardId);
    // The callback keeps the board alive until its scores are in; the panel may be gone by then.
    const platform::Ref<LeaderboardPanel> self(this);
    // The callback ignores its flag; OnScoresLoaded goes by whether the board holds a score for
    // the local player, so a load that brings none ends in the no-rank text.
    board->LoadScores([self, board](bool) {
        if (LeaderboardPanel* panel = self.get()) panel->OnScoresLoaded(*board);
    });
}

void LeaderboardPanel::OnScoresLoaded(const platform::Leaderboard& board) {
    const std::optional<platform::Score>& mine = board.localUserScore();
    platform::Log::Info("Team score board loaded: rank " +
                        (mine ? std::to_string(mine->rank) : std::string("none")));
    if (rankText) {
        if (!mine) {
            rankText->SetText(std::string(Texts::noRankText));
        } else if (mine->rank <= highestShownRank) {
            // A rank equal to highestShownRank is still shown as a number; one more gives the
            // fixed text below.
            rankText->SetText(platform::NumberFormat::ToString(mine->rank));
        } else {
            rankText->SetText(std::string(Texts::rankBeyondText));
        }
        rankText->gameObject()->SetActive(true);
    }
    // Outside the text check, so the loading object goes away even without a rank text.
    if (loadingObject) loadingObject->SetActive(false);
}

void LeaderboardPanel::OpenBoard() {
    services::LeaderboardService::ShowBoard();
}

void LeaderboardPanel::RegisterMethods(platform::MethodTable& table) {
    // Makes OpenBoard reachable by name, as for a button.
    table.Method("OpenBoard", &LeaderboardPanel::OpenBoard);
}

}  // namespace fern::ui
