#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "services/web/field_value.h"

namespace fern::services {

class FieldReader;

// A string-keyed dictionary value of the client: arguments of a server function, the payload of a keyed
// request. It writes all its entries.
class ServiceDictionary : public FieldWriter {
public:
    ServiceDictionary() = default;
    // Each pair goes in with the put rules.
    explicit ServiceDictionary(std::vector<std::pair<std::string, FieldValue>> pairs);

    // The put rules: the later value wins, after a log line.
    void Put(std::string_view key, FieldValue value);
    // A plain add: false, and nothing changed, when the key is present.
    bool Add(std::string_view key, FieldValue value);
    const FieldValue* Find(std::string_view key) const { return entries_.Find(key); }
    const FieldDictionary& entries() const { return entries_; }

    // Every key of the reader, with its raw value.
    void ReadFrom(const FieldReader& reader);
    void WriteTo(FieldBag& bag, bool withMeta) const override;

private:
    FieldDictionary entries_;
};

}  // namespace fern::services
