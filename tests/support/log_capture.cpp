/*
 * Gathers engine log lines through the log's single sink and answers questions about them
 * afterwards.
 */
#include "tests/support/log_capture.h"

namespace fern::test {

void LogCapture::Install() {
    // The sink refers to this object, so Remove must run before it dies. The text is copied
    // because only a view comes in.
    platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

void LogCapture::Remove() {
    platform::Log::SetSink(nullptr);
}

int LogCapture::Count(std::string_view fragment) const {
    int count = 0;
    for (const Line& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

int LogCapture::CountAtLeast(platform::LogLevel level) const {
    // Relies on the log levels being declared in rising order of severity.
    int count = 0;
    for (const Line& line : lines_)
        if (static_cast<int>(line.level) >= static_cast<int>(level)) ++count;
    return count;
}

std::string LogCapture::Text() const {
    std::string text;
    for (const Line& line : lines_)
        text += std::string(platform::EnumName(line.level)) + ": " + line.text + "\n";
    return text;
}

}  // namespace fern::test
