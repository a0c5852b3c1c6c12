#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace fern::test {

// A data folder's stored preferences, read straight from its file and read-only: a look never creates the
// file and may be taken while a runner is still writing it.

// One key's value as text; empty when the key, or the file, is not there.
std::string StoredPreference(const std::filesystem::path& data, std::string_view key);
// Whether the key is stored at all.
bool HasStoredPreference(const std::filesystem::path& data, std::string_view key);
// Every stored preference as "key type value" lines in key order, so that a digest of them depends on
// what was stored and not on how SQLite laid the file out.
std::string StoredPreferences(const std::filesystem::path& data);

}  // namespace fern::test
