#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace fern::test {
namespace {

struct SoakResult {
    int exitCode = -1;
    std::string output;
};

// The soak's scratch folders (and the copy of a broken data folder it keeps) go into `scratch`.
SoakResult Soak(const std::string& arguments, const std::filesystem::path& scratch) {
    const std::string command = "TMPDIR='" + scratch.string() + "' " + std::string(FERN_SOURCE_DIR) +
                                "/scripts/soak " + arguments + " 2>&1";
    SoakResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A stand-in for the runner: a shell script given `--data DIR` first, as the soak passes it, that does
// `body` in that folder (as $data) each run.
std::filesystem::path FakeRunner(const TempFolder& folder, const std::string& body) {
    const std::filesystem::path file = folder.path() / "fake-runner";
    WriteBytes(file, "#!/usr/bin/env bash\nset -e\ndata=$2\nmkdir -p \"$data\"\n" + body + "\n");
    ::chmod(file.c_str(), 0755);
    return file;
}

// The soak's verdict on runners that break the data folder in every run, so a broken file is there after
// each kill whatever its moment (and a sound one passes).
TEST(Soak, FindsTornSavesDamagedStoresAndRunsThatFailAfterAKill) {
    struct Case {
        const char* name;
        std::string body;
        int exitCode;
        std::string says;
    };
    const std::string count = "n=$(cat \"$data/coins.sav\" 2>/dev/null || echo 0)\n";
    const Case cases[] = {
        // Written beside and renamed over, as the game saves: a kill never leaves a torn file.
        {"sound",
         count +
             "printf '%d\\n' $((n + 1)) > \"$data/coins.tmp\" && mv \"$data/coins.tmp\" \"$data/coins.sav\"",
         0, "every file whole"},
        {"torn save", count + "printf '%d' $((n + 1)) > \"$data/coins.sav\"", 1,
         "save file coins.sav is not whole"},
        {"damaged store", "printf 'not a database at all, no header' > \"$data/prefs.sqlite\"", 1,
         "the preferences store"},
        // A kill while a new store is made can leave its header without its table: nothing stored is lost.
        {"store not made yet", "sqlite3 \"$data/prefs.sqlite\" 'PRAGMA journal_mode = WAL' >/dev/null", 0,
         "every file whole"},
        {"run fails", "echo '[error] Stored data: 1 saves or reads failed'; exit 3", 1, "exited with 3"},
        {"error line", "echo '[error] Preferences store is damaged'", 1, "logged: [error]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const SoakResult result = Soak("--runs 3 --runner " + FakeRunner(folder, c.body).string() +
                                           " --data " + (folder.path() / "data").string(),
                                       folder.path());
        EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
        EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
    }
}

// A runner that takes away what a finished run left, for the length of a run, then writes it back: a kill
// in between finds it gone. With every round on the folder of the last finished run, the soak sees it,
// also when the kill leaves the folder with nothing at all.
TEST(Soak, FindsWhatAKillLostOfAFinishedRun) {
    struct Case {
        const char* name;
        std::string takes;
    };
    const Case cases[] = {
        {"one save file of two", "rm -f \"$data/coins.sav\""},
        {"every file", "rm -f \"$data\"/*"},
    };
    const std::string write =
        "for f in coins gems; do printf '1\\n' > \"$data/$f.tmp\" && mv \"$data/$f.tmp\" \"$data/$f.sav\"; "
        "done";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string body = write + "\n" + c.takes + "\nsleep 0.4\n" + write;
        const SoakResult result =
            Soak("--runs 4 --fresh-every 0 --seed 7 --runner " + FakeRunner(folder, body).string() +
                     " --data " + (folder.path() / "data").string(),
                 folder.path());
        EXPECT_EQ(result.exitCode, 1) << result.output;
        EXPECT_NE(result.output.find("'coins.sav' (was 1) is gone after the kill"), std::string::npos)
            << result.output;
    }
}

TEST(Soak, BadUsageExitsWithTwo) {
    const TempFolder folder;
    EXPECT_EQ(Soak("--runs many", folder.path()).exitCode, 2);
    EXPECT_EQ(Soak("--runner /nonexistent/fernhollow", folder.path()).exitCode, 2);
    EXPECT_EQ(Soak("--bogus", folder.path()).exitCode, 2);
    EXPECT_EQ(Soak("--fresh-every often", folder.path()).exitCode, 2);
}

}  // namespace
}  // namespace fern::test
