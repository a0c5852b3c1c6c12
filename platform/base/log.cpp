/*
 * Sends log text through Write, which picks between the installed sink and stderr on each call.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <utility>

namespace fern::platform {

namespace {

// Built on first use, so code running during static initialisation can already log.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (auto& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    // The precisions bound both views, which need not end in a null.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(EnumName(level).size()), EnumName(level).data(),
                 static_cast<int>(text.size()), text.data());
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace fern::platform
