#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fern::platform {

struct LocalUser {
    bool authenticated = false;
    std::string id{};
    std::string userName{};
};

struct Score {
    std::string leaderboardID{};
    std::string userID{};
    int64_t value = 0;
    // 1 for the best score of the board.
    int rank = 0;
};

// A leaderboard the game asked for; made by Social::CreateLeaderboard and kept alive by the load it runs.
class Leaderboard : public std::enable_shared_from_this<Leaderboard> {
public:
    class Token {
        Token() = default;
        friend struct Social;
    };
    explicit Leaderboard(Token) {}

    std::string id{};

    // Loads the board's scores; the callback hears whether that worked at a later frame step, when the
    // scores and the local user's score are in place.
    void LoadScores(std::function<void(bool)> callback);
    bool loading() const { return loading_; }
    // None when the local user has no score on the board or the load failed.
    const std::optional<Score>& localUserScore() const { return localUserScore_; }
    // Best first.
    const std::vector<Score>& scores() const { return scores_; }

private:
    friend struct Social;
    bool loading_ = false;
    std::optional<Score> localUserScore_;
    std::vector<Score> scores_;
};

// Stand-in of the engine's social interface on Game Center: sign-in, score reports, the leaderboard screen
// and score loads. A test or the runner sets whether sign-in works, who the player is, whether the server
// can be reached and the other players' scores; every call is recorded. Boards keep each player's best.
struct Social {
    struct Config {
        bool signInSucceeds = true;
        std::string userId = "G:1000000001";
        std::string userName = "Player";
        // False: reports and loads fail.
        bool online = true;
        // Scores already on the boards; one under the local user's id is the player's earlier best.
        std::vector<Score> boardScores{};
    };
    enum class RequestKind { Authenticate, ReportScore, ShowLeaderboardUI, LoadScores };
    struct Request {
        RequestKind kind{};
        std::string leaderboardId{};
        int64_t score = 0;
        // ShowLeaderboardUI: whether the screen opened.
        bool shown = false;
    };

    static const LocalUser& localUser();
    // Signs the local user in; the callback hears whether that worked at a later frame step.
    static void Authenticate(std::function<void(bool)> callback);
    // Only a signed-in user's scores are taken; the callback hears the outcome at a later frame step.
    static void ReportScore(int64_t score, std::string_view leaderboardId,
                            std::function<void(bool)> callback = {});
    // Opens the platform's leaderboard screen (one board when an id is given); nothing opens when the user is
    // not signed in.
    static void ShowLeaderboardUI(std::string_view leaderboardId = {});
    static std::shared_ptr<Leaderboard> CreateLeaderboard();

    static Config& config();
    static const std::vector<Request>& requests();

private:
    friend class Leaderboard;
    static void Load(std::shared_ptr<Leaderboard> board, std::function<void(bool)> callback);
};

}  // namespace fern::platform
