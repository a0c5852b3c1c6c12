/*
 * Holds a record's fields by name on top of a base object: Put adds one, ReadFrom takes them from
 * a reader, and WriteTo hands them to a bag, with the base class going first in both directions.
 */
#include "services/web/service_record.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"
#include "services/web/service_logger.h"

namespace fern::services {

bool ServiceRecord::Put(std::string_view name, FieldValue value) {
    if (values_.Add(name, std::move(value))) return true;
    ServiceLogger::Error(std::string(ServiceKeys::DuplicateRecordValueLog) + std::string(name));
    return false;
}

void ServiceRecord::ReadFrom(const FieldReader& reader) {
    ServiceObject::ReadFrom(reader);
    for (const auto& [key, value] : reader.object())
        values_.Set(key, FieldValue(value));
}

void ServiceRecord::WriteTo(FieldBag& bag, bool withMeta) const {
    ServiceObject::WriteTo(bag, withMeta);
    for (const auto& [key, value] : values_) {
        // ReadFrom stores these keys with the rest, so they have to be held back here.
        if (key == ServiceKeys::PointerIdKey || key == ServiceKeys::MetaKeyA || key == ServiceKeys::MetaKeyB)
            continue;
        bag.Put(key, value);
    }
}

}  // namespace fern::services
