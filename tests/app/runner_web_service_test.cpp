#include "app/runner_web_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "services/web/service_call_keys.h"
#include "tests/support/loopback_server.h"
#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::test {
namespace {

using services::ServiceCallKeys;

class RunnerWebServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv(app::RunnerWebService::kAppIdVariable, "runner-app", 1);
        setenv(app::RunnerWebService::kAppKeyVariable, "runner-key", 1);
    }
    void TearDown() override {
        unsetenv(app::RunnerWebService::kAppIdVariable);
        unsetenv(app::RunnerWebService::kAppKeyVariable);
    }
    std::string Run(const std::string& options) {
        const RunnerResult result =
            RunRunner("--quiet --frames 5 --data " + data_.path().string() + " " + options);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        return result.output;
    }

    TempFolder data_;
};

TEST_F(RunnerWebServiceTest, TheGamesServerTimeRequestGoesToTheNamedServiceUnlessOffline) {
    LoopbackServer server([](const ReceivedRequest&) {
        return RawAnswer{LoopbackServer::Reply(200, "OK", R"({"unixTime":1767225600,"iso":"x"})")};
    });
    Run("--service " + server.Url("/1"));
    ASSERT_EQ(server.received().size(), 1u);
    const ReceivedRequest request = server.received()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/1/time");
    EXPECT_EQ(request.Header(ServiceCallKeys::AppIdHeader), "runner-app");
    EXPECT_EQ(request.Header(ServiceCallKeys::AppKeyHeader), "runner-key");

    Run("--offline --service " + server.Url("/1/"));
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(RunnerWebServiceTest, TheLocalServiceRunsUnlessAnotherIsNamedAndOnlyWebAddressesAreTaken) {
    Run("");
    const RunnerResult bad = RunRunner("--frames 1 --service ftp://127.0.0.1/");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.output.find("--service takes an http or https address"), std::string::npos) << bad.output;
}

}  // namespace
}  // namespace fern::test
