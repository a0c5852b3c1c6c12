#pragma once

#include <memory>

#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::platform {
class Leaderboard;
}

namespace fern::ui {

// The team-score box of the home screen: the team score, and the player's rank on the team-score board,
// loaded each time the team view opens. Players below the fifth stage never see it.
class LeaderboardPanel : public platform::Behaviour {
public:
    static constexpr int minimumProgress = 5;
    static constexpr float slideFrom = 10.0f;
    static constexpr float slideSeconds = 0.35f;
    static constexpr int highestShownRank = 9999;

    platform::Ref<platform::Text> scoreText;
    platform::Ref<platform::Text> rankText;
    platform::Ref<platform::GameObject> loadingObject;

    void OnEnable() override;
    void OnDisable() override;

    void OnTeamScoreChanged();
    void OnTeamViewToggled(bool shown);
    void OpenBoard();
    void OnScoresLoaded(const platform::Leaderboard& board);

    static void RegisterMethods(platform::MethodTable& table);

private:
    void SlideIn();
    void LoadRank();
};

}  // namespace fern::ui
