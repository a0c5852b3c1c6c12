#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/local_service/local_service.h"
#include "services/web/service_exception.h"
#include "services/web/www_transport.h"
#include "tests/support/engine_fixture.h"

namespace fern::test {

// What one call's callback heard.
template <class T>
struct Heard {
    int calls = 0;
    std::optional<T> result;
    std::optional<services::ServiceException> error;

    services::ServiceCallback<T> Callback() {
        return [this](std::optional<T> r, std::optional<services::ServiceException> e) {
            ++calls;
            result = std::move(r);
            error = std::move(e);
        };
    }
    std::string ErrorText() const { return error ? error->message() : std::string(); }
};

// The engine with a scene object carrying the client and its hook, talking to the local service on
// 127.0.0.1; the client's log lines captured.
class ServiceCallTest : public EngineTest {
protected:
    static constexpr const char* kAppId = "test-app";
    static constexpr const char* kAppKey = "test-key-0123456789";

    void SetUp() override;
    void TearDown() override;

    app::LocalService& service() { return *service_; }
    services::WwwTransport* transport() { return transport_.get(); }
    // Points the client at another server (a misbehaving one).
    void UseBaseUrl(const std::string& url);

    template <class T>
    bool Await(const Heard<T>& heard) {
        return RunUntilWebAnswered([&heard] { return heard.calls > 0; });
    }
    // The last request the local service received.
    app::LocalService::Received Last();

    std::vector<std::string> lines();
    bool LogShows(std::string_view fragment);

private:
    std::unique_ptr<app::LocalService> service_;
    platform::Ref<services::WwwTransport> transport_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace fern::test
