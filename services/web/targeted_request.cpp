/*
 * Builds a targeted message step by step and writes it as fields. The Where methods and
 * CombineWith change the one query held here and return the request itself, so calls can be
 * chained. WriteTo then puts the query's conditions next to the data and the times.
 */
#include "services/web/targeted_request.h"

#include <utility>

#include "services/web/field_bag.h"
#include "services/web/service_keys.h"

namespace fern::services {

TargetedRequest& TargetedRequest::WhereChannel(std::string channel) {
    query_.WhereEquals(ServiceKeys::ChannelsKey, FieldValue(std::move(channel)));
    return *this;
}

TargetedRequest& TargetedRequest::WhereDeviceType(std::string deviceType) {
    query_.WhereEquals(ServiceKeys::DeviceTypeKey, FieldValue(std::move(deviceType)));
    return *this;
}

TargetedRequest& TargetedRequest::WhereInstallationId(std::string installationId) {
    query_.WhereEquals(ServiceKeys::InstallationIdKey, FieldValue(std::move(installationId)));
    return *this;
}

TargetedRequest& TargetedRequest::WhereAppVersion(std::string appVersion) {
    query_.WhereEquals(ServiceKeys::AppVersionKey, FieldValue(std::move(appVersion)));
    return *this;
}

TargetedRequest& TargetedRequest::WhereTimeZone(std::string timeZone) {
    query_.WhereEquals(ServiceKeys::TimeZoneKey, FieldValue(std::move(timeZone)));
    return *this;
}

TargetedRequest& TargetedRequest::CombineWith(const ServiceQuery& other) {
    query_.CombineOther({&other});
    return *this;
}

void TargetedRequest::WriteTo(FieldBag& bag, bool) const {
    // The conditions go in as a nested writer, shared rather than spelled out here, so the
    // serializer decides how they become JSON.
    bag.Put(ServiceKeys::WhereKey, FieldValue(std::shared_ptr<const FieldWriter>(query_.conditions())));
    bag.Put(ServiceKeys::TargetDataKey, FieldValue::Dictionary(data));
    // An unset push or expiry time is left out entirely, while the interval is handed to the bag
    // as an optional.
    if (pushTime) bag.Put(ServiceKeys::TargetPushTimeKey, *pushTime);
    if (expiryTime) bag.Put(ServiceKeys::TargetExpiryKey, *expiryTime);
    bag.Put(ServiceKeys::TargetIntervalKey, expiryInterval);
}

}  // namespace fern::services
