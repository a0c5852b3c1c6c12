/*
 * Holds a status code and a message, given directly or read from the fields of an error body, and
 * tells success from failure by the code.
 */
#include "services/web/service_response.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"

namespace fern::services {

ServiceResponse::ServiceResponse(int status, std::optional<std::string> message)
    : code_(ServiceValue<int>(status)), message_(std::move(message)) {}

bool ServiceResponse::IsSuccess() const {
    // 299 is a success, 300 is not.
    return code_ && code_->Value() < 300;
}

std::string ServiceResponse::ToString() const {
    return message_.value_or("") + std::string(ServiceKeys::ErrorCodeOpen) +
           (code_ ? code_->ToString() : "") + std::string(ServiceKeys::ErrorCodeClose);
}

void ServiceResponse::ReadFrom(const FieldReader& reader) {
    code_ = reader.GetInt32(ServiceKeys::ErrorCodeKey);
    message_ = reader.GetText(ServiceKeys::ErrorMessageKey);
    // The second key counts only when the first gives no text; WriteTo uses the first for either.
    if (!message_) message_ = reader.GetText(ServiceKeys::ErrorMessageKeyAlt);
}

void ServiceResponse::WriteTo(FieldBag& bag, bool) const {
    bag.Put(ServiceKeys::ErrorCodeKey, code_);
    bag.Put(ServiceKeys::ErrorMessageKey, message_);
}

}  // namespace fern::services
