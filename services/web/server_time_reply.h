#pragma once

#include <optional>
#include <string>

#include "services/web/field_writer.h"
#include "services/web/service_value.h"

namespace fern::services {

class FieldReader;

// The server's clock, as the server-time request answers it.
class ServerTimeReply : public FieldWriter {
public:
    // Seconds since the Unix epoch.
    std::optional<ServiceValue<int>> unixTime;
    std::optional<std::string> text;

    void ReadFrom(const FieldReader& reader);
    void WriteTo(FieldBag& bag, bool withMeta) const override;
};

}  // namespace fern::services
