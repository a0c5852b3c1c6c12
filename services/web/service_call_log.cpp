/*
 * Writes the log lines for a request, its reply and its failure. Payloads and replies pass through
 * one masking helper before they reach ServiceLogger. The verbose setting decides whether a reply
 * appears whole at Info or shortened at Warn.
 */
#include "services/web/service_call_log.h"

#include "platform/base/enum_names.h"
#include "platform/json/json.h"
#include "services/web/service_call_keys.h"
#include "services/web/service_log_mask.h"
#include "services/web/service_logger.h"
#include "services/web/service_request.h"
#include "services/web/service_serializer.h"

namespace fern::services {

namespace {

// Text that parses as JSON is masked by key first; MaskSecrets then runs over the outcome, or over
// the raw text when parsing fails.
std::string ServiceCallLogMasked(std::string_view text) {
    std::optional<platform::JsonNode> node = platform::Json::Parse(text);
    return ServiceLogger::MaskSecrets(node ? ServiceLogMask::JsonText(*node) : std::string(text));
}

}  // namespace

void ServiceCallLog::Dispatch(const ServiceRequest& request) {
    // Returns early to spare the serializing and masking when trace lines are off.
    if (ServiceLogger::level() > ServiceLogger::TraceLevel) return;
    std::string line = std::string(ServiceCallKeys::DispatchLogPrefix) + request.method() + " " +
                       request.LogUrl() + " (" + std::string(platform::EnumName(request.kind())) + ")";
    if (const FieldWriter* payload = request.writer())
        line += " " + ServiceCallLogMasked(ServiceSerializer::Serialize(*payload));
    ServiceLogger::Trace(line);
}

std::string ServiceCallLog::ShownReply(const std::optional<std::string>& text) {
    // Masking must come before the cut, which could part a secret from the key that identifies it.
    const std::string masked = ServiceCallLogMasked(text.value_or(""));
    // 400 characters stay whole; 1000 become the first 200, the separator and the last 200.
    if (masked.size() <= kLongestWhole) return masked;
    return masked.substr(0, kShownEnds) + std::string(ServiceCallKeys::ReplyLogSeparator) +
           masked.substr(masked.size() - kShownEnds);
}

void ServiceCallLog::Reply(const std::optional<std::string>& text) {
    if (ServiceLogger::IsVerbose()) {
        ServiceLogger::Info(std::string(ServiceCallKeys::ReplyLogPrefix) +
                            ServiceCallLogMasked(text.value_or("")));
    } else {
        ServiceLogger::Warn(std::string(ServiceCallKeys::ReplyLogPrefix) + ShownReply(text));
    }
}

void ServiceCallLog::Failure(std::string_view message) {
    ServiceLogger::Trace(std::string(ServiceCallKeys::ReplyErrorLogPrefix) + std::string(message) +
                         std::string(ServiceCallKeys::ReplyErrorLogSuffix));
}

}  // namespace fern::services
