/*
 * Guards the two coordinates of a geo point: constructor, reader and callers alike store through
 * the setters, which share one range test and log a refusal.
 */
#include "services/web/service_geo_point.h"

#include <string>
#include <string_view>

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"
#include "services/web/service_logger.h"

namespace fern::services {

namespace {

// The bounds themselves are allowed: with 90.0, a latitude of -90 passes and 90.5 is refused and
// logged under its key.
bool GeoPointInRange(double value, double bound, std::string_view key) {
    // Written so that NaN is refused too.
    if (value >= -bound && value <= bound) return true;
    ServiceLogger::Error(std::string(ServiceKeys::GeoRangeLog) + std::string(key) + " " +
                         ServiceValue<double>(value).ToString());
    return false;
}

}  // namespace

// Each coordinate stands alone: (95, 10) leaves latitude absent and stores longitude 10.
ServiceGeoPoint::ServiceGeoPoint(double latitude, double longitude) {
    SetLatitude(latitude);
    SetLongitude(longitude);
}

bool ServiceGeoPoint::SetLatitude(double latitude) {
    if (!GeoPointInRange(latitude, 90.0, ServiceKeys::LatitudeKey)) return false;
    latitude_ = ServiceValue<double>(latitude);
    return true;
}

bool ServiceGeoPoint::SetLongitude(double longitude) {
    if (!GeoPointInRange(longitude, 180.0, ServiceKeys::LongitudeKey)) return false;
    longitude_ = ServiceValue<double>(longitude);
    return true;
}

void ServiceGeoPoint::ReadFrom(const FieldReader& reader) {
    // A missing or refused coordinate keeps its old value; the setter's false is not passed on.
    if (auto latitude = reader.GetDouble(ServiceKeys::LatitudeKey)) SetLatitude(latitude->Value());
    if (auto longitude = reader.GetDouble(ServiceKeys::LongitudeKey)) SetLongitude(longitude->Value());
}

void ServiceGeoPoint::WriteTo(FieldBag& bag, bool) const {
    bag.PutValue(ServiceKeys::TypeKey, std::string(ServiceKeys::GeoPointTypeTag));
    bag.Put(ServiceKeys::LatitudeKey, latitude_);
    bag.Put(ServiceKeys::LongitudeKey, longitude_);
}

}  // namespace fern::services
