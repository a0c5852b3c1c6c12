/*
 * Collects access flags in a dictionary from user id or role to an object of flags. The Allow
 * methods choose the outer key and the flag, Set merges the flag in, and the returned reference
 * lets calls be chained.
 */
#include "services/web/service_access_list.h"

#include <string>

#include "services/web/service_keys.h"

namespace fern::services {

ServiceAccessList::ServiceAccessList(const platform::JsonNode& value) {
    if (const platform::JsonObject* object = value.AsObject()) entries_ = *object;
}

ServiceAccessList& ServiceAccessList::AllowRead(std::string_view key) {
    Set(key, ServiceKeys::ReadFlagKey);
    return *this;
}

ServiceAccessList& ServiceAccessList::AllowWrite(std::string_view key) {
    Set(key, ServiceKeys::WriteFlagKey);
    return *this;
}

ServiceAccessList& ServiceAccessList::AllowRoleRead(std::string_view roleName) {
    // The prefix keeps a role apart from a user id with the same text.
    return AllowRead(std::string(ServiceKeys::RolePrefix) + std::string(roleName));
}

ServiceAccessList& ServiceAccessList::AllowRoleWrite(std::string_view roleName) {
    return AllowWrite(std::string(ServiceKeys::RolePrefix) + std::string(roleName));
}

void ServiceAccessList::Set(std::string_view outerKey, std::string_view flagKey) {
    // Entries are absent after construction from a value that is not an object; the first grant
    // creates them.
    if (!entries_) entries_.emplace();
    platform::JsonObject inner;
    // Starts from a copy of the old flags, so AllowRead followed by AllowWrite on one key keeps
    // both.
    if (const platform::JsonNode* old = entries_->Find(outerKey)) {
        if (const platform::JsonObject* oldInner = old->AsObject()) inner = *oldInner;
    }
    inner.Set(flagKey, platform::JsonNode(true));
    entries_->Set(outerKey, platform::JsonNode::Object(std::move(inner)));
}

platform::JsonNode ServiceAccessList::ToJson() const {
    return entries_ ? platform::JsonNode::Object(*entries_) : platform::JsonNode();
}

}  // namespace fern::services
