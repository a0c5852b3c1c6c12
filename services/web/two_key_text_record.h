#pragma once

#include <optional>
#include <string>

#include "services/web/field_writer.h"

namespace fern::services {

class FieldReader;

// One text, read from one key and written under another.
class TwoKeyTextRecord : public FieldWriter {
public:
    void ReadFrom(const FieldReader& reader);
    void WriteTo(FieldBag& bag, bool withMeta) const override;

    std::optional<std::string> text;
};

}  // namespace fern::services
