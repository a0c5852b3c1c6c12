/*
 * Reads and writes the text under the same key, so a written reply can be read back, and ignores
 * the meta switch.
 */
#include "services/web/single_text_reply.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"

namespace fern::services {

void SingleTextReply::ReadFrom(const FieldReader& reader) {
    text = reader.GetText(ServiceKeys::SingleTextKey);
}

void SingleTextReply::WriteTo(FieldBag& bag, bool) const {
    bag.Put(ServiceKeys::SingleTextKey, text);
}

}  // namespace fern::services
