/*
 * Runs the check-layers script as a child process, first on the project's own source tree and then
 * on a small tree built with includes that break the layer order. CheckLayers gathers the exit
 * code and the combined output, and the tests compare both, so the wording of the script's
 * messages is part of what is fixed here.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace fern::test {
namespace {

// An exitCode of -1 means that the pipe could not be opened or that the command did not exit
// normally.
struct CheckResult {
    int exitCode = -1;
    std::string output;
};

// The root is quoted so that a path with spaces stays one argument. Standard error is merged in
// because popen reads only standard output.
CheckResult CheckLayers(const std::filesystem::path& root) {
    const std::string command =
        std::string(FERN_SOURCE_DIR) + "/scripts/check-layers '" + root.string() + "' 2>&1";
    CheckResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    // A line longer than the buffer arrives in pieces of up to 511 characters, which the appending
    // joins again.
    while (std::fgets(buffer, sizeof buffer, pipe))
        result.output += buffer;
    const int status = pclose(pipe);
    // pclose gives a wait status and not the exit code, so it has to be unpacked before comparing.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(CheckLayers, TheShippedTreeKeepsItsLayers) {
    const CheckResult result = CheckLayers(FERN_SOURCE_DIR);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

TEST(CheckLayers, AnIncludeThatRunsUpNamesTheFileTheLineAndTheRule) {
    TempFolder tree;
    std::filesystem::create_directories(tree.path() / "core");
    std::filesystem::create_directories(tree.path() / "battle" / "heroes");
    std::filesystem::create_directories(tree.path() / "platform" / "base");
    std::filesystem::create_directories(tree.path() / "libs");
    WriteBytes(tree.path() / "core" / "hero_stats.cpp",
               "#include \"core/hero_stats.h\"\n"
               "\n"
               "#include <string>\n"
               "#include \"libs/json_codec.h\"\n"
               "#include \"battle/heroes/hero_unit.h\"\n");
    WriteBytes(tree.path() / "battle" / "heroes" / "hero_unit.h",
               "#pragma once\n#include \"menus/gear/inventory_panel.h\"\n#include \"core/hero_body.h\"\n");
    // The spaces before and after the # check that the script still recognises the directive.
    WriteBytes(tree.path() / "platform" / "base" / "log.cpp",
               "  #  include \"tests/support/log_capture.h\"\n");
    WriteBytes(tree.path() / "libs" / "json_codec.cpp", "#include \"services/ads_manager.h\"\n");

    const CheckResult result = CheckLayers(tree.path());

    EXPECT_EQ(result.exitCode, 1);
    // The reports are expected in path order, battle, core, libs, platform, although the files
    // were written in another order.
    EXPECT_EQ(
        result.output,
        "battle/heroes/hero_unit.h:2: includes \"menus/gear/inventory_panel.h\": battle/ may include only "
        "the layers below it and its own: platform/, libs/, services/, core/, widgets/, battle/\n"
        "core/hero_stats.cpp:5: includes \"battle/heroes/hero_unit.h\": core/ may include only the layers "
        "below it and its own: platform/, libs/, services/, core/\n"
        "libs/json_codec.cpp:1: includes \"services/ads_manager.h\": libs/ may include only the layers "
        "below it and its own: platform/, libs/\n"
        "platform/base/log.cpp:1: includes \"tests/support/log_capture.h\": platform/ may include only the "
        "layers below it and its own: platform/\n"
        "check-layers: includes that run up the layers (CONTRIBUTING.md, \"Layers\")\n");
}

}  // namespace
}  // namespace fern::test
