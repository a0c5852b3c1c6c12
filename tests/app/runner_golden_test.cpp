#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/keys.h"
#include "tests/support/file_bytes.h"
#include "tests/support/log_digest.h"
#include "tests/support/runner_process.h"
#include "tests/support/stored_preferences.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

std::string SaveFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".sav") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string all;
    for (const auto& file : files)
        all += file.filename().string() + " " + test::ReadBytes(file) + "\n";
    return all;
}

// One seed and one script playing stage 1: the same log and the same stored data on every run. A change
// to the battle made on purpose changes the digest; update it in the same commit. (Last: a new game's
// first battle now opens with its lesson, which the script follows before its first drag.)
TEST(RunnerGoldenTest, ScriptedStageOneGivesTheSameLogAndStoredData) {
    test::TempFolder data;
    const std::string script = std::string(FERN_SOURCE_DIR) + "/tests/app/data/stage1_golden.txt";
    // Straight into the battle, as before the map pressed its buttons: the same random draws reach it.
    const test::RunnerResult run = test::RunRunner("--seed 7 --scene BattleScene --stage 1 --script " +
                                                   script + " --data " + data.path().string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("Stage 1 cleared"), std::string::npos) << run.output;

    test::Digest digest;
    digest.Add(test::WithoutText(run.output, data.path().string()));
    const std::string preferences = test::StoredPreferences(data.path());
    digest.Add(preferences);
    digest.Add(SaveFiles(data.path()));
    EXPECT_NE(preferences.find("Progress 0 2"), std::string::npos) << preferences;
    // The victory marks the tier cleared on the map, though the script opens no chest.
    EXPECT_NE(preferences.find(core::Keys::StageRecordCleared(1, 0) + " 0 1"), std::string::npos)
        << preferences;
    EXPECT_EQ(digest.value(), 0x0a9655f71cbbae48u) << std::hex << digest.value();
}

}  // namespace
}  // namespace fern::app
