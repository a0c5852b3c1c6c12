/*
 * Unpacks a server function's result in two steps: the reply's text is parsed as JSON, then
 * converted to T. Between them an object carrying an error code is turned into error instead.
 * Callers check error and result after ReadFrom; both can be empty.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/field_writer.h"
#include "services/web/json_value_converter.h"
#include "services/web/service_exception.h"
#include "services/web/service_keys.h"
#include "services/web/service_response.h"
#include "services/web/service_serializer.h"

namespace fern::services {

// The reply of a server function, whose result travels as a JSON document inside a text. An error record in
// it, or a result of the wrong shape, gives no result and an error.
template <class T>
class ServiceFunctionReply : public FieldWriter {
public:
    void ReadFrom(const FieldReader& reader) {
        std::optional<std::string> text = reader.GetText(ServiceKeys::FunctionResultKey);
        // No result text: both fields keep what they held before the call.
        if (!text) return;
        std::optional<platform::JsonNode> value = ServiceSerializer::Deserialize(*text);
        if (!value) {
            error = ServiceException(std::string(ServiceKeys::InvalidReplyPrefix) +
                                     std::string(ServiceKeys::FunctionResultKey));
            return;
        }
        // A list type skips this test. An object without a code is no error record and goes on to
        // the conversion to T.
        if (!IsValueList<T>::value && value->AsObject()) {
            std::optional<ServiceResponse> record = FieldReader::ConvertTo<ServiceResponse>(&*value);
            if (record && record->code()) {
                error = ServiceException(std::string(ServiceKeys::InvalidReplyPrefix) +
                                         record->message().value_or(""));
                // Clears a result left by an earlier read.
                result.reset();
                return;
            }
        }
        std::string reason;
        result = FieldReader::ConvertTo<T>(&*value, &reason);
        // An empty result without a reason sets no error.
        if (!result && !reason.empty())
            error = ServiceException(std::string(ServiceKeys::InvalidReplyPrefix) + reason);
    }

    void WriteTo(FieldBag& bag, bool) const override {
        if (result) bag.Put(ServiceKeys::FunctionResultKey, FieldBag::ValueOf(*result));
    }

    std::optional<T> result;
    std::optional<ServiceException> error;
};

}  // namespace fern::services
