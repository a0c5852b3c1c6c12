#include "app/runner_web_service.h"

#include <cstdlib>
#include <optional>

#include "app/runner.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/time/device_clock.h"
#include "services/web/service_common.h"
#include "services/web/web_service_hook.h"
#include "services/web/www_transport.h"

namespace fern::app {

namespace {

constexpr const char* kObjectName = "WebService";
constexpr const char* kLocalAppId = "fernhollow";
constexpr const char* kLocalAppKey = "local";

std::optional<std::string> RunnerWebServiceVariable(const char* name, const char* fallback) {
    if (const char* value = std::getenv(name)) return std::string(value);
    if (fallback) return std::string(fallback);
    return std::nullopt;
}

}  // namespace

bool RunnerWebService::Start(const RunnerOptions& options, std::string& error) {
    const bool local = !options.offline && options.service.empty();
    if (local) {
        local_ = std::make_unique<LocalService>();
        if (!local_->Start()) {
            error = "the local web service cannot listen on 127.0.0.1";
            return false;
        }
        local_->SetNow(options.now);
        services::ServiceCommon::SetBaseUrl(local_->BaseUrl());
    } else if (!options.service.empty()) {
        services::ServiceCommon::SetBaseUrl(options.service);
    }
    platform::GameObject* object = platform::GameObject::Create(kObjectName);
    platform::DontDestroyOnLoad(object);
    auto* transport = object->AddComponent<services::WwwTransport>();
    transport->SetAppId(RunnerWebServiceVariable(kAppIdVariable, local ? kLocalAppId : nullptr));
    transport->SetAppKey(RunnerWebServiceVariable(kAppKeyVariable, local ? kLocalAppKey : nullptr));
    object->AddComponent<services::WebServiceHook>();
    return true;
}

void RunnerWebService::Tick() {
    if (local_) local_->SetNow(platform::DeviceClock::UnixNow());
}

}  // namespace fern::app
