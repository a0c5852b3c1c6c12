/*
 * Reads and writes component properties by name, through the getter and setter stored for each. A
 * write first compares the value's variant index with the entry's kind, because the stored setter
 * unpacks it with std::get, which throws on any other kind.
 */
#include "platform/objects/property_table.h"

#include <algorithm>

namespace fern::platform {

bool PropertyTable::Accessor::Read(const Component& component, PropertyValue& out) const {
    if (!entry_) return false;
    out = entry_->get(component);
    return true;
}

bool PropertyTable::Accessor::Write(Component& component, const PropertyValue& value) const {
    if (!entry_ || entry_->kind != value.index()) return false;
    entry_->set(component, value);
    return true;
}

bool PropertyTable::Read(const Component& component, std::string_view name, PropertyValue& out) const {
    const Entry* entry = Find(name);
    if (!entry) return false;
    out = entry->get(component);
    return true;
}

bool PropertyTable::Write(Component& component, std::string_view name, const PropertyValue& value) const {
    const Entry* entry = Find(name);
    if (!entry || entry->kind != value.index()) return false;
    entry->set(component, value);
    return true;
}

// A class has a handful of names, so a plain scan beats a map.
const PropertyTable::Entry* PropertyTable::Find(std::string_view name) const {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [name](const Entry& e) { return e.name == name; });
    // This points into entries_, so an Add that grows the vector would leave earlier Accessors
    // dangling: register every name before the first Lookup.
    return it == entries_.end() ? nullptr : &*it;
}

void PropertyTable::Add(Entry entry) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&entry](const Entry& e) { return e.name == entry.name; });
    if (it == entries_.end()) {
        entries_.push_back(std::move(entry));
    } else {
        *it = std::move(entry);
    }
}

}  // namespace fern::platform
