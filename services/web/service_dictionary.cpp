/*
 * Keeps keyed field values and copies them from a reader or into a bag. Put and the constructor
 * share FieldBag's rules for storing a value.
 */
#include "services/web/service_dictionary.h"

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"

namespace fern::services {

ServiceDictionary::ServiceDictionary(std::vector<std::pair<std::string, FieldValue>> pairs) {
    for (auto& [key, value] : pairs)
        Put(key, std::move(value));
}

void ServiceDictionary::Put(std::string_view key, FieldValue value) {
    FieldBag::Put(entries_, key, std::move(value));
}

bool ServiceDictionary::Add(std::string_view key, FieldValue value) {
    return entries_.Add(key, std::move(value));
}

// Merges into what is already held: entries whose keys the reader lacks stay, as nothing is
// cleared first.
void ServiceDictionary::ReadFrom(const FieldReader& reader) {
    for (const auto& [key, value] : reader.object())
        entries_.Set(key, FieldValue(value));
}

void ServiceDictionary::WriteTo(FieldBag& bag, bool) const {
    for (const auto& [key, value] : entries_)
        bag.Put(key, value);
}

}  // namespace fern::services
