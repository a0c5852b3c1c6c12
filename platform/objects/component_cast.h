#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/type_table.h"

namespace fern::platform {

namespace detail {

// The answer of dynamic_cast<T*> for one most-derived class: whether it is a T and where its T part sits.
// A complete object's layout is fixed by its class, so one answer serves every object of that class; a
// failed dynamic_cast walks the class graph comparing type names, which lookups by type did all day.
struct CastAnswer {
    std::ptrdiff_t offset = 0;
    bool matches = false;
};

using CastAnswers = TypeTable<CastAnswer>;

// Constant-initialised, so a lookup pays no guard; components are only searched on the frame loop's thread.
template <class T>
inline CastAnswers castAnswers;

}  // namespace detail

// dynamic_cast<T*> of a component, answered from memory after the first object of each class. Every search
// of components by type goes through it. (The component classes use no virtual inheritance, so the offset
// of a part is the same in every object of one class.)
template <class T>
T* ComponentCast(Component* component);

// The same when the component's class is known already (the engine keeps it with its scene order), so a
// component that is not a T is never touched.
template <class T>
T* ComponentCastOfType(Component* component, const std::type_info* type) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Component>) {
        return component;
    } else {
        detail::CastAnswers& answers = detail::castAnswers<std::remove_cv_t<T>>;
        if (const detail::CastAnswer* known = answers.Find(type)) {
            if (!known->matches) return nullptr;
            return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + known->offset);
        }
        T* result = dynamic_cast<T*>(component);
        const std::ptrdiff_t offset =
            result ? reinterpret_cast<char*>(const_cast<std::remove_cv_t<T>*>(result)) -
                         reinterpret_cast<char*>(component)
                   : 0;
        answers.Add(type, {offset, result != nullptr});
        return result;
    }
}

template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    return ComponentCastOfType<T>(component, &typeid(*component));
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace fern::platform
