/*
 * Awake publishes the client found on its own object through a static component reference, and
 * Client casts that reference back on every call.
 */
#include "services/web/web_service_hook.h"

#include "platform/base/statics.h"
#include "platform/objects/game_object.h"
#include "services/web/service_client.h"

namespace fern::services {

platform::Ref<platform::Component> WebServiceHook::client;
const bool WebServiceHook::registered = platform::Statics::Register(&WebServiceHook::RestoreProcessStart);

void WebServiceHook::Awake() {
    ServiceClient* found = gameObject()->GetComponent<ServiceClient>();
    // Assigns even when nothing was found, which clears what an earlier hook had published.
    client = found ? dynamic_cast<platform::Component*>(found) : nullptr;
}

ServiceClient* WebServiceHook::Client() {
    platform::Component* component = client.get();
    return component ? dynamic_cast<ServiceClient*>(component) : nullptr;
}

void WebServiceHook::RestoreProcessStart() {
    client.reset();
}

}  // namespace fern::services
