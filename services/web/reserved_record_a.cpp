/*
 * Reads and writes a device record under a fixed collection name, after the base class has handled
 * its own fields. The channel list can be written whole from the channels field, or edited through
 * AddChannel and RemoveChannel, which pass one value to a list operation of the base class under
 * the same key and do not touch that field themselves.
 */
#include "services/web/reserved_record_a.h"

#include <utility>

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"

namespace fern::services {

std::string ReservedRecordA::CollectionName() const {
    return std::string(ServiceKeys::ReservedCollectionA);
}

void ReservedRecordA::ReadFrom(const FieldReader& reader) {
    ServiceObject::ReadFrom(reader);
    // Each field is assigned, so reading into a used record replaces its earlier values.
    badge = reader.GetInt32(ServiceKeys::BadgeKey);
    channels = reader.GetField<std::vector<std::string>>(ServiceKeys::ChannelsKey);
    deviceType = reader.GetText(ServiceKeys::DeviceTypeKey);
    deviceToken = reader.GetText(ServiceKeys::DeviceTokenKey);
    installationId = reader.GetText(ServiceKeys::InstallationIdKey);
    appName = reader.GetText(ServiceKeys::AppNameKey);
    appVersion = reader.GetText(ServiceKeys::AppVersionKey);
    timeZone = reader.GetText(ServiceKeys::TimeZoneKey);
}

void ReservedRecordA::WriteTo(FieldBag& bag, bool withMeta) const {
    ServiceObject::WriteTo(bag, withMeta);
    bag.Put(ServiceKeys::BadgeKey, badge);
    // Absent and empty differ: an absent list puts no entry, an empty one puts an empty list.
    if (channels) {
        FieldList items;
        // Wraps the texts one by one, because a FieldList holds field values and not strings.
        for (const std::string& channel : *channels)
            items.emplace_back(channel);
        bag.Put(ServiceKeys::ChannelsKey, FieldValue::List(std::move(items)));
    }
    bag.Put(ServiceKeys::DeviceTypeKey, deviceType);
    bag.Put(ServiceKeys::DeviceTokenKey, deviceToken);
    bag.Put(ServiceKeys::InstallationIdKey, installationId);
    bag.Put(ServiceKeys::AppNameKey, appName);
    bag.Put(ServiceKeys::AppVersionKey, appVersion);
    bag.Put(ServiceKeys::TimeZoneKey, timeZone);
}

void ReservedRecordA::AddChannel(std::string channel) {
    ListOperationB(ServiceKeys::ChannelsKey, FieldValue(std::move(channel)));
}

void ReservedRecordA::RemoveChannel(std::string channel) {
    ListOperationC(ServiceKeys::ChannelsKey, FieldValue(std::move(channel)));
}

}  // namespace fern::services
