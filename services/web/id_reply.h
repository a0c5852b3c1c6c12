#pragma once

#include <optional>
#include <string>

#include "services/web/field_writer.h"

namespace fern::services {

class FieldReader;

// The reply to a create: the new record's id and its first meta text.
class IdReply : public FieldWriter {
public:
    void ReadFrom(const FieldReader& reader);
    void WriteTo(FieldBag& bag, bool withMeta) const override;

    std::optional<std::string> objectId;
    std::optional<std::string> metaTextA;
};

}  // namespace fern::services
