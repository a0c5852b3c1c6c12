/*
 * Keeps preferences in an ordered map in memory, so each call works on that map alone and Save has
 * nothing to write.
 */
#include "platform/persistence/memory_prefs_store.h"

#include <utility>

namespace fern::platform {

std::optional<PrefValue> MemoryPrefsStore::Get(std::string_view key) const {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return std::nullopt;
    return found->second;
}

void MemoryPrefsStore::Set(std::string_view key, PrefValue value) {
    // The map compares with std::less<>, so the view is looked up as it is and a string is built
    // only for a new key.
    const auto found = entries_.find(key);
    if (found == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
        return;
    }
    found->second = std::move(value);
}

bool MemoryPrefsStore::Has(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void MemoryPrefsStore::Delete(std::string_view key) {
    const auto found = entries_.find(key);
    if (found != entries_.end()) entries_.erase(found);
}

void MemoryPrefsStore::DeleteAll() {
    entries_.clear();
}

void MemoryPrefsStore::Save() {}

}  // namespace fern::platform
