/*
 * Reads and writes a role's name and its two pointers under a fixed collection name, after the
 * base class's own fields. The same three keys serve both directions.
 */
#include "services/web/reserved_record_b.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"

namespace fern::services {

std::string ReservedRecordB::CollectionName() const {
    return std::string(ServiceKeys::ReservedCollectionB);
}

void ReservedRecordB::ReadFrom(const FieldReader& reader) {
    ServiceObject::ReadFrom(reader);
    name = reader.GetText(ServiceKeys::RoleNameKey);
    users = reader.GetField<ServicePointer<ServiceUser>>(ServiceKeys::RoleUsersKey);
    roles = reader.GetField<ServicePointer<ServiceRecord>>(ServiceKeys::RoleRolesKey);
}

void ReservedRecordB::WriteTo(FieldBag& bag, bool withMeta) const {
    ServiceObject::WriteTo(bag, withMeta);
    bag.Put(ServiceKeys::RoleNameKey, name);
    // The pointers go in as nested writers, not plain values. They are dereferenced here, so each
    // is tested first, and an absent one adds no entry.
    if (users) bag.Put(ServiceKeys::RoleUsersKey, FieldValue::Writer(*users));
    if (roles) bag.Put(ServiceKeys::RoleRolesKey, FieldValue::Writer(*roles));
}

}  // namespace fern::services
