#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/support/temp_folder.h"

namespace fern::content {
namespace {

std::string RunRunner(const std::string& arguments) {
    const std::string command = std::string(FERN_RUNNER_PATH) + " " + arguments + " 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return output;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        output += buffer.data();
    ::pclose(pipe);
    return output;
}

// The runner's first command in the README: the splash, then the title, each load in the log.
TEST(FirstRun, RunnerShowsTheSplashThenTheTitle) {
    test::TempFolder data;
    const std::string output = RunRunner("--frames 240 --data " + data.path().string());
    const std::size_t splash = output.find("Loading scene SplashScene");
    const std::size_t boot = output.find("Boot: scene SplashScene");
    const std::size_t title = output.find("Loading scene TitleScene");
    ASSERT_NE(splash, std::string::npos) << output;
    ASSERT_NE(boot, std::string::npos) << output;
    ASSERT_NE(title, std::string::npos) << output;
    EXPECT_LT(splash, boot);
    EXPECT_LT(boot, title);
    EXPECT_NE(output.find("Stopped after 240 frames in scene TitleScene"), std::string::npos) << output;
}

}  // namespace
}  // namespace fern::content
