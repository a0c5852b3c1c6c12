/*
 * Checks when the runner talks to its web service, with which headers, and which libraries it
 * loads to do so. The fixture puts the app id and key into the environment, which the child
 * process inherits, and a loopback server in the test process records what arrives. For the
 * libraries, the dynamic loader is told to write reports, which are gathered after the run and
 * searched by file name. The number of frames matters throughout: a run of one frame ends before
 * the request is made.
 */
#include "app/runner_web_service.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/local_service/local_service_host.h"
#include "services/web/service_call_keys.h"
#include "tests/support/file_bytes.h"
#include "tests/support/loopback_server.h"
#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::test {
namespace {

using services::ServiceCallKeys;

class RunnerWebServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument replaces a value already set in the environment, so the headers do not
        // depend on the machine the test runs on.
        setenv(app::RunnerWebService::kAppIdVariable, "runner-app", 1);
        setenv(app::RunnerWebService::kAppKeyVariable, "runner-key", 1);
    }
    void TearDown() override {
        unsetenv(app::RunnerWebService::kAppIdVariable);
        unsetenv(app::RunnerWebService::kAppKeyVariable);
    }
    // Runs five frames, enough to get past the first one and make the request, and expects exit
    // code 0. Every call in a test uses the same data folder, so a later run finds what an earlier
    // one stored.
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

    // The server keeps its list across runs, so a count that is still 1 means the offline run sent
    // nothing.
    Run("--offline --service " + server.Url("/1/"));
    EXPECT_EQ(server.received().size(), 1u);
}

// The run and the dynamic loader's report of what it loaded (one file a process, the shell's included).
struct LoadedRun {
    RunnerResult result;
    // The text of all the reports joined together, in no particular order; it is only ever
    // searched.
    std::string loads;
};

// The loader reads these variables when a process starts, so they are set here for the child to
// inherit and removed straight after, before another process is started. The loader adds the
// process id to the file name, which is why the whole folder is read.
LoadedRun RunReportingLoads(const std::string& arguments) {
    const TempFolder reports;
    setenv("LD_DEBUG", "files", 1);
    setenv("LD_DEBUG_OUTPUT", (reports.path() / "loads").c_str(), 1);
    LoadedRun run{RunRunner(arguments), {}};
    unsetenv("LD_DEBUG");
    unsetenv("LD_DEBUG_OUTPUT");
    for (const auto& entry : std::filesystem::directory_iterator(reports.path()))
        run.loads += ReadBytes(entry.path());
    return run;
}

// A library asked for by name is reported as file=libcurl.so.4, one asked for by path as a path
// ending in /libcurl.so.4 and a space. The space keeps that second search from matching a longer
// name such as libcurl.so.4.8.
bool Loaded(const LoadedRun& run, const std::string& file) {
    return run.loads.find("file=" + file) != std::string::npos ||
           run.loads.find("/" + file + " ") != std::string::npos;
}

// The game's only request comes after the first frame, and the web library and the local service load with
// it: a run of one frame loads neither and sends nothing.
TEST_F(RunnerWebServiceTest, TheWebLibraryAndTheLocalServiceLoadWithTheFirstRequestAfterTheFirstFrame) {
    struct Case {
        const char* name;
        std::string options;
        bool loaded;
    };
    // Starts with a space because it is added directly to the end of each case's options.
    const std::string data = " --quiet --data " + data_.path().string();
    const Case cases[] = {
        {"one frame", "--frames 1", false},
        {"one frame on the home scene", "--scene HomeScene --frames 1", false},
        {"two frames", "--frames 2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LoadedRun run = RunReportingLoads(c.options + data);
        EXPECT_EQ(run.result.exitCode, 0) << run.result.output;
        EXPECT_EQ(run.result.output.find("[error]"), std::string::npos) << run.result.output;
        EXPECT_EQ(Loaded(run, "libcurl.so.4"), c.loaded) << run.loads;
        EXPECT_EQ(Loaded(run, app::LocalServiceHost::kFileName), c.loaded);
    }

    LoopbackServer server([](const ReceivedRequest&) {
        return RawAnswer{LoopbackServer::Reply(200, "OK", R"({"unixTime":1767225600,"iso":"x"})")};
    });
    // Naming a service does not bring the request forward: one frame still loads neither library
    // and sends nothing.
    const LoadedRun named = RunReportingLoads("--frames 1 --service " + server.Url("/1") + data);
    EXPECT_EQ(named.result.exitCode, 0) << named.result.output;
    EXPECT_TRUE(server.received().empty());
    EXPECT_FALSE(Loaded(named, "libcurl.so.4"));
    EXPECT_FALSE(Loaded(named, app::LocalServiceHost::kFileName));
    // The same server gets its request from a longer run, so the empty list above was not caused
    // by a wrong address.
    Run("--service " + server.Url("/1"));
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
