/*
 * Puts values into a bag's own dictionary or into one nested in it; the member forms pass entries_
 * to the static ones, so both follow the same rules.
 */
#include "services/web/field_bag.h"

#include <string>
#include <utility>

#include "services/web/service_keys.h"
#include "services/web/service_logger.h"

namespace fern::services {

void FieldBag::Put(std::string_view key, FieldValue value) {
    Put(entries_, key, std::move(value));
}

void FieldBag::Put(FieldDictionary& dictionary, std::string_view key, FieldValue value) {
    // Returning before Set means a null leaves an earlier value under the key in place.
    if (value.IsNull()) return;
    if (dictionary.Set(key, std::move(value))) {
        ServiceLogger::Write(std::string(ServiceKeys::DuplicateKeyLog) + std::string(key));
    }
}

void FieldBag::PutNested(std::string_view key, std::string_view innerKey, FieldValue value) {
    PutNested(entries_, key, innerKey, std::move(value));
}

void FieldBag::PutNested(FieldDictionary& dictionary, std::string_view key, std::string_view innerKey,
                         FieldValue value) {
    // Stored dictionaries are shared as const, so the change is made on a copy and then stored as
    // a new dictionary.
    FieldDictionary inner;
    if (const FieldValue* old = dictionary.Find(key)) {
        if (const FieldDictionary* oldInner = old->AsDictionary()) inner = *oldInner;
    }
    // A null value adds nothing here, yet inner is still stored, so a missing key then holds an
    // empty dictionary.
    Put(inner, innerKey, std::move(value));
    // The same dictionary coming back is no replaced field, so this put writes no line.
    dictionary.Set(key, FieldValue::Dictionary(std::move(inner)));
}

}  // namespace fern::services
