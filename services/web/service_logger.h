#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/statics.h"

namespace fern::services {

// The web-service client's four-level logger. Nothing is written until a handler is installed. Safe from any
// thread: transports complete on worker threads while the main thread may change the handler or level.
struct ServiceLogger {
    using Handler = std::function<void(const std::string&)>;

    static constexpr int TraceLevel = 0;
    static constexpr int InfoLevel = 1;
    static constexpr int WarnLevel = 2;
    static constexpr int ErrorLevel = 3;

    static void Trace(std::optional<std::string_view> text);
    static void Info(std::optional<std::string_view> text);
    static void Write(std::optional<std::string_view> text);
    static void Warn(std::optional<std::string_view> text);
    static void Error(std::optional<std::string_view> text);

    // Installs the handler and lets info lines and above through.
    static void SetHandler(Handler handler);
    // Writes error lines only, to the engine's debug log.
    static void UseDefault();
    static bool IsVerbose();
    static int level();

    // A secret (application key, session token, password) that no line may show: it and its URL-escaped
    // form are replaced by a mask in every line before the handler sees it.
    static void AddSecret(std::string_view secret);
    // The text with every registered secret masked, for a line that is cut before it is logged.
    static std::string MaskSecrets(std::string_view text);

    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);

private:
    static void Emit(int minimumLevel, std::string_view prefix, std::optional<std::string_view> text);
};

}  // namespace fern::services
