#pragma once

#include <cstdint>
#include <memory>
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

    // A new, empty table.
    TweenArgs();
    // No table at all, as a failed MakeArgs returns.
    TweenArgs(std::nullptr_t) {}

    explicit operator bool() const { return static_cast<bool>(table_); }
    bool SameTable(const TweenArgs& other) const { return table_ == other.table_; }
    // A new table with the same entries (values shared as they are).
    TweenArgs Copy() const;

    int Count() const;
    // Changes whenever a key is added or removed (not when a value is replaced), so a reader can keep what
    // it looked up until then.
    std::uint64_t shapeVersion() const { return table_ ? table_->shapeVersion : 0; }
    const std::vector<Entry>& entries() const;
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

private:
    struct Table {
        std::vector<Entry> entries;
        std::uint64_t shapeVersion = 1;
    };
    [[noreturn]] static void Fail(std::string_view key, std::string_view wanted, const TweenValue* found);
    std::vector<Entry>& Mutable();

    std::shared_ptr<Table> table_;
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
