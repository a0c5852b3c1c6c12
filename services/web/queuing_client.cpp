/*
 * Stores accepted requests in arrival order and reports each as accepted; the two transport
 * overrides just return empty values.
 */
#include "services/web/queuing_client.h"

namespace fern::services {

platform::Routine QueuingClient::SendRaw(std::string, std::string, std::string, std::optional<ServiceBytes>,
                                         ServiceHeaders, ServiceReplyHandler) {
    return {};
}

platform::RoutineHandle QueuingClient::StartOnHost(platform::Routine) {
    return {};
}

bool QueuingClient::Accept(const std::shared_ptr<ServiceRequest>& request) {
    // Shares ownership, so later changes to the request show here too.
    requests_.push_back(request);
    return true;
}

}  // namespace fern::services
