#include "services/web/status_reply.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"

namespace fern::services {

void StatusReply::ReadFrom(const FieldReader& reader) {
    if (!reader.Has(ServiceKeys::StatusKey)) return;
    message = reader.GetText(ServiceKeys::StatusMessageKey);
    success = reader.GetFlag(ServiceKeys::StatusKey);
    if (message) return;
    // No message: one is built from the code and the detail, and the request did not succeed.
    auto code = reader.GetInt32(ServiceKeys::StatusCodeKey);
    auto detail = reader.GetText(ServiceKeys::StatusDetailKey);
    message = (code ? code->ToString() : "") + std::string(ServiceKeys::StatusCodeText) +
              detail.value_or("") + std::string(ServiceKeys::StatusDetailText);
    success = ServiceFlag(false);
}

void StatusReply::WriteTo(FieldBag& bag, bool) const {
    bag.Put(ServiceKeys::StatusMessageKey, message);
    bag.Put(ServiceKeys::StatusSuccessKey, success);
}

}  // namespace fern::services
