/*
 * Keeps tween arguments as an ordered list of keys and values in a pooled, shared table, searched
 * from the front. The table may be null: readers then see an empty list, while writers create one
 * through Mutable. ShapeChanged is called after changes to the set of keys, and misuse ends in a
 * TweenArgError.
 */
#include "libs/tween_args.h"

#include <algorithm>

#include "libs/tween_text.h"
#include "platform/objects/object_pool.h"

namespace fern::libs {

namespace {

// One lasting empty list, so entries() can return a reference even without a table.
const TweenArgs::Entries& NoEntries() {
    static const TweenArgs::Entries none;
    return none;
}

}  // namespace

TweenArgs::TweenArgs() : table_(std::allocate_shared<Table>(platform::PoolAllocator<Table>())) {}

TweenArgs TweenArgs::Copy() const {
    // The copy starts with its own new table, so adding or removing keys in it leaves this one
    // alone.
    TweenArgs copy;
    if (table_) copy.table_->entries = table_->entries;
    return copy;
}

int TweenArgs::Count() const {
    return table_ ? static_cast<int>(table_->entries.size()) : 0;
}

const TweenArgs::Entries& TweenArgs::entries() const {
    return table_ ? table_->entries : NoEntries();
}

const TweenValue* TweenArgs::Find(std::string_view key) const {
    if (!table_) return nullptr;
    for (const Entry& entry : table_->entries)
        if (entry.first == key) return &entry.second;
    // A found pointer refers into the vector, so adding or removing entries can leave it dangling.
    return nullptr;
}

void TweenArgs::Set(std::string_view key, TweenValue value) {
    Entries& all = Mutable();
    for (Entry& entry : all) {
        if (entry.first == key) {
            // Replacing a value leaves keys and positions as they were, so ShapeChanged is not
            // called.
            entry.second = std::move(value);
            return;
        }
    }
    all.emplace_back(std::string(key), std::move(value));
    ShapeChanged();
}

void TweenArgs::Add(std::string key, TweenValue value) {
    // Checked before anything is added, so a duplicate throws and leaves the list unchanged.
    if (Has(key)) FailTwice(key);
    Mutable().emplace_back(std::move(key), std::move(value));
    ShapeChanged();
}

void TweenArgs::Remove(std::string_view key) {
    if (!table_) return;
    auto& all = table_->entries;
    const auto gone =
        std::remove_if(all.begin(), all.end(), [key](const Entry& e) { return e.first == key; });
    if (gone == all.end()) return;
    all.erase(gone, all.end());
    ShapeChanged();
}

void TweenArgs::Reserve(std::size_t count) {
    Mutable().reserve(count);
}

void TweenArgs::LowerKeys() {
    if (!table_) return;
    Entries& all = table_->entries;
    for (std::size_t i = 0; i < all.size(); ++i) {
        TweenText::LowerInPlace(all[i].first);
        // Keys before i are already lowered, so comparing with them finds keys that differed only
        // in case: "Time" and "time" throw.
        for (std::size_t j = 0; j < i; ++j)
            if (all[j].first == all[i].first) FailTwice(all[i].first);
    }
    ShapeChanged();
}

void TweenArgs::Clear() {
    if (!table_) return;
    table_->entries.clear();
    ShapeChanged();
}

// Always throws. A null found means the key is absent, giving for example "'time' is missing (a
// number is needed)"; otherwise the text names the kind it holds.
void TweenArgs::Fail(std::string_view key, std::string_view wanted, const TweenValue* found) {
    std::string text = "Tween arguments: '" + std::string(key) + "' ";
    if (found) {
        text +=
            "holds a " + std::string(found->KindName()) + " where a " + std::string(wanted) + " is needed";
    } else {
        text += "is missing (a " + std::string(wanted) + " is needed)";
    }
    throw TweenArgError(text);
}

void TweenArgs::FailTwice(std::string_view key) {
    throw TweenArgError("Tween arguments: the key '" + std::string(key) + "' is given twice");
}

TweenArgs::Entries& TweenArgs::Mutable() {
    if (!table_) table_ = std::allocate_shared<Table>(platform::PoolAllocator<Table>());
    return table_->entries;
}

}  // namespace fern::libs
