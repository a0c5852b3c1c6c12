/*
 * Maps a user to and from the service's fields. In both directions ServiceObject handles its own
 * part first, and the user's fields follow.
 */
#include "services/web/service_user.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/service_keys.h"

namespace fern::services {

std::shared_ptr<ServiceUser> ServiceUser::current;

std::string ServiceUser::CollectionName() const {
    return std::string(ServiceKeys::UserCollection);
}

void ServiceUser::ReadFrom(const FieldReader& reader) {
    ServiceObject::ReadFrom(reader);
    userName_ = reader.GetText(ServiceKeys::UserNameKey);
    password_ = reader.GetText(ServiceKeys::PasswordKey);
    contactText_ = reader.GetText(ServiceKeys::ContactKey);
    sessionToken_ = reader.GetText(ServiceKeys::SessionTokenKey);
    serverFlag_ = reader.GetFlag(ServiceKeys::UserFlagKey);
}

// The mapping is not symmetric: serverFlag_ is read from a reply but not written back, and
// localText_ takes no part in either direction.
void ServiceUser::WriteTo(FieldBag& bag, bool withMeta) const {
    ServiceObject::WriteTo(bag, withMeta);
    if (withMeta) bag.Put(ServiceKeys::SessionTokenKey, sessionToken_);
    bag.Put(ServiceKeys::UserNameKey, userName_);
    bag.Put(ServiceKeys::PasswordKey, password_);
    bag.Put(ServiceKeys::ContactKey, contactText_);
}

}  // namespace fern::services
