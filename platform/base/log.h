#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/enum_names.h"

namespace fern::platform {

enum class LogLevel { Info, Warning, Error };

constexpr auto EnumNamesOf(LogLevel) {
    return MakeEnumTable<LogLevel>({
        {LogLevel::Info, "info"},
        {LogLevel::Warning, "warning"},
        {LogLevel::Error, "error"},
    });
}

// The engine's debug log: plain text lines with a level, sent to one sink (stderr until one is set).
struct Log {
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Replaces the sink and gives back the one it replaced; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
};

}  // namespace fern::platform
