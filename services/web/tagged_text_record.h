#pragma once

#include <optional>
#include <string>

#include "services/web/service_file_record.h"

namespace fern::services {

// A file record with one text more.
class TaggedTextRecord : public ServiceFileRecord {
public:
    using ServiceFileRecord::ServiceFileRecord;

    void ReadFrom(const FieldReader& reader) override;
    void WriteTo(FieldBag& bag, bool withMeta) const override;

    std::optional<std::string> extraText;
};

}  // namespace fern::services
