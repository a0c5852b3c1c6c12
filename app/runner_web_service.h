#pragma once

#include <memory>
#include <string>

#include "app/local_service/local_service.h"

namespace fern::app {

struct RunnerOptions;

// The runner's web service: the game's client on a scene object kept across loads, published by its hook,
// and the service it talks to: the local one on a free 127.0.0.1 port, whose clock is the device clock, or
// the one --service names. Offline, nothing is started and every request fails as without network.
class RunnerWebService {
public:
    // The identifier and key the client sends come from these variables; the local service takes any.
    static constexpr const char* kAppIdVariable = "FERN_SERVICE_APP_ID";
    static constexpr const char* kAppKeyVariable = "FERN_SERVICE_APP_KEY";

    // False (with the reason) when the local service cannot listen.
    bool Start(const RunnerOptions& options, std::string& error);
    // After each frame: the local service's clock follows the device clock.
    void Tick();

private:
    std::unique_ptr<LocalService> local_;
};

}  // namespace fern::app
