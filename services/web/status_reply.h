#pragma once

#include <optional>
#include <string>

#include "services/web/field_writer.h"
#include "services/web/service_flag.h"

namespace fern::services {

class FieldReader;

// Whether a request succeeded, and the service's message. Read from the status key, written under a key of
// its own.
class StatusReply : public FieldWriter {
public:
    void ReadFrom(const FieldReader& reader);
    void WriteTo(FieldBag& bag, bool withMeta) const override;

    std::optional<ServiceFlag> success;
    std::optional<std::string> message;
};

}  // namespace fern::services
