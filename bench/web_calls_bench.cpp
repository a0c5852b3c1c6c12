/*
 * Compares three ways of asking a local service for the server time: a bare libcurl handle, the
 * engine transport and the HTTP-request transport. All three share one service, started on first
 * use, and give the same app id and key. Each iteration makes one request and waits until it has
 * ended, so the items processed are requests and the rows can be set side by side. They differ in
 * how completion arrives: by return value, by a callback while frames are stepped, or by a
 * callback on a worker thread.
 */
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "app/local_service/local_service.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/web/web_request.h"
#include "services/web/http_transport.h"
#include "services/web/service_api.h"
#include "services/web/service_call_keys.h"
#include "services/web/service_common.h"
#include "services/web/www_transport.h"

namespace fern {
namespace {

using services::ServiceCallKeys;

constexpr const char* kAppId = "bench-app";
constexpr const char* kAppKey = "bench-key";

// One local service on 127.0.0.1 for the whole program: every row asks it the server time.
app::LocalService& Service() {
    static app::LocalService service;
    // A static initialiser runs once, so the first caller starts the service and later calls only
    // return it.
    static const bool started = service.Start();
    (void)started;
    return service;
}

std::string ServerTimeUrl() {
    return Service().BaseUrl() + std::string(ServiceCallKeys::ServerTimePath);
}

// Drops the body but reports all of it as taken: libcurl fails a transfer whose write callback
// returns a different count.
std::size_t WebCallsDiscard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// The floor: one reused libcurl handle asking in a loop, with the client's headers.
void ServerTimeBareCurl(benchmark::State& state) {
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    // libcurl copies the string, so the temporary may go, but the returned list head has to be
    // kept for the next append.
    headers = curl_slist_append(headers, (std::string(ServiceCallKeys::AppIdHeader) + ": " + kAppId).c_str());
    headers =
        curl_slist_append(headers, (std::string(ServiceCallKeys::AppKeyHeader) + ": " + kAppKey).c_str());
    const std::string url = ServerTimeUrl();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // The handle only borrows this list, so it is freed after the last request.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebCallsDiscard);
    // Keeps a proxy set in the environment from being used for the loopback address.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
    for (auto _ : state)
        if (curl_easy_perform(easy) != CURLE_OK) state.SkipWithError("request failed");
    state.SetItemsProcessed(state.iterations());
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
}
// Wall time is reported because much of a request is spent waiting, which CPU time would miss.
BENCHMARK(ServerTimeBareCurl)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The game's way: ServiceApi through the engine transport, frames stepped until the callback has run.
void ServerTimeWwwTransport(benchmark::State& state) {
    platform::ResetStatics();
    platform::Engine engine;
    services::ServiceCommon::SetBaseUrl(Service().BaseUrl());
    auto* transport = platform::GameObject::Create("WebService")->AddComponent<services::WwwTransport>();
    transport->SetAppId(std::string(kAppId));
    transport->SetAppKey(std::string(kAppKey));
    for (auto _ : state) {
        int answered = 0;
        // A reply adds 1 and a missing one adds 100, so either ends the loop below, and anything
        // but exactly 1 counts as a failure.
        services::ServiceApi::GetServerTime(transport,
                                            [&answered](auto reply, auto) { answered += reply ? 1 : 100; });
        while (answered == 0) {
            platform::WebRequests::WaitForAnswer(5);
            engine.Step(1.0f / 60.0f);
        }
        if (answered != 1) state.SkipWithError("request failed");
    }
    state.SetItemsProcessed(state.iterations());
    platform::ResetStatics();
}
BENCHMARK(ServerTimeWwwTransport)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The HTTP-request transport, its completion on the worker thread.
void ServerTimeHttpTransport(benchmark::State& state) {
    std::mutex mutex;
    std::condition_variable done;
    services::HttpTransport transport;
    transport.uri = ServerTimeUrl();
    transport.headers = {{std::string(ServiceCallKeys::AppIdHeader), kAppId},
                         {std::string(ServiceCallKeys::AppKeyHeader), kAppKey}};
    for (auto _ : state) {
        std::optional<services::HttpResultKind> kind;
        // The callback holds references to this iteration's locals, so the iteration must not end
        // before it has run. Setting kind under the mutex makes the write visible to the waiting
        // thread.
        transport.Send([&](const services::HttpResult& result, const auto&) {
            std::lock_guard lock(mutex);
            kind = result.kind;
            done.notify_one();
        });
        std::unique_lock lock(mutex);
        // The predicate covers a completion that came before the wait began, whose notification
        // would otherwise be missed, as well as spurious wake-ups.
        done.wait(lock, [&kind] { return kind.has_value(); });
        if (*kind != services::HttpResultKind::Replied) state.SkipWithError("request failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ServerTimeHttpTransport)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace fern
