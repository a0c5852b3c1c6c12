/*
 * Runs the runner program through a shell to gather its output and exit status, and prepares a
 * data folder whose preferences mark map stages as cleared.
 */
#include "tests/support/runner_process.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/keys.h"
#include "platform/persistence/prefs_store.h"
#include "platform/persistence/sqlite_prefs_store.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace fern::test {

RunnerResult RunRunner(const std::string& arguments, RunnerStreams streams) {
    // Holds the error file and is deleted on return, so the errors have to be read into the result
    // before then.
    const TempFolder scratch;
    const std::filesystem::path errors = scratch.path() / "stderr.txt";
    const std::string redirect = streams == RunnerStreams::Merged ? " 2>&1" : " 2>'" + errors.string() + "'";
    const std::string command = std::string(FERN_RUNNER_PATH) + " " + arguments + redirect;
    RunnerResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    // A line longer than the buffer arrives in pieces and is joined here. Reading to the end
    // before pclose lets the program finish writing instead of meeting a closed pipe.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        result.output += buffer.data();
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (streams == RunnerStreams::Separate) result.errors = ReadBytes(errors);
    return result;
}

void OpenMapStages(const std::string& dataFolder, int lastStage) {
    std::filesystem::create_directories(dataFolder);
    std::unique_ptr<platform::PrefsStore> store =
        platform::SqlitePrefsStore::Open(std::filesystem::path(dataFolder) / "prefs.sqlite");
    // With lastStage 3, stages 0, 1 and 2 are stored; with 0, none.
    for (int stage = 0; stage < lastStage; ++stage)
        store->Set(core::Keys::StageRecordCleared(stage, 0), 1);
    store->Save();
}

}  // namespace fern::test
