/*
 * Turns JSON values into log text with secret members masked. JsonText checks the value's own key
 * first, then hands the value to Masked, which walks lists and objects and builds a masked copy,
 * so the caller's value stays unchanged.
 */
#include "services/web/service_log_mask.h"

#include "platform/json/json.h"
#include "services/web/service_keys.h"

namespace fern::services {

bool ServiceLogMask::IsSecretKey(std::string_view key) {
    return key == ServiceKeys::PasswordKey || key == ServiceKeys::SessionTokenKey;
}

std::string ServiceLogMask::JsonText(const platform::JsonNode& value, std::string_view key) {
    // A value does not carry its own name, so Masked could not tell that the topmost one is a
    // secret.
    if (IsSecretKey(key))
        return platform::Json::Write(platform::JsonNode(std::string(ServiceKeys::MaskedSecret)));
    return platform::Json::Write(Masked(value));
}

platform::JsonNode ServiceLogMask::Masked(const platform::JsonNode& value) {
    if (const platform::JsonList* list = value.AsList()) {
        platform::JsonList items;
        items.reserve(list->size());
        for (const platform::JsonNode& item : *list)
            items.push_back(Masked(item));
        return platform::JsonNode::List(std::move(items));
    }
    if (const platform::JsonObject* object = value.AsObject()) {
        platform::JsonObject members;
        for (const auto& [name, member] : *object) {
            // A secret member is replaced without descending, so a whole list or object under a
            // secret key becomes one mask string.
            members.Set(name, IsSecretKey(name) ? platform::JsonNode(std::string(ServiceKeys::MaskedSecret))
                                                : Masked(member));
        }
        return platform::JsonNode::Object(std::move(members));
    }
    return value;
}

}  // namespace fern::services
