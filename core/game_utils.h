#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/ordered_dictionary.h"
#include "core/shuffle_random.h"
#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/objects/transform.h"

namespace fern::core {

// The shared toolbox of small generic operations over objects, resources and collections.
struct GameUtils {
    static constexpr std::string_view SeparatorText = "/";

    // The object's component of type T, or none.
    template <class T>
    static T* GetComponentTyped(const platform::GameObject* object);
    // The T of every active object in the loaded scenes, in scene order.
    template <class T>
    static std::vector<T*> FindAllOfType();
    // Like GetComponentTyped, with an error line when the component is missing.
    template <class T>
    static T* GetComponentOrLogError(const platform::GameObject* object);

    // The data asset under folder/name, looked up once per path (a miss is remembered too). Never none: a
    // missing asset, or one of another type under that path, gives a new empty T that is not cached.
    template <class T>
    static std::shared_ptr<const T> LoadCached(std::string_view name, std::string_view folder);

    // Fisher-Yates from the end, with a generator of its own seeded from the clock.
    template <class T>
    static void ListShuffle(std::vector<T>& list);
    template <class T>
    static void ListShuffle(std::vector<T>& list, ShuffleRandom& random);

    // New dictionaries with the same entries in another order; the input is left as it is.
    template <class K, class V>
    static OrderedDictionary<K, V> ShuffleDictionary(const OrderedDictionary<K, V>& dictionary);
    template <class K, class V>
    static OrderedDictionary<K, V> ShuffleDictionary(const OrderedDictionary<K, V>& dictionary,
                                                     ShuffleRandom& random);
    // Ascending and stable: equal keys or values keep their order.
    template <class K, class V>
    static OrderedDictionary<K, V> SortDictionaryByKey(const OrderedDictionary<K, V>& dictionary);
    template <class K, class V>
    static OrderedDictionary<K, V> SortDictionaryByValue(const OrderedDictionary<K, V>& dictionary);

    // |b - a| in single precision: a difference beyond the float range gives infinity.
    static float Distance1D(float a, float b);
    // Euclid with truncated remainders, so the sign follows the inputs: Gcd(4, -6) is -2.
    static int Gcd(int a, int b);

private:
    struct CachedAsset {
        std::type_index type;
        std::shared_ptr<const void> asset;
    };

    static std::string CachePath(std::string_view name, std::string_view folder);
    static std::string TypeName(const std::type_info& type);
    static void LogMissingComponent(const platform::GameObject* object, const std::type_info& type);
    static void LogMissingAsset(std::string_view name);
    static void LogWrongCachedType(const std::string& path, const std::type_info& type);
    static void LogShuffleDictionary();
    static void LogSortByKey();
    static void LogSortByValue();
    template <class K, class V>
    static OrderedDictionary<K, V> FromEntries(const std::vector<std::pair<K, V>>& entries);
    template <class K, class V, class Less>
    static OrderedDictionary<K, V> StableSorted(const OrderedDictionary<K, V>& dictionary, Less less);

    static void RestoreProcessStart();

    inline static std::map<std::string, CachedAsset, std::less<>> resourceCache;
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

// The first when it is not null, else the second: a plain pointer test, not the engine's destroyed test.
template <class T>
T* Coalesce(T* first, T* second) {
    return first != nullptr ? first : second;
}

template <class T>
T* GameUtils::GetComponentTyped(const platform::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> GameUtils::FindAllOfType() {
    std::vector<T*> found;
    for (platform::Transform* transform : platform::FindObjectsOfType<platform::Transform>())
        if (T* component = transform->gameObject()->GetComponent<T>()) found.push_back(component);
    return found;
}

template <class T>
T* GameUtils::GetComponentOrLogError(const platform::GameObject* object) {
    T* component = GetComponentTyped<T>(object);
    if (!component || component->IsDestroyPending()) {
        LogMissingComponent(object, typeid(T));
        return nullptr;
    }
    return component;
}

template <class T>
std::shared_ptr<const T> GameUtils::LoadCached(std::string_view name, std::string_view folder) {
    const std::string path = CachePath(name, folder);
    auto cached = resourceCache.find(path);
    if (cached == resourceCache.end()) {
        std::shared_ptr<const void> loaded = platform::Resources::Load<T>(path);
        cached =
            resourceCache.emplace(path, CachedAsset{std::type_index(typeid(T)), std::move(loaded)}).first;
    }
    if (cached->second.type != std::type_index(typeid(T))) {
        LogWrongCachedType(path, typeid(T));
        return std::make_shared<const T>();
    }
    if (!cached->second.asset) {
        if (platform::Engine::Current()) LogMissingAsset(name);
        return std::make_shared<const T>();
    }
    return std::static_pointer_cast<const T>(cached->second.asset);
}

template <class T>
void GameUtils::ListShuffle(std::vector<T>& list) {
    ShuffleRandom random = ShuffleRandom::FromClock();
    ListShuffle(list, random);
}

template <class T>
void GameUtils::ListShuffle(std::vector<T>& list, ShuffleRandom& random) {
    int n = static_cast<int>(list.size());
    while (n >= 2) {
        const int k = random.Next(n);
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        --n;
    }
}

template <class K, class V>
OrderedDictionary<K, V> GameUtils::ShuffleDictionary(const OrderedDictionary<K, V>& dictionary) {
    LogShuffleDictionary();
    ShuffleRandom random = ShuffleRandom::FromClock();
    return ShuffleDictionary(dictionary, random);
}

template <class K, class V>
OrderedDictionary<K, V> GameUtils::ShuffleDictionary(const OrderedDictionary<K, V>& dictionary,
                                                     ShuffleRandom& random) {
    std::vector<std::pair<int, std::pair<K, V>>> keyed;
    keyed.reserve(dictionary.Count());
    for (const auto& entry : dictionary)
        keyed.emplace_back(random.NextNonNegative(), entry);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<K, V>> entries;
    entries.reserve(keyed.size());
    for (auto& item : keyed)
        entries.push_back(std::move(item.second));
    return FromEntries(entries);
}

template <class K, class V>
OrderedDictionary<K, V> GameUtils::SortDictionaryByKey(const OrderedDictionary<K, V>& dictionary) {
    LogSortByKey();
    return StableSorted(dictionary, [](const auto& a, const auto& b) { return a.first < b.first; });
}

template <class K, class V>
OrderedDictionary<K, V> GameUtils::SortDictionaryByValue(const OrderedDictionary<K, V>& dictionary) {
    LogSortByValue();
    return StableSorted(dictionary, [](const auto& a, const auto& b) { return a.second < b.second; });
}

template <class K, class V, class Less>
OrderedDictionary<K, V> GameUtils::StableSorted(const OrderedDictionary<K, V>& dictionary, Less less) {
    std::vector<std::pair<K, V>> entries = dictionary.Entries();
    std::stable_sort(entries.begin(), entries.end(), less);
    return FromEntries(entries);
}

template <class K, class V>
OrderedDictionary<K, V> GameUtils::FromEntries(const std::vector<std::pair<K, V>>& entries) {
    OrderedDictionary<K, V> result;
    for (const auto& [key, value] : entries)
        result.Add(key, value);
    return result;
}

}  // namespace fern::core
