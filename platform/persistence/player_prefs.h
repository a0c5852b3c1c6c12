#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/persistence/prefs_store.h"

namespace fern::platform {

// The engine's preferences store as the game sees it: typed entries by key text. A key holding another
// type reads as the default. Every set is written through at once.
struct PlayerPrefs {
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // The store behind the facade; until one is set an in-memory store is used.
    static void Use(std::unique_ptr<PrefsStore> store);
    static PrefsStore& Store();
};

}  // namespace fern::platform
