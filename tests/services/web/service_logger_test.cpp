/*
 * Checks a logger with static state that passes lines to one installed handler and drops them
 * while there is none. The tests install either a capturing handler or the default one, write at
 * every level and compare what arrives. Registered secrets are masked before a line reaches the
 * handler. Because the state is static, it is reset around each test, and the last test uses it
 * from several threads at once.
 */
#include "services/web/service_logger.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "services/web/service_keys.h"

namespace fern::services {
namespace {

class ServiceLoggerTest : public ::testing::Test {
protected:
    // The first test needs a logger without a handler. Resetting afterwards matters as well, since
    // the capturing handler holds a pointer to this fixture.
    void SetUp() override { platform::ResetStatics(); }
    void TearDown() override { platform::ResetStatics(); }

    void Capture() {
        ServiceLogger::SetHandler([this](const std::string& line) {
            // The lock guards lines_ against a handler call on one thread while lines() reads on
            // another.
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
    }
    // Returns a copy made under the lock, so the caller can compare it without holding the mutex.
    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }

    // Each level writes a different letter, so a captured line shows where it came from; the
    // warning uses "v" because "w" belongs to Write.
    static void WriteEveryLevel() {
        ServiceLogger::Trace("t");
        ServiceLogger::Info("i");
        ServiceLogger::Write("w");
        ServiceLogger::Warn("v");
        ServiceLogger::Error("e");
    }

    std::mutex mutex_;
    std::vector<std::string> lines_;
};

TEST_F(ServiceLoggerTest, WritesNothingUntilAHandlerIsInstalled) {
    std::vector<std::string> engineLines;
    // The engine log is redirected to a local vector. The old sink has to be put back before the
    // test ends, or the log would keep a reference to a dead local.
    platform::Log::Sink old = platform::Log::SetSink(
        [&](platform::LogLevel, std::string_view text) { engineLines.emplace_back(text); });
    WriteEveryLevel();
    EXPECT_TRUE(engineLines.empty());
    EXPECT_EQ(ServiceLogger::level(), ServiceLogger::TraceLevel);
    platform::Log::SetSink(std::move(old));
}

TEST_F(ServiceLoggerTest, HandlerSeesInfoAndAboveWithPrefixes) {
    Capture();
    WriteEveryLevel();
    // An error without text still produces a line, made of the prefix alone.
    ServiceLogger::Error(std::nullopt);
    std::string info = std::string(ServiceKeys::InfoPrefix) + "i";
    std::string warn = std::string(ServiceKeys::WarnPrefix) + "v";
    std::string error = std::string(ServiceKeys::ErrorPrefix) + "e";
    // Six writes give five lines: the trace is dropped, and Write passes its text without a
    // prefix.
    EXPECT_EQ(lines(),
              (std::vector<std::string>{info, "w", warn, error, std::string(ServiceKeys::ErrorPrefix)}));
    EXPECT_TRUE(ServiceLogger::IsVerbose());
}

TEST_F(ServiceLoggerTest, DefaultHandlerWritesOnlyErrorsToTheEngineLog) {
    std::vector<std::string> engineLines;
    platform::Log::Sink old = platform::Log::SetSink(
        [&](platform::LogLevel, std::string_view text) { engineLines.emplace_back(text); });
    ServiceLogger::UseDefault();
    WriteEveryLevel();
    // Of the five lines written, only the error gets through to the engine log, with its prefix.
    EXPECT_EQ(engineLines, (std::vector<std::string>{std::string(ServiceKeys::ErrorPrefix) + "e"}));
    EXPECT_FALSE(ServiceLogger::IsVerbose());
    platform::Log::SetSink(std::move(old));
}

TEST_F(ServiceLoggerTest, RegisteredSecretsAreMaskedInEveryForm) {
    Capture();
    ServiceLogger::AddSecret("k3y/s ecret");
    // The line holds the secret as it is, then URL-encoded with %2F and %20, then twice without a
    // gap. Every occurrence is replaced separately, which is why the last pair becomes six
    // asterisks.
    ServiceLogger::Info("key k3y/s ecret, in a URL k3y%2Fs%20ecret, twice k3y/s ecretk3y/s ecret");
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines()[0], std::string(ServiceKeys::InfoPrefix) + "key ***, in a URL ***, twice ******");
}

// Transports complete on worker threads while the main thread may install a handler: the logger's state is
// shared between them (the thread-sanitizer run of CI checks this test).
TEST_F(ServiceLoggerTest, LoggingFromManyThreadsWhileTheHandlerChanges) {
    // Atomic because the handler runs on four writer threads at once.
    std::atomic<int> seen{0};
    auto counting = [&](const std::string&) { seen.fetch_add(1); };
    // Installed before any thread starts; a line written without a handler would be dropped and
    // the total would come out short.
    ServiceLogger::SetHandler(counting);
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([] {
            for (int i = 0; i < 2000; ++i) {
                ServiceLogger::Error("worker line");
                ServiceLogger::Info("worker info");
                (void)ServiceLogger::IsVerbose();
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        // Replaces the handler with an equal one, so the count stays exact whichever of them
        // receives a line.
        ServiceLogger::SetHandler(counting);
        // The remainder gives only four different secrets, so each is registered again and again.
        // None of them occurs in the worker lines.
        ServiceLogger::AddSecret("secret" + std::to_string(i % 4));
    }
    for (std::thread& writer : writers)
        writer.join();
    // Four threads, 2000 rounds and two lines per round make 16000; IsVerbose writes nothing. All
    // writers are joined first, so the count is final.
    EXPECT_EQ(seen.load(), 4 * 2000 * 2);
}

}  // namespace
}  // namespace fern::services
