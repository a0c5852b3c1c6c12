/*
 * Checks the runner from two sides: as a child process, by its exit code, its output and the files
 * it leaves, and in the test process, through Runner::Parse and Runner::Run. The exit codes tell
 * the endings apart: 0 for a finished run, 2 for a run refused or stopped by bad input, 3 for a
 * run whose stored data failed. Tests that start a run give it a temporary folder, so no run sees
 * data from another test unless a test reuses its own folder on purpose.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/runner.h"
#include "core/keys.h"
#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/persistence/folder_lock.h"
#include "tests/support/file_bytes.h"
#include "tests/support/log_capture.h"
#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

using test::ReadBytes;
using test::RunnerResult;
using test::RunRunner;
using test::WriteBytes;

// Five frames are enough for the boot line and the closing line, and the language is not left to
// the default so that the boot line shows the option arrived.
TEST(RunnerTest, BootsPrintsTheLogAndExitsZero) {
    test::TempFolder data;
    const RunnerResult run =
        RunRunner("--data " + data.path().string() + " --frames 5 --language ChineseSimplified");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Boot: scene SplashScene, language ChineseSimplified"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Stopped after 5 frames"), std::string::npos);
}

TEST(RunnerTest, BadOptionsExitWithTwoAndSayWhy) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    // The data folder is appended after these arguments, so the bare --data is followed by another
    // --data and must still be told that it needs a value. The quotes in the last case are for the
    // shell, which turns them into an empty argument.
    const Case cases[] = {
        {"--frames -3", "--frames takes"},
        {"--frames ten", "--frames takes"},
        {"--seed x", "--seed takes"},
        {"--frame-time 0", "--frame-time takes"},
        {"--language Klingon", "--language takes"},
        {"--platform windows", "--platform takes"},
        {"--screen 1136", "--screen takes"},
        {"--screen 0x640", "--screen takes"},
        {"--screen 1136x-640", "--screen takes"},
        {"--screen 99999x640", "--screen takes"},
        {"--bogus 1", "unknown option --bogus"},
        {"--tz Mars", "--tz takes"},
        {"--now yesterday", "--now takes"},
        {"--ad-result maybe", "--ad-result takes"},
        {"--data", "needs a value"},
        {"--scene Nowhere --frames 1", "no scene named Nowhere"},
        {"--scene '' --frames 1", "--scene needs a name"},
    };
    test::TempFolder data;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const RunnerResult run = RunRunner(std::string(c.arguments) + " --data " + data.path().string());
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

// The script path is checked for what kind of file it is and for its size, and the limit itself
// still counts as small enough.
TEST(RunnerTest, ScriptThatIsNotASmallPlainFileIsRefusedWithExitTwo) {
    namespace fs = std::filesystem;
    test::TempFolder data;
    const fs::path folder = data.path() / "folder";
    fs::create_directory(folder);
    const fs::path pipe = data.path() / "pipe";
    // Nothing ever writes to this pipe. A runner that simply opened it for reading would block
    // until a writer came, and the test would hang instead of seeing exit code 2.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path big = data.path() / "big.txt";
    // One byte over the limit, the smallest size that must be refused.
    WriteBytes(big, std::string(InputScript::kMaxFileSize + 1, '#'));
    const fs::path largest = data.path() / "largest.txt";
    // One byte less than the limit plus the newline makes exactly kMaxFileSize bytes. It is a
    // single line of # signs, which the script reader accepts without doing anything, so the run
    // ends with 0.
    WriteBytes(largest, std::string(InputScript::kMaxFileSize - 1, '#') + "\n");
    struct Case {
        fs::path script;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {{folder, 2, "is a folder, not a file"},
                          {pipe, 2, "is not a plain file"},
                          {big, 2, "is larger than 1 MiB"},
                          {largest, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script.filename().string());
        // The run gets its own subfolder, apart from the scripts, and separate streams, so the
        // message has to be on the error stream and not just somewhere in the output.
        const RunnerResult run = RunRunner(
            "--frames 1 --data " + (data.path() / "run").string() + " --script " + c.script.string(),
            test::RunnerStreams::Separate);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
        if (c.exitCode != 0) {
            EXPECT_NE(run.errors.find("script " + c.script.string() + ": " + c.message), std::string::npos)
                << run.errors;
        }
    }
}

// Runner::Run is called in this process, because a log sink left behind by a child process could
// not be seen from here.
TEST(RunnerTest, RunPutsBackTheCallersLogSinkOnEveryWayOut) {
    test::TempFolder data;
    // A plain file where a folder is needed: no folder can be created below it, whatever rights
    // the test runs with.
    WriteBytes(data.path() / "a file", "x");
    WriteBytes(data.path() / "bad.txt", "tap NoSuchObject\n");
    RunnerOptions finished;
    finished.dataDir = (data.path() / "run").string();
    finished.frames = 2;
    finished.quiet = true;
    struct Case {
        const char* name;
        RunnerOptions options;
        int exitCode;
    };
    // Every case starts as a copy of the finished options and then spoils one field through
    // cases.back(), so a failure points at that field alone.
    std::vector<Case> cases{{"finished", finished, 0}};
    cases.push_back({"unreadable script", finished, 2});
    cases.back().options.script = (data.path() / "missing.txt").string();
    cases.push_back({"data folder cannot be made", finished, 2});
    cases.back().options.dataDir = (data.path() / "a file" / "run").string();
    cases.push_back({"unknown scene", finished, 2});
    cases.back().options.scene = "Nowhere";
    cases.push_back({"failing script line", finished, 2});
    cases.back().options.script = (data.path() / "bad.txt").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ResetStatics();
        test::LogCapture log;
        // The capture is installed before the run, which makes it the sink the runner has to put
        // back. The message logged after the run reaches it only if that happened.
        log.Install();
        EXPECT_EQ(Runner::Run(c.options), c.exitCode);
        platform::Log::Info("after the run");
        EXPECT_TRUE(log.Contains("after the run"));
        log.Remove();
        // Run leaves engine state behind in this process, so it is cleared for the next case and
        // for the tests that follow.
        platform::ResetStatics();
    }
}

// One run at a time per data folder: a second one would sweep the first one's temporary files away.
TEST(RunnerTest, ADataFolderInUseByAnotherRunIsRefusedWithExitTwo) {
    test::TempFolder data;
    // The test process itself plays the other run by holding the folder's lock while the child
    // starts.
    platform::FolderLock held;
    std::error_code error;
    ASSERT_EQ(held.Take(data.path(), error), platform::FolderLock::Outcome::Taken);
    const RunnerResult run =
        RunRunner("--frames 5 --data " + data.path().string(), test::RunnerStreams::Separate);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("is in use by another fernhollow run"), std::string::npos) << run.errors;
    // No database file means the refusal came before the run began to store anything in the
    // folder.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "prefs.sqlite"));

    // The same folder works once the lock is released, so the refusal came from the lock and not
    // from the folder.
    held.Release();
    EXPECT_EQ(RunRunner("--frames 5 --quiet --data " + data.path().string()).exitCode, 0);
}

// A run whose stored data could not be written or read says so at its end and in its exit code.
TEST(RunnerTest, ARunWithAFailedSaveEndsWithExitThreeAndAClosingLine) {
    test::TempFolder data;
    test::OpenMapStages(data.path().string(), 1);
    // A folder takes the name of the coins file, so the coins cannot be read from or written to
    // that path during the stage.
    std::filesystem::create_directory(data.path() / std::string(core::Keys::coinsFile));
    const RunnerResult run = RunRunner("--stage 1 --auto --quiet --data " + data.path().string());
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("the change is refused"), std::string::npos) << run.output;
    // Takes the last line. The search starts two characters from the end to step over the final
    // newline: for "a\nb\n", of size 4, it starts at 2, finds the newline at 1 and leaves "b\n".
    const std::string last = run.output.substr(run.output.rfind('\n', run.output.size() - 2) + 1);
    EXPECT_NE(last.find("[error] Stored data:"), std::string::npos) << last;
    EXPECT_NE(Runner::Usage().find("3 a save"), std::string::npos);
}

// The two runs differ only in their folders, so any other difference in the output or the files
// comes from something the seed does not control, such as the clock or an unordered walk.
TEST(RunnerTest, SameSeedGivesIdenticalOutputAndStoredData) {
    test::TempFolder first;
    test::TempFolder second;
    const RunnerResult a = RunRunner("--seed 7 --frames 120 --data " + first.path().string());
    const RunnerResult b = RunRunner("--seed 7 --frames 120 --data " + second.path().string());
    ASSERT_EQ(a.exitCode, 0);
    // The folder's path is cut out wherever it appears. It must not be empty, since an empty text
    // is found at every position and the loop would never end.
    auto withoutPaths = [](std::string text, const std::string& path) {
        for (auto at = text.find(path); at != std::string::npos; at = text.find(path))
            text.erase(at, path.size());
        return text;
    };
    EXPECT_EQ(withoutPaths(a.output, first.path().string()), withoutPaths(b.output, second.path().string()));
    for (const auto& entry : std::filesystem::directory_iterator(first.path())) {
        const auto name = entry.path().filename();
        // SQLite's write-ahead log and shared memory files carry their own bookkeeping, such as
        // random salts, which can differ between runs that stored the same data.
        if (name.string().find("-wal") != std::string::npos ||
            name.string().find("-shm") != std::string::npos)
            continue;
        SCOPED_TRACE(name.string());
        EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(second.path() / name));
    }
}

TEST(RunnerTest, ParseKeepsDefaults) {
    const ParseResult parsed = Runner::Parse({});
    // The options are empty when parsing fails, so this has to stop the test before they are read.
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->dataDir, "./fernhollow-data");
    EXPECT_EQ(parsed.options->frames, 600);
    EXPECT_EQ(parsed.options->platform, platform::RuntimePlatform::IPhonePlayer);
}

// An explicit --screen wins over the platform's size in either order: with --screen 2048x1536
// before --platform android, the later platform does not bring back 1920 by 1080.
TEST(RunnerTest, ScreenIsThePlatformsDeviceUnlessGiven) {
    struct Case {
        std::vector<std::string> arguments;
        int width;
        int height;
    };
    const Case cases[] = {
        {{}, 1136, 640},
        {{"--platform", "android"}, 1920, 1080},
        {{"--screen", "2048x1536", "--platform", "android"}, 2048, 1536},
        {{"--platform", "ios", "--screen", "1334x750"}, 1334, 750},
    };
    for (const Case& c : cases) {
        const ParseResult parsed = Runner::Parse(c.arguments);
        ASSERT_TRUE(parsed.options) << parsed.error;
        EXPECT_EQ(parsed.options->screenWidth, c.width);
        EXPECT_EQ(parsed.options->screenHeight, c.height);
    }
}

TEST(RunnerTest, TheDeviceScreenReachesTheEngine) {
    test::TempFolder data;
    const RunnerResult run = RunRunner("--data " + data.path().string() + " --frames 1 --screen 2048x1536");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("screen 2048x1536"), std::string::npos) << run.output;
}

// Each option changes its own field only, so the neighbours that were not given are checked as
// well: --purchase-fails leaves storeFails and purchaseDefers false. --no-ads is stored the other
// way round, as adsReady being false.
TEST(RunnerTest, ParseReadsHowTheServicesAnswer) {
    const ParseResult parsed =
        Runner::Parse({"--offline", "--no-ads", "--ad-result", "skipped", "--tz", "UTC+08:00",
                       "--purchase-fails", "--sign-in-fails", "--now", "1774971000"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const RunnerOptions& options = *parsed.options;
    EXPECT_TRUE(options.offline);
    EXPECT_FALSE(options.adsReady);
    EXPECT_EQ(options.adResult, platform::ShowResult::Skipped);
    EXPECT_EQ(options.timeZone.Name(), "UTC+08:00");
    EXPECT_TRUE(options.purchaseFails);
    EXPECT_FALSE(options.storeFails);
    EXPECT_TRUE(options.signInFails);
    EXPECT_EQ(options.now, 1774971000);
    EXPECT_FALSE(options.purchaseDefers);

    // Two purchase answers may be given together; parsing keeps both and does not choose between
    // them.
    const ParseResult other = Runner::Parse({"--purchase-defers", "--purchase-cancelled"});
    ASSERT_TRUE(other.options) << other.error;
    EXPECT_TRUE(other.options->purchaseDefers);
    EXPECT_TRUE(other.options->purchaseCancelled);
    EXPECT_FALSE(other.options->purchaseFails);
}

}  // namespace
}  // namespace fern::app
