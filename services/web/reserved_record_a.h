#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/web/service_object.h"
#include "services/web/service_value.h"

namespace fern::services {

// A device registered with the service: a badge number, the channels it listens on and six texts.
class ReservedRecordA : public ServiceObject {
public:
    std::string_view TypeName() const override { return "ReservedRecordA"; }
    std::string CollectionName() const override;

    void ReadFrom(const FieldReader& reader) override;
    void WriteTo(FieldBag& bag, bool withMeta) const override;

    // The two list operations on the channel list.
    void AddChannel(std::string channel);
    void RemoveChannel(std::string channel);

    std::optional<ServiceValue<int>> badge;
    std::optional<std::vector<std::string>> channels;
    std::optional<std::string> deviceType;
    std::optional<std::string> deviceToken;
    std::optional<std::string> installationId;
    std::optional<std::string> appName;
    std::optional<std::string> appVersion;
    std::optional<std::string> timeZone;
};

}  // namespace fern::services
