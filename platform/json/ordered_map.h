#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fern::platform {

// A string-keyed dictionary that keeps its keys in the order they were first added; a value set again under
// a key keeps the key's place. Lookups go through an index, so large documents stay linear to build.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool Has(std::string_view key) const { return index_.find(key) != index_.end(); }

    const V* Find(std::string_view key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(std::string_view key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Returns true when the key was present and its value replaced.
    bool Set(std::string_view key, V value) {
        if (V* old = Find(key)) {
            *old = std::move(value);
            return true;
        }
        index_.emplace(std::string(key), entries_.size());
        entries_.emplace_back(std::string(key), std::move(value));
        return false;
    }

    // Adds a new key only; false (and nothing changed) when the key is present.
    bool Add(std::string_view key, V value) {
        if (Has(key)) return false;
        Set(key, std::move(value));
        return true;
    }

private:
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace fern::platform
