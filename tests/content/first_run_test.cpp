#include <gtest/gtest.h>

#include <string>

#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::content {
namespace {

// The runner's first command in the README: the splash, then the title, each load in the log.
TEST(FirstRun, RunnerShowsTheSplashThenTheTitleThenTheHomeScene) {
    test::TempFolder data;
    const std::string output = test::RunRunner("--frames 240 --data " + data.path().string()).output;
    const std::size_t splash = output.find("Loading scene SplashScene");
    const std::size_t boot = output.find("Boot: scene SplashScene");
    const std::size_t title = output.find("Loading scene TitleScene");
    const std::size_t home = output.find("Loading scene HomeScene");
    ASSERT_NE(splash, std::string::npos) << output;
    ASSERT_NE(boot, std::string::npos) << output;
    ASSERT_NE(title, std::string::npos) << output;
    EXPECT_LT(splash, boot);
    EXPECT_LT(boot, title);
    EXPECT_LT(title, home);
    EXPECT_NE(output.find("Stopped after 240 frames in scene HomeScene"), std::string::npos) << output;
}

}  // namespace
}  // namespace fern::content
