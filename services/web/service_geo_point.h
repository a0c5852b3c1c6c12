#pragma once

#include <optional>

#include "services/web/field_writer.h"
#include "services/web/service_value.h"

namespace fern::services {

class FieldReader;

// A place on the globe. A coordinate out of range (latitude beyond ±90, longitude beyond ±180) is refused
// before it is stored: the point keeps its old value and one error line says why.
class ServiceGeoPoint : public FieldWriter {
public:
    ServiceGeoPoint() = default;
    // A point of the two coordinates; a coordinate out of range stays absent.
    ServiceGeoPoint(double latitude, double longitude);

    const std::optional<ServiceValue<double>>& latitude() const { return latitude_; }
    const std::optional<ServiceValue<double>>& longitude() const { return longitude_; }
    bool SetLatitude(double latitude);
    bool SetLongitude(double longitude);

    void ReadFrom(const FieldReader& reader);
    void WriteTo(FieldBag& bag, bool withMeta) const override;

private:
    std::optional<ServiceValue<double>> latitude_;
    std::optional<ServiceValue<double>> longitude_;
};

}  // namespace fern::services
