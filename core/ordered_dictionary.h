#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace fern::core {

// A dictionary that enumerates its entries in the order they were added, as the game's dictionaries do
// when nothing is removed. Lookups walk the entries; it is meant for small tables.
template <class K, class V>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            Add(entry.first, entry.second);
    }

    // Appends the entry; false, with nothing changed, when the key is already present.
    bool Add(K key, V value) {
        if (ContainsKey(key)) return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    const V* Find(const K& key) const {
        for (const Entry& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }

    std::size_t Count() const { return entries_.size(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const OrderedDictionary&, const OrderedDictionary&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace fern::core
