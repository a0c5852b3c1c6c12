/*
 * Reads and writes a record's three own fields, with ServiceObject handling its part first in both
 * directions. Both methods use the same keys, so a change in one needs the same change in the
 * other.
 */
#include "services/web/record_c.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"

namespace fern::services {

std::string RecordC::CollectionName() const {
    // An override that is set wins even when empty; only an absent one falls back to the base
    // class.
    return collectionOverride ? *collectionOverride : ServiceObject::CollectionName();
}

void RecordC::ReadFrom(const FieldReader& reader) {
    ServiceObject::ReadFrom(reader);
    numberField = reader.GetInt32(ServiceKeys::RecordCNumberKey);
    flagField = reader.GetFlag(ServiceKeys::RecordCFlagKey);
    textField = reader.GetText(ServiceKeys::RecordCTextKey);
}

void RecordC::WriteTo(FieldBag& bag, bool withMeta) const {
    ServiceObject::WriteTo(bag, withMeta);
    bag.Put(ServiceKeys::RecordCNumberKey, numberField);
    bag.Put(ServiceKeys::RecordCFlagKey, flagField);
    bag.Put(ServiceKeys::RecordCTextKey, textField);
}

}  // namespace fern::services
