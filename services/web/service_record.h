#pragma once

#include <string>
#include <string_view>

#include "services/web/service_object.h"

namespace fern::services {

// A record of any collection, its fields held by name.
class ServiceRecord : public ServiceObject {
public:
    ServiceRecord() = default;
    explicit ServiceRecord(std::string collection) : collection_(std::move(collection)) {}

    std::string_view TypeName() const override { return "ServiceRecord"; }
    std::string CollectionName() const override { return collection_; }

    // Adds a field; false and one error line when the record holds that name already.
    bool Put(std::string_view name, FieldValue value);
    const FieldValue* Find(std::string_view name) const { return values_.Find(name); }
    const FieldDictionary& values() const { return values_; }

    // The base fields, then every key of the reader (the meta keys too).
    void ReadFrom(const FieldReader& reader) override;
    // The base fields, then every value but the id and the meta texts.
    void WriteTo(FieldBag& bag, bool withMeta) const override;

private:
    std::string collection_;
    FieldDictionary values_;
};

}  // namespace fern::services
