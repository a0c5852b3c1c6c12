/*
 * Maps a file record to and from field form; reading replaces all three fields, and writing adds a
 * type tag that reading does not check.
 */
#include "services/web/service_file_record.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"

namespace fern::services {

std::string ServiceFileRecord::ToString() const {
    return std::string(ServiceKeys::FileTextPrefix) + name_.value_or("");
}

void ServiceFileRecord::ReadFrom(const FieldReader& reader) {
    fileId_ = reader.GetText(ServiceKeys::ObjectIdKey);
    url_ = reader.GetText(ServiceKeys::FileUrlKey);
    name_ = reader.GetText(ServiceKeys::FileNameKey);
}

void ServiceFileRecord::WriteTo(FieldBag& bag, bool) const {
    bag.PutValue(ServiceKeys::TypeKey, std::string(ServiceKeys::FileTypeTag));
    // The id travels under the key "name", the file's own name under "fileName".
    bag.Put(ServiceKeys::ObjectIdKey, fileId_);
    bag.Put(ServiceKeys::FileUrlKey, url_);
    bag.Put(ServiceKeys::FileNameKey, name_);
}

}  // namespace fern::services
