/*
 * Turns one HTTP request into a WebExchange, hands it to a shared CurlWorker and translates its
 * end into an HttpOutcome. Create checks the scheme and samples the network state, the setters
 * collect the request, and BeginGetResponse adds content type and body before starting it. Answers
 * known at once, such as being offline, are posted to the worker too, so callbacks run on its
 * thread. The exchange must not be changed once it has started.
 */
#include "platform/web/http_request.h"

#include <cctype>
#include <utility>

#include "platform/base/application.h"
#include "platform/web/curl_worker.h"

namespace fern::platform {

namespace {

CurlWorker& HttpRequestWorker() {
    static CurlWorker worker;
    return worker;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// "HTTP/1.1 404 Not Found" -> "Not Found".
std::string DescriptionOf(const std::string& statusLine) {
    // For "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the result starts at 13; without
    // a second space it is empty.
    const std::size_t code = statusLine.find(' ');
    if (code == std::string::npos) return {};
    const std::size_t text = statusLine.find(' ', code + 1);
    return text == std::string::npos ? std::string() : statusLine.substr(text + 1);
}

}  // namespace

HttpRequest::HttpRequest() : exchange_(std::make_shared<WebExchange>()) {}

std::shared_ptr<HttpRequest> HttpRequest::Create(std::string_view uri, std::string* error) {
    if (!StartsWithNoCase(uri, "http://") && !StartsWithNoCase(uri, "https://")) {
        if (error) *error = "only http and https addresses can be requested: " + std::string(uri);
        return nullptr;
    }
    std::shared_ptr<HttpRequest> request(new HttpRequest());
    request->exchange_->url = std::string(uri);
    // The network state is sampled once here; BeginGetResponse uses this value even if the network
    // has changed since.
    request->offline_ = Application::internetReachability() == NetworkReachability::NotReachable;
    return request;
}

void HttpRequest::SetHeader(std::string name, std::string value) {
    // Names are compared with their case, so Content-Type and content-type stay separate entries.
    for (auto& [key, old] : exchange_->headers)
        if (key == name) {
            old = std::move(value);
            return;
        }
    exchange_->headers.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::BeginGetRequestStream(std::function<void()> ready) {
    HttpRequestWorker().Post(std::move(ready));
}

void HttpRequest::BeginGetResponse(std::function<void(HttpOutcome)> done) {
    // The atomic exchange lets just one caller pass, even with concurrent calls; a later call is
    // answered as Cancelled and leaves the running exchange alone.
    if (started_.exchange(true) || aborted_.load()) {
        HttpRequestWorker().Post([done = std::move(done)] {
            done({HttpStatus::Cancelled, std::nullopt, "the request was aborted"});
        });
        return;
    }
    if (offline_) {
        HttpRequestWorker().Post([done = std::move(done)] {
            done({HttpStatus::Failed, std::nullopt, "Cannot connect to the network: the device is offline"});
        });
        return;
    }
    WebExchange& exchange = *exchange_;
    if (!contentType_.empty()) SetHeader("Content-Type", contentType_);
    if (exchange.method != "GET" && exchange.method != "HEAD") exchange.body = body_;
    // Set before Start, because the worker may end the exchange as soon as it has it.
    exchange.onEnd = [done = std::move(done)](WebExchange& ended) { done(OutcomeOf(ended)); };
    HttpRequestWorker().Start(exchange_);
}

void HttpRequest::Abort() {
    aborted_.store(true);
    HttpRequestWorker().Abort(exchange_);
}

HttpOutcome HttpRequest::OutcomeOf(const WebExchange& exchange) {
    switch (exchange.end) {
        case ExchangeEnd::Replied: {
            HttpResponse response{static_cast<int>(exchange.statusCode), DescriptionOf(exchange.statusLine),
                                  exchange.replyHeaders, exchange.replyBody};
            return {HttpStatus::Replied, std::move(response), {}};
        }
        case ExchangeEnd::TimedOut:
            return {HttpStatus::TimedOut, std::nullopt, exchange.failure};
        case ExchangeEnd::Aborted:
            return {HttpStatus::Cancelled, std::nullopt, exchange.failure};
        case ExchangeEnd::Running:
        case ExchangeEnd::Failed:
            break;
    }
    return {HttpStatus::Failed, std::nullopt, exchange.failure};
}

}  // namespace fern::platform
