/*
 * Sends service calls through the platform's web request and reports each outcome to a reply
 * handler. Send completes the headers and passes everything to SendRoutine, which waits for the
 * request, works out the status and calls the handler last. The application id and key are kept
 * both here and in ServiceApi, so they should be changed through the setters.
 */
#include "services/web/www_transport.h"

#include <charconv>
#include <map>
#include <memory>
#include <regex>
#include <utility>

#include "platform/web/web_request.h"
#include "services/web/service_api.h"
#include "services/web/service_call_keys.h"
#include "services/web/service_call_log.h"
#include "services/web/service_logger.h"
#include "services/web/service_settings.h"

namespace fern::services {

namespace {

constexpr int kDefaultStatus = 200;

}  // namespace

// The object is its own coroutine host at first. Constructing a transport also changes the
// process-wide mode.
WwwTransport::WwwTransport() : coroutineHost_(this) {
    ServiceSettings::SetMode(3);
}

void WwwTransport::SetAppId(std::optional<std::string> id) {
    appId = id;
    ServiceApi::AppId = std::move(id);
}

void WwwTransport::SetAppKey(std::optional<std::string> key) {
    // Registered with the logger before the key is stored anywhere; a missing or empty key is not
    // registered.
    if (key && !key->empty()) ServiceLogger::AddSecret(*key);
    appKey = key;
    ServiceApi::AppKey = std::move(key);
}

platform::RoutineHandle WwwTransport::StartOnHost(platform::Routine routine) {
    return coroutineHost_->StartCoroutine(std::move(routine));
}

// A missing value leaves the list as it is, including an existing header of that name. Otherwise
// the first entry with exactly this name, case included, is removed and the new one goes to the
// end.
void WwwTransport::PutHeader(ServiceHeaders& headers, std::string_view name,
                             std::optional<std::string> value) {
    if (!value) return;
    for (auto entry = headers.begin(); entry != headers.end(); ++entry) {
        if (entry->first != name) continue;
        ServiceLogger::Write(std::string(ServiceCallKeys::HeaderReplacedPrefix) + std::string(name));
        headers.erase(entry);
        // Erasing invalidates the iterator, so the loop must stop here.
        break;
    }
    headers.emplace_back(std::string(name), std::move(*value));
}

platform::Routine WwwTransport::SendRaw(std::string url, std::string method, std::string contentType,
                                        std::optional<ServiceBytes> body, ServiceHeaders headers,
                                        ServiceReplyHandler handler) {
    return Send(std::move(url), std::move(method), std::move(contentType), std::move(body),
                std::move(headers), std::move(handler));
}

platform::Routine WwwTransport::Send(std::string url, std::string method, std::string contentType,
                                     std::optional<ServiceBytes> body, ServiceHeaders headers,
                                     ServiceReplyHandler handler) {
    PutHeader(headers, ServiceCallKeys::ContentTypeHeader, std::move(contentType));
    // The method is copied here, not moved, because SendRoutine still needs it to decide about the
    // body.
    PutHeader(headers, ServiceCallKeys::MethodOverrideHeader, method);
    return SendRoutine(std::move(url), std::move(method), std::move(body), std::move(headers),
                       std::move(handler));
}

// Reduces the line to its number by regular expression. A line that does not match comes back
// unchanged from the replacement and then normally fails the number check.
std::optional<int> WwwTransport::StatusOf(std::string_view statusLine) {
    static const std::regex pattern{std::string(ServiceCallKeys::StatusPattern)};
    const std::string number =
        std::regex_replace(std::string(statusLine), pattern, std::string(ServiceCallKeys::StatusReplacement));
    int status = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), status);
    // The whole text must be a number: "404" gives 404, while "404 Not Found" stops at the space
    // and gives none.
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return status;
}

// Takes its parameters by value, because the coroutine outlives the call and references to the
// caller's objects could dangle after the wait.
platform::Routine WwwTransport::SendRoutine(std::string url, std::string method,
                                            std::optional<ServiceBytes> body, ServiceHeaders headers,
                                            ServiceReplyHandler handler) {
    // The map keeps one value for each name, so of several headers with the same name the last one
    // wins. A body given with GET is dropped below.
    std::map<std::string, std::string> copy;
    for (auto& [name, value] : headers)
        copy[name] = value;
    // Without post data the engine sends GET, with it POST; the real method travels in its header.
    std::optional<ServiceBytes> postData = method == "GET" ? std::nullopt : std::move(body);
    // Shared between this coroutine and the wait condition, so the request stays alive for as long
    // as either needs it.
    auto request = std::make_shared<platform::WebRequest>(std::move(url), std::move(postData), copy);
    platform::WaitUntil done{[request] { return request->isDone(); }};
    co_await done;

    const std::string& error = request->error();
    const std::string& text = request->text();
    ServiceLogger::Trace(std::string(ServiceCallKeys::TransportLogPrefix) + ServiceCallLog::ShownReply(text) +
                         std::string(ServiceCallKeys::TransportErrorLogPrefix) + error);
    // The default status stands when the reply has no status line or an unreadable one, even if
    // the transport reported an error; the handler must look at the error too.
    ServiceResponse response(kDefaultStatus, error);
    const auto& replyHeaders = request->responseHeaders();
    if (auto line = replyHeaders.find(std::string(platform::WebRequest::kStatusLineEntry));
        line != replyHeaders.end()) {
        if (std::optional<int> status = StatusOf(line->second)) {
            response.SetCode(ServiceValue<int>(*status));
        } else {
            ServiceLogger::Warn(std::string(ServiceCallKeys::UnreadableStatusLog) + line->second);
        }
    }
    std::optional<std::string> replyText;
    // An empty reply reaches the handler as none, not as an empty text.
    if (!text.empty()) replyText = text;
    std::optional<ServiceException> failure;
    if (!error.empty()) failure = ServiceException(error);
    // Runs on failure as well: text, response and error are passed together, and an error does not
    // suppress a text that arrived.
    handler(std::move(replyText), std::move(response), std::move(failure));
}

}  // namespace fern::services
