#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "libs/tween_value.h"

namespace fern::libs {

// A value read under a key is of another kind than the reader needs. The tween engine's entry points catch
// it, log it and abandon the step that read it; it never leaves the engine.
class TweenArgError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An argument table: keys to dynamically typed values. Tables are shared by handle: every copy of a
// TweenArgs is the same table, so a change made by a running tween is seen by every holder. Entries keep
// the order they were added in, so walking a table is deterministic.
class TweenArgs {
public:
    using Entry = std::pair<std::string, TweenValue>;
    using Entries = std::pmr::vector<Entry>;

    // A new, empty table.
    TweenArgs();
    // No table at all, as a failed MakeArgs returns.
    TweenArgs(std::nullptr_t) {}

    explicit operator bool() const { return static_cast<bool>(table_); }
    bool SameTable(const TweenArgs& other) const { return table_ == other.table_; }
    // A new table with the same entries (values shared as they are).
    TweenArgs Copy() const;

    int Count() const;
    // True when this handle is the table's only holder, so a change to it can be seen by no one else.
    bool Unshared() const { return table_ && table_.use_count() == 1; }
    // Changes whenever a key is added to or removed from any table (not when a value is replaced), so a
    // reader can keep what it looked up until then without reaching into the table itself. Never 0.
    static std::uint64_t shapeEpoch() { return shapeEpoch_; }
    const Entries& entries() const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const TweenValue* Find(std::string_view key) const;

    // The value under the key as T; throws TweenArgError when the key is absent or holds another kind.
    template <class T>
    const T& Get(std::string_view key) const;
    // Null when absent; throws TweenArgError when present with another kind.
    template <class T>
    const T* GetIfPresent(std::string_view key) const;
    // The value, or the fallback when absent; throws on another kind.
    template <class T>
    T GetOr(std::string_view key, T fallback) const;

    // Replaces the value of a key that is there, or adds the key.
    void Set(std::string_view key, TweenValue value);
    // Adds a key that is not there yet; a key already present is refused with TweenArgError.
    void Add(std::string key, TweenValue value);
    void Remove(std::string_view key);
    void Clear();
    // Room for this many entries, so a table filled key by key grows its storage once.
    void Reserve(std::size_t count);
    // Lower-cases every key where it stands (ASCII only); two keys that then collide: TweenArgError.
    void LowerKeys();

private:
    // Room for the entries of a usual table inside the table itself, so a table is one block of the
    // objects' pool (platform::ObjectPool), next to the components that use it; a bigger one takes more
    // from the heap.
    struct Table {
        static constexpr std::size_t kEntriesInPlace = 8;
        Table() { entries.reserve(kEntriesInPlace); }
        alignas(Entry) std::byte room[kEntriesInPlace * sizeof(Entry)];
        std::pmr::monotonic_buffer_resource storage{room, sizeof(room), std::pmr::new_delete_resource()};
        Entries entries{&storage};
    };
    [[noreturn]] static void Fail(std::string_view key, std::string_view wanted, const TweenValue* found);
    [[noreturn]] static void FailTwice(std::string_view key);
    Entries& Mutable();
    static void ShapeChanged() { ++shapeEpoch_; }

    std::shared_ptr<Table> table_;
    inline static std::uint64_t shapeEpoch_ = 1;
};

template <class T>
const T& TweenArgs::Get(std::string_view key) const {
    const TweenValue* value = Find(key);
    const T* typed = value ? value->GetIf<T>() : nullptr;
    if (!typed) Fail(key, TweenValue::KindNameOf<T>(), value);
    return *typed;
}

template <class T>
const T* TweenArgs::GetIfPresent(std::string_view key) const {
    const TweenValue* value = Find(key);
    if (!value) return nullptr;
    const T* typed = value->GetIf<T>();
    if (!typed) Fail(key, TweenValue::KindNameOf<T>(), value);
    return typed;
}

template <class T>
T TweenArgs::GetOr(std::string_view key, T fallback) const {
    const T* typed = GetIfPresent<T>(key);
    return typed ? *typed : fallback;
}

}  // namespace fern::libs
