#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace fern::test {

// Collects the engine log while installed, so tests can assert on what was said.
class LogCapture {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    void Install();
    void Remove();
    void Clear() { lines_.clear(); }

    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    int Count(std::string_view fragment) const;
    int CountAtLeast(platform::LogLevel level) const;
    const std::vector<Line>& lines() const { return lines_; }
    std::string Text() const;

private:
    std::vector<Line> lines_;
};

}  // namespace fern::test
