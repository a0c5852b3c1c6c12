#pragma once

#include <optional>
#include <string>

#include "services/web/field_value.h"
#include "services/web/field_writer.h"
#include "services/web/service_query.h"
#include "services/web/service_value.h"

namespace fern::services {

// A message to the devices a query over ReservedRecordA picks: the query, the data to send, when to send it,
// when it expires and for how long it lives.
class TargetedRequest : public FieldWriter {
public:
    TargetedRequest& WhereChannel(std::string channel);
    TargetedRequest& WhereDeviceType(std::string deviceType);
    TargetedRequest& WhereInstallationId(std::string installationId);
    TargetedRequest& WhereAppVersion(std::string appVersion);
    TargetedRequest& WhereTimeZone(std::string timeZone);
    TargetedRequest& CombineWith(const ServiceQuery& other);

    void WriteTo(FieldBag& bag, bool withMeta) const override;

    const ServiceQuery& query() const { return query_; }
    FieldDictionary data;
    std::optional<FieldValue> pushTime;
    std::optional<FieldValue> expiryTime;
    std::optional<ServiceValue<int>> expiryInterval;

private:
    ServiceQuery query_;
};

}  // namespace fern::services
