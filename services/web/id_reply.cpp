/*
 * Reads two optional texts from a reply and writes them back under the same keys, leaving out a
 * text that has no value.
 */
#include "services/web/id_reply.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"

namespace fern::services {

void IdReply::ReadFrom(const FieldReader& reader) {
    objectId = reader.GetText(ServiceKeys::PointerIdKey);
    metaTextA = reader.GetText(ServiceKeys::MetaKeyA);
}

void IdReply::WriteTo(FieldBag& bag, bool) const {
    bag.Put(ServiceKeys::PointerIdKey, objectId);
    bag.Put(ServiceKeys::MetaKeyA, metaTextA);
}

}  // namespace fern::services
