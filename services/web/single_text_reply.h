#pragma once

#include <optional>
#include <string>

#include "services/web/field_writer.h"

namespace fern::services {

class FieldReader;

// A reply that carries one text.
class SingleTextReply : public FieldWriter {
public:
    void ReadFrom(const FieldReader& reader);
    void WriteTo(FieldBag& bag, bool withMeta) const override;

    std::optional<std::string> text;
};

}  // namespace fern::services
