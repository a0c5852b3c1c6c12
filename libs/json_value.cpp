/*
 * Stores JSON object members in a vector in first-added order. The eighth key builds a map from
 * key to vector position, which lookups use from then on. Nothing removes an entry, so the stored
 * positions stay right as the vector grows.
 */
#include "libs/json_value.h"

namespace fern::libs {

void JsonDictionary::Set(std::u16string key, JsonValue value) {
    if (entries_.size() < kIndexFrom) {
        for (Entry& entry : entries_) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        entries_.emplace_back(std::move(key), std::move(value));
        // The index is filled once, as the size goes from 7 to 8; later keys enter it one by one
        // below.
        if (entries_.size() == kIndexFrom) {
            for (std::size_t i = 0; i < entries_.size(); ++i)
                index_.emplace(entries_[i].first, i);
        }
        return;
    }
    // The key is passed as an lvalue, so it is still intact for the move into the vector.
    const auto [at, added] = index_.try_emplace(key, entries_.size());
    if (added) {
        entries_.emplace_back(std::move(key), std::move(value));
    } else {
        entries_[at->second].second = std::move(value);
    }
}

const JsonValue* JsonDictionary::Find(std::u16string_view key) const {
    if (entries_.size() < kIndexFrom) {
        for (const Entry& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    const auto at = index_.find(key);
    return at == index_.end() ? nullptr : &entries_[at->second].second;
}

std::size_t JsonDictionary::Count() const {
    return entries_.size();
}

bool JsonDictionary::operator==(const JsonDictionary& other) const {
    // Order counts: the same members added in another order compare unequal.
    return entries_ == other.entries_;
}

JsonValue JsonValue::Other(std::u16string textForm) {
    JsonValue value;
    value.value_ = OtherText{std::move(textForm)};
    return value;
}

const std::u16string* JsonValue::AsOther() const {
    const auto* other = std::get_if<OtherText>(&value_);
    return other ? &other->text : nullptr;
}

}  // namespace fern::libs
