/*
 * Reading and writing use two separate key constants, so changing the key of one direction leaves
 * the other alone.
 */
#include "services/web/two_key_text_record.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"

namespace fern::services {

void TwoKeyTextRecord::ReadFrom(const FieldReader& reader) {
    text = reader.GetText(ServiceKeys::TwoKeyReadKey);
}

void TwoKeyTextRecord::WriteTo(FieldBag& bag, bool) const {
    bag.Put(ServiceKeys::TwoKeyWriteKey, text);
}

}  // namespace fern::services
