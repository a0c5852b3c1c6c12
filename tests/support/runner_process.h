#pragma once

#include <string>

namespace fern::test {

struct RunnerResult {
    // The exit status; -1 when the runner did not exit normally.
    int exitCode = -1;
    std::string output;
    // Empty when the error stream was merged into `output`.
    std::string errors;
};

enum class RunnerStreams { Merged, Separate };

// Runs the built `fernhollow` program with `arguments` (shell words, quoted as a shell wants them) and
// collects what it prints.
RunnerResult RunRunner(const std::string& arguments, RunnerStreams streams = RunnerStreams::Merged);

// Stores the map stages before `lastStage` as cleared at tier 0 in the data folder's preferences (as their
// chests being opened would), so the stage map opens every stage up to `lastStage` there.
void OpenMapStages(const std::string& dataFolder, int lastStage);

}  // namespace fern::test
