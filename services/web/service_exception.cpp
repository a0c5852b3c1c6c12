/*
 * Builds a failure from a failure it wraps, keeping just its message text, or from an error reply,
 * keeping the whole record.
 */
#include "services/web/service_exception.h"

namespace fern::services {

ServiceException::ServiceException(std::string message, const ServiceException& inner)
    : message_(std::move(message)), innerMessage_(inner.message()) {}

ServiceException ServiceException::FromResponse(const ServiceResponse& error) {
    ServiceException exception(error.ToString());
    exception.error_ = error;
    return exception;
}

}  // namespace fern::services
