#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/objects/property_value.h"

namespace fern::platform {

class Component;

// The named properties of one component class, as the tween kit and other generic tools read and write
// them: one line per property, a getter and a setter over one kind of PropertyValue. A class lists its own
// in `static void RegisterProperties(PropertyTable&)`, calling its base class's first; a class without one
// answers its base's names. A later line of the same name replaces the earlier one.
//
//     static void RegisterProperties(PropertyTable& table) {
//         Graphic::RegisterProperties(table);
//         table.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
//     }
class PropertyTable {
    struct Entry;

public:
    // One property of a class found by name once, for a tool that reads and writes it again and again (a
    // tween's every step). Empty for a name the class does not have.
    class Accessor {
    public:
        Accessor() = default;
        explicit operator bool() const { return entry_ != nullptr; }
        // As Read and Write below, for a component of the class the accessor was found for.
        bool Read(const Component& component, PropertyValue& out) const;
        bool Write(Component& component, const PropertyValue& value) const;

    private:
        friend class PropertyTable;
        explicit Accessor(const Entry* entry) : entry_(entry) {}
        const Entry* entry_ = nullptr;
    };

    // A getter and a setter that are member functions.
    template <class C, class V, class B>
    void Property(std::string_view name, V (B::*get)() const, void (C::*set)(V));
    // A getter taking `const C&` and a setter taking `C&` and the value, for a property that is no pair of
    // member functions.
    template <class C, class Get, class Set>
    void Property(std::string_view name, Get get, Set set);

    // "color" (Color) and "alpha" (float, the colour's alpha alone) over one colour getter and setter.
    template <class C, class B>
    void ColorAndAlpha(Color (B::*get)() const, void (C::*set)(Color));
    template <class C, class Get, class Set>
    void ColorAndAlpha(Get get, Set set);

    // False for a name the class does not have; writing, also for a value of another kind.
    bool Read(const Component& component, std::string_view name, PropertyValue& out) const;
    bool Write(Component& component, std::string_view name, const PropertyValue& value) const;
    Accessor Lookup(std::string_view name) const { return Accessor(Find(name)); }

private:
    struct Entry {
        std::string name;
        std::size_t kind = 0;
        std::function<PropertyValue(const Component&)> get;
        std::function<void(Component&, const PropertyValue&)> set;
    };

    template <class C, class Get, class Set>
    void Define(std::string_view name, Get get, Set set);
    template <class C, class Get, class Set>
    void DefineColorAndAlpha(Get get, Set set);
    template <class V>
    static std::size_t KindOf() {
        return PropertyValue(std::in_place_type<V>).index();
    }
    const Entry* Find(std::string_view name) const;
    void Add(Entry entry);

    std::vector<Entry> entries_;
};

// The table of class T, built the first time a component of that class is made.
template <class T>
const PropertyTable* PropertyTableOf() {
    static const PropertyTable table = [] {
        PropertyTable t;
        T::RegisterProperties(t);
        return t;
    }();
    return &table;
}

template <class C, class V, class B>
void PropertyTable::Property(std::string_view name, V (B::*get)() const, void (C::*set)(V)) {
    static_assert(std::is_base_of_v<B, C>, "the getter belongs to the setter's class or a base of it");
    Define<C>(name, get, set);
}

template <class C, class Get, class Set>
void PropertyTable::Property(std::string_view name, Get get, Set set) {
    Define<C>(name, get, set);
}

template <class C, class Get, class Set>
void PropertyTable::Define(std::string_view name, Get get, Set set) {
    static_assert(std::is_base_of_v<Component, C>, "properties belong to components");
    using V = std::remove_cvref_t<std::invoke_result_t<Get, const C&>>;
    static_assert(std::is_constructible_v<PropertyValue, std::in_place_type_t<V>, V>,
                  "a property's value is one of the PropertyValue kinds");
    Entry entry;
    entry.name = std::string(name);
    entry.kind = KindOf<V>();
    entry.get = [get](const Component& component) -> PropertyValue {
        return PropertyValue(std::in_place_type<V>, std::invoke(get, static_cast<const C&>(component)));
    };
    entry.set = [set](Component& component, const PropertyValue& value) {
        std::invoke(set, static_cast<C&>(component), std::get<V>(value));
    };
    Add(std::move(entry));
}

template <class C, class B>
void PropertyTable::ColorAndAlpha(Color (B::*get)() const, void (C::*set)(Color)) {
    static_assert(std::is_base_of_v<B, C>, "the getter belongs to the setter's class or a base of it");
    DefineColorAndAlpha<C>(get, set);
}

template <class C, class Get, class Set>
void PropertyTable::ColorAndAlpha(Get get, Set set) {
    DefineColorAndAlpha<C>(get, set);
}

template <class C, class Get, class Set>
void PropertyTable::DefineColorAndAlpha(Get get, Set set) {
    Define<C>("color", get, set);
    Define<C>(
        "alpha", [get](const C& self) -> float { return Color(std::invoke(get, self)).a; },
        [get, set](C& self, float alpha) {
            Color color = std::invoke(get, std::as_const(self));
            color.a = alpha;
            std::invoke(set, self, color);
        });
}

}  // namespace fern::platform
