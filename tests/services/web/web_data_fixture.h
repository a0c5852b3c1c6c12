#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/statics.h"
#include "services/web/service_logger.h"

namespace fern::test {

// The web client's data layer needs no engine: statics as a fresh process has them, and the client's log
// lines captured through its own logger (info level and above). Kept free of the engine fixture so this
// folder's tests also build alone under the thread sanitizer.
class WebDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetStatics();
        services::ServiceLogger::SetHandler([this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
    }
    void TearDown() override { platform::ResetStatics(); }

    std::vector<std::string> lines() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    int Count(std::string_view fragment) {
        int count = 0;
        for (const std::string& line : lines())
            count += line.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
    void ClearLines() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace fern::test
