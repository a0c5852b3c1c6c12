#pragma once

namespace fern::services {

class FieldBag;

// Records, queries and payloads write their fields, name by name, into a bag. withMeta adds the meta fields
// and those sent only on request (a user's session token).
class FieldWriter {
public:
    virtual ~FieldWriter() = default;
    virtual void WriteTo(FieldBag& bag, bool withMeta) const = 0;
};

}  // namespace fern::services
