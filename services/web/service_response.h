#pragma once

#include <optional>
#include <string>

#include "services/web/field_writer.h"
#include "services/web/service_value.h"

namespace fern::services {

class FieldReader;

// The status of one reply and, read from an error body, the service's error record.
class ServiceResponse : public FieldWriter {
public:
    ServiceResponse() = default;
    ServiceResponse(int status, std::optional<std::string> message);

    const std::optional<ServiceValue<int>>& code() const { return code_; }
    void SetCode(std::optional<ServiceValue<int>> code) { code_ = code; }
    const std::optional<std::string>& message() const { return message_; }
    void SetMessage(std::optional<std::string> message) { message_ = std::move(message); }

    // A status below 300; no code counts as no success.
    bool IsSuccess() const;
    std::string ToString() const;

    void ReadFrom(const FieldReader& reader);
    void WriteTo(FieldBag& bag, bool withMeta) const override;

private:
    std::optional<ServiceValue<int>> code_;
    std::optional<std::string> message_;
};

}  // namespace fern::services
