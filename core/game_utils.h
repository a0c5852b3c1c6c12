#pragma once

#include <algorithm>
#include <functional>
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
#include "platform/base/bounds.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/base/rect.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/resources.h"
#include "platform/objects/transform.h"
#include "platform/time/routine.h"

namespace fern::platform {
class AudioSource;
struct AudioClip;
class Behaviour;
class Camera;
class RectTransform;
class Renderer;
class SpriteRenderer;
}  // namespace fern::platform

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

    // The handle of a delayed run: pausing holds its countdown, cancelling drops the action for good.
    // Copies share the same run.
    class CoroutineHost {
    public:
        CoroutineHost(platform::Behaviour* host, std::function<void()> action, float seconds);
        CoroutineHost(platform::Behaviour* host, int frames, std::function<void()> action);

        void Pause() { flags_->paused = true; }
        void Resume() { flags_->paused = false; }
        void Cancel() { flags_->cancelled = true; }
        bool paused() const { return flags_->paused; }
        bool cancelled() const { return flags_->cancelled; }
        platform::Behaviour* host() const { return host_.get(); }

    private:
        friend struct GameUtils;
        struct Flags {
            bool paused = false;
            bool cancelled = false;
        };

        platform::Ref<platform::Behaviour> host_;
        std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
    };

    enum class Comparison { Ordinal, OrdinalIgnoreCase };

    static constexpr int FixedNumber = 24;
    static constexpr std::string_view FixedText = "Fernhollow";
    static constexpr std::string_view FileUrlPrefix = "file://";
    // The operating system identifiers of the runtime that count as Unix-like.
    static constexpr int UnixPlatformId = 4;
    static constexpr int MacOSXPlatformId = 6;
    static constexpr int OldUnixPlatformId = 128;

    // A routine for the caller to start: plays the clip once on the source when the delay has passed.
    static platform::Routine PlaySoundDelayed(platform::AudioSource* source,
                                              std::shared_ptr<const platform::AudioClip> clip, float delay);
    static CoroutineHost RunAfterSeconds(platform::Behaviour* host, std::function<void()> action,
                                         float seconds);
    static CoroutineHost RunAfterFrames(platform::Behaviour* host, int frames, std::function<void()> action);

    // Camera and screen conversions; a perspective or missing camera gives zero and an error line.
    static platform::Vector2 WorldUnitsPerPixel(const platform::Camera* camera);
    static platform::Vector2 PixelsPerWorldUnit(const platform::Camera* camera);
    static platform::Vector2 BoundsSize2D(const platform::Bounds& bounds);
    static platform::Vector2 BoundsScreenSize(const platform::Camera& camera, const platform::Bounds& bounds);
    static platform::Rect RendererScreenRect(const platform::Camera& camera,
                                             const platform::Renderer& renderer);
    static platform::Rect RendererWorldRect(const platform::Renderer& renderer);
    // Anchors 0 to 8 run over the view top row first, left to right; any other anchor gives zero.
    static platform::Vector3 ViewportAnchorToWorld(const platform::Camera& camera, int anchor, float z);

    static platform::Color WithRed(platform::Color color, float value);
    static platform::Color WithGreen(platform::Color color, float value);
    static platform::Color WithBlue(platform::Color color, float value);
    static platform::Color WithAlpha(platform::Color color, float value);
    // A hexadecimal digit's value; anything else counts as 15.
    static int HexDigitValue(char character);
    // RRGGBBAA in upper-case digits.
    static std::string ColorToHex(platform::Color color);
    // "#RRGGBB" or "#RRGGBBAA" (the first character is skipped). A shorter text gives white and a warning.
    static platform::Color HexToColor(std::string_view text);

    // |b - a| in single precision: a difference beyond the float range gives infinity.
    static float Distance1D(float a, float b);
    // Euclid with truncated remainders, so the sign follows the inputs: Gcd(4, -6) is -2.
    static int Gcd(int a, int b);
    static float RadToDeg(float radians);
    static float RadiansToDegrees(float radians);
    static float Cos(float radians);
    static float Sin(float radians);
    static float Tan(float radians);

    static bool IsUnixLike();
    static std::string ToPlatformPath(std::string_view path);
    static std::string ToForwardPath(std::string_view path);

    static platform::Rect AddRects(const platform::Rect& a, const platform::Rect& b);
    static void ResetScale(platform::Transform& transform);
    static void SetPivotAndAnchors(platform::RectTransform& transform, platform::Vector2 point);
    static void SetAnchors(platform::RectTransform& transform, platform::Vector2 point);
    static platform::Vector2 GetSize(const platform::RectTransform& transform);
    static float GetWidth(const platform::RectTransform& transform);
    static float GetHeight(const platform::RectTransform& transform);
    // Local positions of the pivot, or of the named corner of the rectangle; z is kept.
    static void SetPivotPosition(platform::RectTransform& transform, float x, float y);
    static void SetLeftBottomPosition(platform::RectTransform& transform, float x, float y);
    static void SetLeftTopPosition(platform::RectTransform& transform, float x, float y);
    static void SetRightBottomPosition(platform::RectTransform& transform, float x, float y);
    static void SetRightTopPosition(platform::RectTransform& transform, float x, float y);
    // Grows or shrinks the rectangle around its pivot.
    static void SetSize(platform::RectTransform& transform, float width, float height);
    static void SetWidth(platform::RectTransform& transform, float width);
    static void SetHeight(platform::RectTransform& transform, float height);
    // Scales the sprite to the view: 1 width, 2 height, 3 both, 4 and 5 uniformly by width or by height; a
    // and b are the fractions of the view. A missing camera means the main one.
    static void FitSpriteToScreen(platform::SpriteRenderer* renderer, int mode,
                                  const platform::Camera* camera, float a, float b);

    // Texts are UTF-8; lengths and indices count bytes.
    static std::string NormalizeLineBreaks(std::string_view text);
    static std::string RemovePattern(std::string_view text);
    static std::string StripTags(std::string_view text);
    static std::vector<std::string> SplitBy(std::string_view text, std::string_view separator);
    static int CountOccurrences(std::string_view text, std::string_view part);
    static int IndexOfNth(std::string_view text, std::string_view part, int n);
    static bool Contains(std::string_view text, std::string_view part, Comparison comparison);

    // Depth first, a parent before its children: the first transform of that name, the start included.
    static platform::Transform* FindDeep(platform::Transform* transform, std::string_view name);
    // Moves the transform to the mean position of its children while they keep their world positions.
    static void CenterOnChildren(platform::Transform& transform, bool recursive, bool keepZ);

private:
    static constexpr std::string_view HexByteFormat = "%02X";
    static constexpr std::string_view BackSeparator = "\\";
    static constexpr std::string_view ForwardSeparator = "/";
    static constexpr std::string_view PathVariantA = "\\\\";
    static constexpr std::string_view PathVariantB = "//";
    static constexpr std::string_view EscapedLineBreak = "\\n";
    // Inline colour codes such as [ff8800] and the closing [-].
    static constexpr std::string_view StripPattern = "\\[([0-9A-Fa-f]{6}|-)\\]";

    static platform::Routine PausableWaitRoutine(float seconds, std::function<void()> action,
                                                 std::shared_ptr<CoroutineHost::Flags> flags);
    static platform::Routine FrameWaitRoutine(int frames, std::function<void()> action,
                                              std::shared_ptr<CoroutineHost::Flags> flags);
    static platform::Routine DelayedSoundRoutine(float delay, platform::Ref<platform::AudioSource> source,
                                                 std::shared_ptr<const platform::AudioClip> clip);
    static bool IsOrthographic(const platform::Camera* camera, std::string_view log);
    static void SetLocalXY(platform::RectTransform& transform, float x, float y);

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
