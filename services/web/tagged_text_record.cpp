/*
 * Adds one text to the file record's fields: both methods run the base version first, which also
 * receives the meta switch, and then handle extraText under its own key.
 */
#include "services/web/tagged_text_record.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"

namespace fern::services {

void TaggedTextRecord::ReadFrom(const FieldReader& reader) {
    ServiceFileRecord::ReadFrom(reader);
    extraText = reader.GetText(ServiceKeys::TaggedTextExtraKey);
}

void TaggedTextRecord::WriteTo(FieldBag& bag, bool withMeta) const {
    ServiceFileRecord::WriteTo(bag, withMeta);
    bag.Put(ServiceKeys::TaggedTextExtraKey, extraText);
}

}  // namespace fern::services
