/*
 * Takes the reply's number and text from a reader and puts them into a bag under the same two
 * keys, so the two methods must change together.
 */
#include "services/web/server_time_reply.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_call_keys.h"

namespace fern::services {

void ServerTimeReply::ReadFrom(const FieldReader& reader) {
    unixTime = reader.GetInt32(ServiceCallKeys::ServerTimeKey);
    text = reader.GetText(ServiceCallKeys::ServerTimeTextKey);
}

void ServerTimeReply::WriteTo(FieldBag& bag, bool) const {
    bag.Put(ServiceCallKeys::ServerTimeKey, unixTime);
    bag.Put(ServiceCallKeys::ServerTimeTextKey, text);
}

}  // namespace fern::services
