#pragma once

#include <optional>
#include <string_view>

#include "platform/json/json_node.h"

namespace fern::services {

// Who may read and write a record: per user id or role, a dictionary of flags.
class ServiceAccessList {
public:
    ServiceAccessList() : entries_(platform::JsonObject()) {}
    // Takes the value as its entries when it is an object; otherwise the entries stay absent.
    explicit ServiceAccessList(const platform::JsonNode& value);

    ServiceAccessList& AllowRead(std::string_view key);
    ServiceAccessList& AllowWrite(std::string_view key);
    ServiceAccessList& AllowRoleRead(std::string_view roleName);
    ServiceAccessList& AllowRoleWrite(std::string_view roleName);

    const std::optional<platform::JsonObject>& entries() const { return entries_; }
    // The entries as a JSON value, for writing; null when they are absent.
    platform::JsonNode ToJson() const;

private:
    void Set(std::string_view outerKey, std::string_view flagKey);

    std::optional<platform::JsonObject> entries_;
};

}  // namespace fern::services
