#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "platform/base/statics.h"
#include "platform/persistence/player_prefs.h"
#include "platform/persistence/save_files.h"
#include "platform/persistence/sqlite_prefs_store.h"
#include "tests/support/file_bytes.h"
#include "tests/support/log_capture.h"
#include "tests/support/runner_process.h"
#include "tests/support/stored_preferences.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kSaveFiles[] = {core::Keys::coinsFile,  core::Keys::crystalsFile,
                                           core::Keys::gemsFile,   core::Keys::tokensFile,
                                           core::Keys::energyFile, core::Keys::counterFile};

// The runner playing stage 1 in auto mode on a data folder (to its end, or for a number of frames), in a
// forked copy of this program so that its log reaches the test line by line as it is written.
class StageRun {
public:
    explicit StageRun(const fs::path& data, int frames = -1) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            ::dup2(fds[1], STDOUT_FILENO);
            std::cout << std::unitbuf;
            platform::ResetStatics();
            std::vector<std::string> args{"--data", data.string(), "--stage", "1", "--auto"};
            if (frames >= 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
            const ParseResult parsed = Runner::Parse(args);
            ::_exit(parsed.options ? Runner::Run(*parsed.options) : 99);
        }
        ::close(fds[1]);
        out_ = fds[0];
    }
    StageRun(const StageRun&) = delete;
    StageRun& operator=(const StageRun&) = delete;
    ~StageRun() {
        if (pid_ > 0 && status_ < 0) Stop(SIGKILL);
        if (out_ >= 0) ::close(out_);
    }

    bool started() const { return pid_ > 0; }
    // Waits until the data folder's preferences hold `key`, reading it beside the run as another process
    // would; false when five seconds passed first.
    bool WaitForPreference(const fs::path& data, const std::string& key) {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!test::HasStoredPreference(data, key)) {
            if (Clock::now() > deadline) return false;
            ReadSome(Clock::now() + std::chrono::milliseconds(1));
        }
        return true;
    }
    // Reads the log until it holds `text`; false when the run ended (or five seconds passed) first.
    bool WaitFor(const std::string& text) {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (output_.find(text) == std::string::npos) {
            if (Clock::now() > deadline || !ReadSome(deadline)) return false;
        }
        return true;
    }
    // Sends the signal and waits for the end; the exit status as waitpid gives it.
    int Stop(int signal) {
        ::kill(pid_, signal);
        return Wait();
    }
    int Wait() {
        while (ReadSome(Clock::now() + std::chrono::seconds(30))) {
        }
        if (status_ < 0) ::waitpid(pid_, &status_, 0);
        return status_;
    }
    const std::string& output() const { return output_; }

private:
    bool ReadSome(Clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{out_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
        char buffer[4096];
        const ssize_t got = ::read(out_, buffer, sizeof buffer);
        if (got <= 0) return false;
        output_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
    std::string output_;
};

int TemporaryFiles(const fs::path& data) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(data))
        count += entry.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
    return count;
}

// What a kill may leave: every save file there whole, the preferences store opening without a word of
// damage, at most the one temporary file of a write cut short.
void ExpectWholeData(const fs::path& data) {
    EXPECT_LE(TemporaryFiles(data), 1);
    test::LogCapture log;
    log.Install();
    platform::ResetStatics();
    ASSERT_TRUE(platform::SaveFiles::SetRoot(data));
    EXPECT_EQ(TemporaryFiles(data), 0);
    for (const std::string_view file : kSaveFiles) {
        SCOPED_TRACE(file);
        const fs::path path = data / std::string(file);
        if (!fs::exists(path)) continue;
        EXPECT_GT(fs::file_size(path), 0u);
        EXPECT_EQ(platform::SaveFiles::Read(file).status, platform::SaveFiles::ReadStatus::Loaded);
    }
    if (fs::exists(data / "prefs.sqlite"))
        platform::PlayerPrefs::Use(platform::SqlitePrefsStore::Open(data / "prefs.sqlite"));
    EXPECT_EQ(log.CountAtLeast(platform::LogLevel::Warning), 0) << log.Text();
    log.Remove();
}

// Kills across a first boot and a stage: what a save had put in place when the run was killed is there,
// nothing is damaged, and the next boot goes into the battle without a word of trouble.
TEST(RunnerKillTest, AKillAtAnyMomentOfAFirstBootOrAStageLeavesWholeDataAndTheSavesMade) {
    struct Case {
        const char* name;
        // Killed this long after the start, right after this line of the log, or once the stage's cleared
        // flag is in the preferences.
        std::chrono::microseconds after;
        const char* line;
        bool clearedFlag;
        int signal;
    };
    const Case cases[] = {
        {"at once", std::chrono::microseconds(0), nullptr, false, SIGKILL},
        {"1 ms into the first boot", std::chrono::microseconds(1000), nullptr, false, SIGKILL},
        {"2 ms into the first boot", std::chrono::microseconds(2000), nullptr, false, SIGKILL},
        {"5 ms into the first boot", std::chrono::microseconds(5000), nullptr, false, SIGKILL},
        {"10 ms into the first boot", std::chrono::microseconds(10000), nullptr, false, SIGKILL},
        {"the battle scene loading", {}, "Loading scene BattleScene", false, SIGKILL},
        {"the first player phase", {}, "Player phase", false, SIGKILL},
        {"the second wave", {}, "Wave 2 of", false, SIGKILL},
        {"the stage cleared", {}, "Stage 1 cleared", false, SIGKILL},
        {"the cleared flag stored", {}, nullptr, true, SIGKILL},
        {"the stage cleared, by SIGTERM", {}, "Stage 1 cleared", false, SIGTERM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder data;
        test::OpenMapStages(data.path().string(), 1);
        {
            StageRun run(data.path());
            ASSERT_TRUE(run.started());
            if (c.line) {
                ASSERT_TRUE(run.WaitFor(c.line)) << run.output();
            } else if (c.clearedFlag) {
                ASSERT_TRUE(run.WaitForPreference(data.path(), core::Keys::StageClearedByIndex(1)));
            } else {
                std::this_thread::sleep_for(c.after);
            }
            const int status = run.Stop(c.signal);
            if (c.signal == SIGTERM) {
                ASSERT_TRUE(WIFEXITED(status)) << run.output();
                EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
                EXPECT_NE(run.output().find("Stopping on SIGTERM"), std::string::npos) << run.output();
            }
        }
        ExpectWholeData(data.path());
        if (c.clearedFlag || (c.line && std::string_view(c.line) != "Loading scene BattleScene")) {
            // The boot step made the six files before the battle began.
            for (const std::string_view file : kSaveFiles)
                EXPECT_EQ(platform::SaveFiles::Read(file).status, platform::SaveFiles::ReadStatus::Loaded)
                    << file;
        }
        if (c.clearedFlag) {
            // The two stores in step: the cleared flag (preferences) and the battle's coins (save files).
            EXPECT_TRUE(core::SaveStore::IsStageCleared(1));
            EXPECT_GT(core::SaveStore::GetCoins(), 0);
        }
        platform::ResetStatics();

        // The map's taps come first: the chooser, the tier, the stage and its start, then the loading scene.
        StageRun again(data.path(), 600);
        ASSERT_TRUE(again.started());
        const int status = again.Wait();
        ASSERT_TRUE(WIFEXITED(status)) << again.output();
        EXPECT_EQ(WEXITSTATUS(status), 0) << again.output();
        EXPECT_NE(again.output().find("Player phase"), std::string::npos) << again.output();
        EXPECT_EQ(again.output().find("[warning]"), std::string::npos) << again.output();
        EXPECT_EQ(again.output().find("[error]"), std::string::npos) << again.output();
    }
}

}  // namespace
}  // namespace fern::app
