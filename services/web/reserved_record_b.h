#pragma once

#include <optional>
#include <string>

#include "services/web/service_object.h"
#include "services/web/service_pointer.h"
#include "services/web/service_record.h"
#include "services/web/service_user.h"

namespace fern::services {

// A role of the service: its name and the users and records it takes in.
class ReservedRecordB : public ServiceObject {
public:
    std::string_view TypeName() const override { return "ReservedRecordB"; }
    std::string CollectionName() const override;

    void ReadFrom(const FieldReader& reader) override;
    void WriteTo(FieldBag& bag, bool withMeta) const override;

    std::optional<std::string> name;
    std::optional<ServicePointer<ServiceUser>> users;
    std::optional<ServicePointer<ServiceRecord>> roles;
};

}  // namespace fern::services
