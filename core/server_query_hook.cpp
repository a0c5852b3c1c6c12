/*
 * Sends a server time request and drops whatever comes back. The callback is filled in when empty,
 * so Request also works after RestoreProcessStart has cleared it.
 */
#include "core/server_query_hook.h"

#include "services/web/service_api.h"
#include "services/web/web_service_hook.h"

namespace fern::core {

void ServerQueryHook::Request() {
    if (!callback) callback = &ServerQueryHook::Ignore;
    services::ServiceApi::GetServerTime(services::WebServiceHook::Client(), callback);
}

void ServerQueryHook::Ignore(std::optional<services::ServerTimeReply>,
                             std::optional<services::ServiceException>) {}

void ServerQueryHook::RestoreProcessStart() {
    callback = nullptr;
}

}  // namespace fern::core
