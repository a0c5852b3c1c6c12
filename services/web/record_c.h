#pragma once

#include <optional>
#include <string>

#include "services/web/service_flag.h"
#include "services/web/service_object.h"
#include "services/web/service_value.h"

namespace fern::services {

// A small record with a number, a text and a flag, in the default collection or one given.
class RecordC : public ServiceObject {
public:
    RecordC() = default;
    explicit RecordC(std::string collection) : collectionOverride(std::move(collection)) {}

    std::string_view TypeName() const override { return "RecordC"; }
    std::string CollectionName() const override;

    void ReadFrom(const FieldReader& reader) override;
    void WriteTo(FieldBag& bag, bool withMeta) const override;

    std::optional<std::string> collectionOverride;
    std::optional<ServiceValue<int>> numberField;
    std::optional<std::string> textField;
    std::optional<ServiceFlag> flagField;
};

}  // namespace fern::services
