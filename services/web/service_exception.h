#pragma once

#include <optional>
#include <string>

#include "services/web/service_response.h"

namespace fern::services {

// A failure of the client: while a request is built, in the exchange, or an error reply. A value handed to
// the caller or its callback; the game throws nothing of its own.
class ServiceException {
public:
    explicit ServiceException(std::string message) : message_(std::move(message)) {}
    ServiceException(std::string message, const ServiceException& inner);
    // The service's error record, shown as its text form.
    static ServiceException FromResponse(const ServiceResponse& error);

    const std::string& message() const { return message_; }
    // The message of the failure this one wraps, when there is one.
    const std::optional<std::string>& innerMessage() const { return innerMessage_; }
    const std::optional<ServiceResponse>& error() const { return error_; }

private:
    std::string message_;
    std::optional<std::string> innerMessage_;
    std::optional<ServiceResponse> error_;
};

}  // namespace fern::services
