/*
 * Settles which address the web client will use, then builds the client on its own scene object.
 * For a local run Start only installs a callback; StartLocal does the loading and listening when
 * that callback is called, and its result becomes the address. Tick does nothing until then, since
 * it works on the host StartLocal leaves in local_.
 */
#include "app/runner_web_service.h"

#include <cstdlib>
#include <optional>

#include "app/local_service_loader.h"
#include "app/runner.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/time/device_clock.h"
#include "services/web/service_common.h"
#include "services/web/service_keys.h"
#include "services/web/web_service_hook.h"
#include "services/web/www_transport.h"

namespace fern::app {

namespace {

constexpr const char* kObjectName = "WebService";
constexpr const char* kLocalAppId = "fernhollow";
constexpr const char* kLocalAppKey = "local";

// A variable that is set but empty still wins over the fallback, because getenv returns a non-null
// pointer for it. The result is empty only when the variable is unset and the fallback is null.
std::optional<std::string> RunnerWebServiceVariable(const char* name, const char* fallback) {
    if (const char* value = std::getenv(name)) return std::string(value);
    if (fallback) return std::string(fallback);
    return std::nullopt;
}

}  // namespace

RunnerWebService::~RunnerWebService() {
    if (sourceSet_ && !local_) services::ServiceCommon::SetBaseUrlSource(nullptr);
}

void RunnerWebService::Start(const RunnerOptions& options) {
    const bool local = !options.offline && options.service.empty();
    if (local) {
        // The callback captures this, so the object must be alive whenever the source is called.
        services::ServiceCommon::SetBaseUrlSource([this] { return StartLocal(); });
        sourceSet_ = true;
    } else if (!options.service.empty()) {
        services::ServiceCommon::SetBaseUrl(options.service);
    }
    platform::GameObject* object = platform::GameObject::Create(kObjectName);
    platform::DontDestroyOnLoad(object);
    auto* transport = object->AddComponent<services::WwwTransport>();
    // The made-up identifier and key are fallbacks for the local service alone; for any other run
    // an unset variable is passed on as no value.
    transport->SetAppId(RunnerWebServiceVariable(kAppIdVariable, local ? kLocalAppId : nullptr));
    transport->SetAppKey(RunnerWebServiceVariable(kAppKeyVariable, local ? kLocalAppKey : nullptr));
    object->AddComponent<services::WebServiceHook>();
}

std::string RunnerWebService::StartLocal() {
    std::string error;
    local_ = LocalServiceLoader::Load(error);
    if (local_ && !local_->Start()) error = "it cannot listen on 127.0.0.1";
    // The error text doubles as the failure flag: a host that loaded but could not listen is
    // dropped here too, which also keeps Tick from touching it.
    if (!local_ || !error.empty()) {
        local_.reset();
        platform::Log::Error("The local web service cannot start (" + error +
                             "); the run goes on offline, and every web request fails");
        platform::Application::SetInternetReachability(platform::NetworkReachability::NotReachable);
        return std::string(services::ServiceKeys::BaseUrl);
    }
    // The clock is set before the address is handed out, so the first request does not have to
    // wait for a Tick to see the device time.
    local_->SetNow(platform::DeviceClock::UnixNow());
    return local_->BaseUrl();
}

void RunnerWebService::Tick() {
    if (local_) local_->SetNow(platform::DeviceClock::UnixNow());
}

}  // namespace fern::app
