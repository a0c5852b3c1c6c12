/*
 * Records requests to open a web page or review page and decides whether each counts as shown.
 * Both public calls go through one helper, so they follow the same platform and empty-target
 * rules.
 */
#include "platform/services/native_services.h"

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/services/stand_in_state.h"

namespace fern::platform {

namespace {

struct NativeState {
    std::vector<NativeServices::Request> requests;
};

constexpr auto NativeCurrent = StandInState<NativeState>;

// Off iOS the request is still recorded, with `shown` false and no log line. An empty target is
// warned about on iOS only; `what` serves just the log text.
void Open(NativeServices::RequestKind kind, std::string_view target, std::string_view what) {
    const bool onIos = Application::platform() == RuntimePlatform::IPhonePlayer;
    const bool shown = onIos && !target.empty();
    NativeCurrent().requests.push_back({kind, std::string(target), shown});
    if (shown)
        Log::Info("Native services: " + std::string(what) + " opened");
    else if (onIos)
        Log::Warning("Native services: " + std::string(what) +
                     " asked for without an address; nothing opened");
}

}  // namespace

void NativeServices::OpenWebPage(std::string_view url) {
    Open(RequestKind::WebPage, url, "web page");
}

void NativeServices::OpenReviewPage(std::string_view appId) {
    Open(RequestKind::ReviewPage, appId, "review page");
}

const std::vector<NativeServices::Request>& NativeServices::requests() {
    return NativeCurrent().requests;
}

}  // namespace fern::platform
