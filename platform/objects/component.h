#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/object.h"
#include "platform/objects/property_table.h"
#include "platform/objects/property_value.h"

namespace fern::platform {

class GameObject;
class Transform;
class Behaviour;
class Routine;
class PropertyTable;

// Methods of a component class that can be called, invoked, sent or started by name.
class MethodTable {
public:
    using Call = std::function<void(Behaviour&, const std::any*)>;
    using Start = std::function<Routine(Behaviour&, const std::any*)>;

    template <class C>
    void Method(std::string name, void (C::*method)());
    template <class C, class A>
    void Method(std::string name, void (C::*method)(A));
    template <class C>
    void Coroutine(std::string name, Routine (C::*method)());
    template <class C, class A>
    void Coroutine(std::string name, Routine (C::*method)(A));

    const Call* FindMethod(std::string_view name) const;
    const Start* FindCoroutine(std::string_view name) const;

private:
    std::map<std::string, Call, std::less<>> methods_;
    std::map<std::string, Start, std::less<>> coroutines_;
};

// Which per-frame messages a component class overrides; the engine skips the rest. kHoverBit: the pointer's
// enter or exit message, which the pointer looks for under a still pointer only while such a class is in
// the scene.
enum MessageBits : std::uint8_t { kUpdateBit = 1, kLateUpdateBit = 2, kFixedUpdateBit = 4, kHoverBit = 8 };

// Something attached to a game object. Copied (with its fields) when its object is instantiated.
class Component : public Object {
public:
    Component() : Object(ObjectKind::Component) {}
    Component(const Component& other) = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Named properties for generic tools such as the tween kit, looked up in the class's PropertyTable. A
    // component answers the names it has and returns false for the rest, and for a value of another kind.
    bool ReadProperty(std::string_view name, PropertyValue& out) const;
    bool WriteProperty(std::string_view name, const PropertyValue& value);
    // The property of that name found once, to read and write this component's (or another of its class's)
    // again without looking it up.
    PropertyTable::Accessor FindProperty(std::string_view name) const;

    // Default: no named properties. A class lists its own with `static void
    // RegisterProperties(PropertyTable&)`.
    static void RegisterProperties(PropertyTable&) {}

protected:
    virtual void OnAttached() {}
    const MethodTable* methodTable() const { return methods_; }
    // For a transform, which its object makes without AddComponent: its constructor names its table.
    void UsePropertyTable(const PropertyTable* table) { properties_ = table; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Behaviour;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    const MethodTable* methods_ = nullptr;
    const PropertyTable* properties_ = nullptr;
    std::uint8_t messageBits_ = 0;
    // Its place among its object's components, and its class's number in the engine plus one (0 until
    // asked), for the lists kept in scene order.
    std::uint32_t orderSeq_ = 0;
    std::uint32_t classNumber_ = 0;
};

}  // namespace fern::platform
