/*
 * Holds the non-template part of the toolbox: cache paths, readable type names for logs, error
 * lines and two number helpers. The templates in the header call the path and log functions, so
 * LoadCached builds its key here and reports a missing or wrongly typed asset here. The asset
 * cache is the one piece of shared state, and it is emptied on a process-start restore.
 */
#include "core/game_utils.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>

namespace fern::core {

// Folders "data", "/data" and "data/" with the name "hero" all give "data/hero", so they share one
// cache entry. An empty folder gives the bare name.
std::string GameUtils::CachePath(std::string_view name, std::string_view folder) {
    std::string path(folder);
    if (!path.empty()) {
        if (path.starts_with(SeparatorText)) path.erase(0, 1);
        if (!path.ends_with(SeparatorText)) path += SeparatorText;
    }
    path += name;
    return path;
}

std::string GameUtils::TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw name is used. The text is copied before the buffer, which the
    // demangler allocates with malloc, is freed; freeing null is harmless.
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

void GameUtils::LogMissingComponent(const platform::GameObject* object, const std::type_info& type) {
    const std::string where = object ? " on " + object->name() : " on a missing object";
    platform::Log::Error("GameUtils: no component of type " + TypeName(type) + " found" + where);
}

// LoadCached comes here on each lookup of a missing asset while an engine is running, not just the
// first.
void GameUtils::LogMissingAsset(std::string_view name) {
    platform::Log::Error(std::string(name) + " could not be loaded; an empty asset is used instead");
}

void GameUtils::LogWrongCachedType(const std::string& path, const std::type_info& type) {
    platform::Log::Error("GameUtils: the asset cached under " + path + " is not a " + TypeName(type) +
                         "; an empty asset is used instead");
}

void GameUtils::LogShuffleDictionary() {
    platform::Log::Error(
        "GameUtils.ShuffleDictionary builds a whole new dictionary; prefer shuffling a list");
}

void GameUtils::LogSortByKey() {
    platform::Log::Error("GameUtils.SortDictionaryByKey builds a whole new dictionary; prefer a sorted list");
}

void GameUtils::LogSortByValue() {
    platform::Log::Error(
        "GameUtils.SortDictionaryByValue builds a whole new dictionary; prefer a sorted list");
}

float GameUtils::Distance1D(float a, float b) {
    const float difference = b - a;
    const float squared = difference * difference;
    return std::sqrt(squared);
}

// Gcd(4, -6) goes through the pairs (-6, 4), (4, -2) and (-2, 0), giving -2. When b is 0 the
// result is a, so two zeros give 0.
int GameUtils::Gcd(int a, int b) {
    while (b != 0) {
        // Any integer leaves 0 when divided by -1; the hardware division would trap on the most negative one.
        const int remainder = b == -1 ? 0 : a % b;
        a = b;
        b = remainder;
    }
    return a;
}

void GameUtils::RestoreProcessStart() {
    // Remembered misses go too, so those paths are loaded afresh. Assets already handed out live
    // on through their shared pointers.
    resourceCache.clear();
}

}  // namespace fern::core
