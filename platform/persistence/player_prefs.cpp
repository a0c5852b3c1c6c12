/*
 * Forwards typed preference calls to the one store held by CurrentStore, which starts as an
 * in-memory store and is replaced by Use or by a statics reset. Reads share GetAs, which checks
 * the type held; writes, deletes and saves go straight to the store.
 */
#include "platform/persistence/player_prefs.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/persistence/memory_prefs_store.h"

namespace fern::platform {

namespace {

std::unique_ptr<PrefsStore>& CurrentStore() {
    static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
    return store;
}

void ResetPlayerPrefs() {
    CurrentStore() = std::make_unique<MemoryPrefsStore>();
}

// The value itself is not used; initialising it registers the reset.
[[maybe_unused]] const bool playerPrefsReset = Statics::Register(&ResetPlayerPrefs);

template <class T>
T GetAs(std::string_view key, T defaultValue) {
    auto value = CurrentStore()->Get(key);
    if (!value) return defaultValue;
    // Types are not converted: after SetInt of 3, GetFloat of the same key gives its default, not
    // 3.0.
    if (T* typed = std::get_if<T>(&*value)) return std::move(*typed);
    return defaultValue;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return GetAs<int>(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    CurrentStore()->Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return GetAs<float>(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    CurrentStore()->Set(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetAs<std::string>(key, std::string(defaultValue));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    CurrentStore()->Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return CurrentStore()->Has(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    CurrentStore()->Delete(key);
}

void PlayerPrefs::DeleteAll() {
    CurrentStore()->DeleteAll();
}

void PlayerPrefs::Save() {
    CurrentStore()->Save();
}

// A null store is replaced here, so CurrentStore always holds one and the other calls use it
// unchecked.
void PlayerPrefs::Use(std::unique_ptr<PrefsStore> store) {
    if (!store) {
        Log::Warning("PlayerPrefs was given no store; keeping preferences in memory");
        store = std::make_unique<MemoryPrefsStore>();
    }
    CurrentStore() = std::move(store);
}

// The reference is good only until Use or a reset replaces the store, which destroys the old one.
PrefsStore& PlayerPrefs::Store() {
    return *CurrentStore();
}

}  // namespace fern::platform
