/*
 * Holds one tween argument as a variant with a fixed list of alternatives and lets callers ask
 * which one it carries. Implicit constructors let plain numbers, texts and object pointers be
 * written straight into an argument table. Readers then use Holds or GetIf with the exact type, or
 * ToMessageArgument when the value goes into a message. The order of Storage also drives the
 * names: KindName uses the live index and KindNameOf an index found at compile time, both into
 * kTweenValueKindNames.
 */
#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "libs/tween_kinds.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/base/math.h"
#include "platform/base/rect.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::libs {

// Arrays are shared and compared by identity, as the engine's arrays are.
using TweenPoints = std::shared_ptr<const std::vector<platform::Vector3>>;
using TweenTransforms = std::shared_ptr<const std::vector<platform::Ref<platform::Transform>>>;
using TweenClip = std::shared_ptr<const platform::AudioClip>;

// One value of an argument table: a closed set of kinds. Integers and doubles exist only until the table
// is normalised; objects are held by handle, so a table never keeps a destroyed object alive.
class TweenValue {
public:
    using Storage =
        std::variant<std::monostate, int, double, float, bool, std::string, platform::Vector2,
                     platform::Vector3, platform::Color, platform::Rect, platform::Ref<platform::GameObject>,
                     platform::Ref<platform::Transform>, platform::Ref<platform::AudioSource>, TweenClip,
                     TweenPoints, TweenTransforms, TweenEaseKind, TweenLoopKind, TweenColorProperty,
                     platform::Space>;

    TweenValue() = default;
    // Takes a literal nullptr as the null kind; without it the pointer constructors would compete
    // for the call.
    TweenValue(std::nullptr_t) {}
    // The numeric overloads match exact types. A std::size_t argument converts equally well to
    // int, double, float or bool, so the call is ambiguous and must be cast first.
    TweenValue(int value) : storage_(value) {}
    TweenValue(double value) : storage_(value) {}
    TweenValue(float value) : storage_(value) {}
    TweenValue(bool value) : storage_(value) {}
    // Without this overload a string literal would pick the bool constructor, since pointer to
    // bool is a built-in conversion. The text must not be null.
    TweenValue(const char* text) : storage_(std::string(text)) {}
    TweenValue(std::string_view text) : storage_(std::string(text)) {}
    TweenValue(std::string text) : storage_(std::move(text)) {}
    TweenValue(platform::Vector2 value) : storage_(value) {}
    TweenValue(platform::Vector3 value) : storage_(value) {}
    TweenValue(platform::Color value) : storage_(value) {}
    TweenValue(platform::Rect value) : storage_(value) {}
    // A null pointer passed here still gives the GameObject kind, so IsNull is false; the Ref
    // itself has to be tested as well.
    TweenValue(platform::GameObject* object) : storage_(platform::Ref<platform::GameObject>(object)) {}
    TweenValue(platform::Transform* transform) : storage_(platform::Ref<platform::Transform>(transform)) {}
    TweenValue(platform::AudioSource* source) : storage_(platform::Ref<platform::AudioSource>(source)) {}
    TweenValue(platform::Ref<platform::GameObject> object) : storage_(object) {}
    TweenValue(platform::Ref<platform::Transform> transform) : storage_(transform) {}
    TweenValue(platform::Ref<platform::AudioSource> source) : storage_(source) {}
    TweenValue(TweenClip clip) : storage_(std::move(clip)) {}
    TweenValue(TweenPoints points) : storage_(std::move(points)) {}
    TweenValue(TweenTransforms transforms) : storage_(std::move(transforms)) {}
    TweenValue(TweenEaseKind kind) : storage_(kind) {}
    TweenValue(TweenLoopKind kind) : storage_(kind) {}
    TweenValue(TweenColorProperty kind) : storage_(kind) {}
    TweenValue(platform::Space space) : storage_(space) {}

    static TweenValue Points(std::vector<platform::Vector3> points);
    static TweenValue Transforms(const std::vector<platform::Transform*>& transforms);

    template <class T>
    bool Holds() const {
        return std::holds_alternative<T>(storage_);
    }
    // Gives null when another kind is held and converts nothing: a value made from int 3 returns
    // null for GetIf<float>. The pointer refers into this object and must not outlive it or a
    // change of its kind.
    template <class T>
    const T* GetIf() const {
        return std::get_if<T>(&storage_);
    }
    bool IsNull() const { return Holds<std::monostate>(); }
    const Storage& storage() const { return storage_; }
    // The kind's name, for log lines.
    std::string_view KindName() const;
    // Names a kind from its type alone, with no value at hand, for example to say which kind was
    // expected.
    template <class T>
    static std::string_view KindNameOf();

    // Numbers as the engine's messages carry them; objects as plain pointers for the call; null as none.
    std::any ToMessageArgument() const;

    // By value for numbers, vectors, colours, texts and enumerations; by identity for objects and arrays.
    friend bool operator==(const TweenValue&, const TweenValue&) = default;

private:
    // Starts as std::monostate, the first alternative, which is what makes a default TweenValue
    // null. Equality compares the alternative first, so int 1 and float 1.0f are different values.
    Storage storage_;
};

// Must follow the order of Storage: Vector3 is alternative 7 and so is its name here. The size
// comes from the variant, so a surplus name fails to compile, but a forgotten one leaves an empty
// name at the end.
inline constexpr std::array<std::string_view, std::variant_size_v<TweenValue::Storage>> kTweenValueKindNames =
    {
        "null",
        "int",
        "double",
        "float",
        "bool",
        "text",
        "Vector2",
        "Vector3",
        "Color",
        "Rect",
        "GameObject",
        "Transform",
        "AudioSource",
        "AudioClip",
        "Vector3[]",
        "Transform[]",
        "TweenEaseKind",
        "TweenLoopKind",
        "TweenColorProperty",
        "Space",
};

namespace detail {
template <class T, class V>
struct KindIndex;
// Unpacks the variant's alternatives so that T can be compared with each of them in order.
template <class T, class... Ts>
struct KindIndex<T, std::variant<Ts...>> {
    static constexpr std::size_t value = [] {
        constexpr bool matches[] = {std::is_same_v<T, Ts>...};
        std::size_t i = 0;
        // For float the first match is at 3, so the index is 3. A type outside the variant would
        // read past the array, which a constant expression forbids, so it fails to compile.
        while (!matches[i])
            ++i;
        return i;
    }();
};
}  // namespace detail

template <class T>
std::string_view TweenValue::KindNameOf() {
    return kTweenValueKindNames[detail::KindIndex<T, Storage>::value];
}

}  // namespace fern::libs
