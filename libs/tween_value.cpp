/*
 * Builds the array kinds of a tween argument and turns a stored value into a std::any for a
 * message call. The shared arrays are const once made, so copies of a value can share one without
 * seeing it change.
 */
#include "libs/tween_value.h"

#include <type_traits>

namespace fern::libs {

TweenValue TweenValue::Points(std::vector<platform::Vector3> points) {
    // Each call makes a new array, so two calls with equal points give values that compare
    // unequal, while copies of one value stay equal.
    return TweenValue(std::make_shared<const std::vector<platform::Vector3>>(std::move(points)));
}

TweenValue TweenValue::Transforms(const std::vector<platform::Transform*>& transforms) {
    std::vector<platform::Ref<platform::Transform>> refs(transforms.begin(), transforms.end());
    return TweenValue(
        std::make_shared<const std::vector<platform::Ref<platform::Transform>>>(std::move(refs)));
}

std::string_view TweenValue::KindName() const {
    return kTweenValueKindNames[storage_.index()];
}

std::any TweenValue::ToMessageArgument() const {
    return std::visit(
        [](const auto& value) -> std::any {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else if constexpr (std::is_same_v<T, platform::Ref<platform::GameObject>> ||
                                 std::is_same_v<T, platform::Ref<platform::Transform>> ||
                                 std::is_same_v<T, platform::Ref<platform::AudioSource>>) {
                // The std::any then holds a raw pointer, so a receiver must cast to the pointer
                // type, not to Ref.
                return value.get();
            } else {
                return value;
            }
        },
        storage_);
}

}  // namespace fern::libs
