#pragma once

#include <memory>
#include <string>

#include "app/local_service/local_service_host.h"

namespace fern::app {

struct RunnerOptions;

// The runner's web service: the game's client on a scene object kept across loads, published by its hook,
// and the service it talks to: the local one on a free 127.0.0.1 port, whose clock is the device clock, or
// the one --service names. Offline, nothing is started and every request fails as without network. The local
// service is loaded and started when the client first asks for its address, as it sends its first request.
class RunnerWebService {
public:
    // The identifier and key the client sends come from these variables; the local service takes any.
    static constexpr const char* kAppIdVariable = "FERN_SERVICE_APP_ID";
    static constexpr const char* kAppKeyVariable = "FERN_SERVICE_APP_KEY";

    RunnerWebService() = default;
    RunnerWebService(const RunnerWebService&) = delete;
    RunnerWebService& operator=(const RunnerWebService&) = delete;
    ~RunnerWebService();

    void Start(const RunnerOptions& options);
    // After each frame: the local service's clock follows the device clock.
    void Tick();

private:
    // The local service's address once it listens. When it cannot be loaded or cannot listen, the device
    // goes offline (with an error line), so every request fails as without network.
    std::string StartLocal();

    bool sourceSet_ = false;
    std::unique_ptr<LocalServiceHost> local_;
};

}  // namespace fern::app
