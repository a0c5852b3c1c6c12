/*
 * Filters log lines by level, adds a prefix, masks registered secrets and passes the result to the
 * one installed handler. The level methods all go through Emit, which works on the shared state
 * from LoggerState. One mutex guards the handlers and the secrets, while the level is atomic so
 * that a line below it is dropped without taking the lock. Secrets must be added before the first
 * line that could hold them.
 */
#include "services/web/service_logger.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "services/web/service_keys.h"
#include "services/web/service_util.h"

namespace fern::services {

namespace {

struct ServiceLoggerState {
    std::mutex mutex;
    std::shared_ptr<const ServiceLogger::Handler> handler;
    std::shared_ptr<const ServiceLogger::Handler> defaultHandler;
    std::vector<std::string> secrets;
    std::atomic<int> level{ServiceLogger::TraceLevel};
};

ServiceLoggerState& LoggerState() {
    // Built on first use, so a call made during static initialization finds it ready.
    static ServiceLoggerState state;
    return state;
}

void ReplaceAll(std::string& line, std::string_view secret) {
    // The secret must not be empty: an empty one matches at every position and the loop would not
    // end. The search resumes after the inserted mask, so a secret that also occurs in the mask
    // text is not replaced over and over.
    for (std::size_t at = line.find(secret); at != std::string::npos;
         at = line.find(secret, at + ServiceKeys::MaskedSecret.size())) {
        line.replace(at, secret.size(), ServiceKeys::MaskedSecret);
    }
}

}  // namespace

void ServiceLogger::Trace(std::optional<std::string_view> text) {
    Emit(TraceLevel, ServiceKeys::TracePrefix, text);
}
void ServiceLogger::Info(std::optional<std::string_view> text) {
    Emit(InfoLevel, ServiceKeys::InfoPrefix, text);
}
void ServiceLogger::Write(std::optional<std::string_view> text) {
    // A line without a prefix counts as a warning: it is dropped when the level is ErrorLevel.
    Emit(WarnLevel, "", text);
}
void ServiceLogger::Warn(std::optional<std::string_view> text) {
    Emit(WarnLevel, ServiceKeys::WarnPrefix, text);
}
void ServiceLogger::Error(std::optional<std::string_view> text) {
    Emit(ErrorLevel, ServiceKeys::ErrorPrefix, text);
}

void ServiceLogger::Emit(int minimumLevel, std::string_view prefix, std::optional<std::string_view> text) {
    ServiceLoggerState& state = LoggerState();
    if (state.level.load() > minimumLevel) return;
    std::shared_ptr<const Handler> handler;
    {
        // The handler is copied under the lock and called after its release, so it may log or
        // change the handler itself, and MaskSecrets can take the same non-recursive mutex. The
        // shared pointer keeps the handler alive if another thread replaces it meanwhile.
        std::lock_guard lock(state.mutex);
        handler = state.handler;
    }
    if (!handler) return;
    std::string line(prefix);
    line += text.value_or("");
    (*handler)(MaskSecrets(line));
}

void ServiceLogger::SetHandler(Handler handler) {
    ServiceLoggerState& state = LoggerState();
    std::lock_guard lock(state.mutex);
    state.handler = std::make_shared<const Handler>(std::move(handler));
    // Trace lines (0) fall below InfoLevel (1), so installing a handler turns them off, although
    // the level starts at TraceLevel.
    state.level = InfoLevel;
}

void ServiceLogger::UseDefault() {
    ServiceLoggerState& state = LoggerState();
    std::lock_guard lock(state.mutex);
    // Made once and kept for later calls, until RestoreProcessStart drops it.
    if (!state.defaultHandler) {
        state.defaultHandler =
            std::make_shared<const Handler>([](const std::string& text) { platform::Log::Info(text); });
    }
    state.handler = state.defaultHandler;
    state.level = ErrorLevel;
}

bool ServiceLogger::IsVerbose() {
    return level() < WarnLevel;
}

int ServiceLogger::level() {
    return LoggerState().level.load();
}

void ServiceLogger::AddSecret(std::string_view secret) {
    if (secret.empty()) return;
    std::string escaped = ServiceUtil::UrlEncode(secret);
    ServiceLoggerState& state = LoggerState();
    std::lock_guard lock(state.mutex);
    for (std::string form : {std::move(escaped), std::string(secret)}) {
        // When escaping changes nothing both forms are equal and one is stored. Adding the same
        // secret again stores nothing new.
        if (std::find(state.secrets.begin(), state.secrets.end(), form) == state.secrets.end()) {
            state.secrets.push_back(std::move(form));
        }
    }
    // Longer secrets first, so one that holds another is masked whole.
    std::stable_sort(state.secrets.begin(), state.secrets.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
}

std::string ServiceLogger::MaskSecrets(std::string_view text) {
    ServiceLoggerState& state = LoggerState();
    std::string masked(text);
    std::lock_guard lock(state.mutex);
    for (const std::string& secret : state.secrets)
        ReplaceAll(masked, secret);
    return masked;
}

void ServiceLogger::RestoreProcessStart() {
    ServiceLoggerState& state = LoggerState();
    std::lock_guard lock(state.mutex);
    state.handler.reset();
    state.defaultHandler.reset();
    // Secrets go too, so they must be added again before later lines are masked.
    state.secrets.clear();
    state.level = TraceLevel;
}

}  // namespace fern::services
