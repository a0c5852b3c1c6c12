#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/component.h"
#include "platform/objects/component_cast.h"
#include "platform/objects/object_pool.h"
#include "platform/objects/property_table.h"
#include "platform/objects/transform.h"
#include "platform/time/routine.h"

namespace fern::platform {

inline constexpr std::string_view kUntagged = "Untagged";

using ComponentVector = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;

// A named object in a scene: tag, layer, active flag, a transform and components in add order.
class GameObject final : public Object {
public:
    // Creates a root object in the running engine. Outside a scene build it wakes at once.
    static GameObject* Create(std::string name = "GameObject",
                              std::unique_ptr<Transform> transform = nullptr);

    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform* transform() const { return transform_; }
    bool isTemplate() const { return isTemplate_; }
    bool keptAcrossLoads() const { return kept_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then children in pre-order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const ComponentVector& components() const { return components_; }

    // Calls the method of that name on every behaviour of this object that registered one.
    void SendMessage(std::string_view method);
    void SendMessage(std::string_view method, std::any value);

    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Transform;
    friend class SceneSequence;
    explicit GameObject(std::string name);
    // Active, not a template and not already torn down (only freed at the end of the teardown pass).
    static bool Findable(const GameObject& object);
    struct CopyTag {};
    // A copy for Instantiate: takes the id reserved for it, copies name, tag, layer and active flag.
    GameObject(const GameObject& original, CopyTag);

    static constexpr std::size_t kUsualComponents = 4;
    Component* Attach(std::unique_ptr<Component> component);
    // Any object switched on or off or moved to another parent: every remembered activeInHierarchy is old.
    static void HierarchyChanged();
    void Dispatch(std::string_view method, const std::any* value);

    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool activeSelf_ = true;
    // activeInHierarchy as last found, and the hierarchy epoch it holds for, so asking again costs no walk
    // up the parents while nothing was switched or moved.
    mutable bool activeRemembered_ = false;
    mutable std::uint64_t activeEpoch_ = 0;
    bool isTemplate_ = false;
    bool kept_ = false;
    // Engine bookkeeping, so bulk work is one pass: queued to wake at the end of a build, listed for a
    // teardown, torn down (freed at the end of the pass), and where it sits in the engine's roots.
    bool wakeQueued_ = false;
    bool doomed_ = false;
    bool removed_ = false;
    std::size_t rootSlot_ = static_cast<std::size_t>(-1);
    // Where it sits in the engine's list of objects (in creation order).
    std::size_t objectSlot_ = 0;
    // Its place in the scene order (SceneSequence), linked while it hangs under a root of the scene, and
    // whether its components are in the engine's lists in that order (linked and active in the hierarchy).
    GameObject* seqPrev_ = nullptr;
    GameObject* seqNext_ = nullptr;
    std::uint64_t orderLabel_ = 0;
    bool linked_ = false;
    bool ordered_ = false;
    // The next component's place among this object's components.
    std::uint32_t nextComponentSeq_ = 0;
    Transform* transform_ = nullptr;
    ComponentVector components_;
    std::uint64_t creationIndex_ = 0;
};

namespace detail {

template <class T>
constexpr std::uint8_t MessageBitsOf() {
    std::uint8_t bits = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) bits |= kUpdateBit;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
            bits |= kLateUpdateBit;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
            bits |= kFixedUpdateBit;
        if constexpr (!std::is_same_v<decltype(&T::OnMouseEnter), void (Behaviour::*)()> ||
                      !std::is_same_v<decltype(&T::OnMouseExit), void (Behaviour::*)()>)
            bits |= kHoverBit;
    }
    return bits;
}

template <class T>
const MethodTable* MethodTableOf() {
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        static const MethodTable table = [] {
            MethodTable t;
            T::RegisterMethods(t);
            return t;
        }();
        return &table;
    } else {
        return nullptr;
    }
}

template <class T>
std::unique_ptr<Component> CloneAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else {
        Log::Error("Instantiate: a component of this object cannot be copied; it is left out");
        return nullptr;
    }
}

}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Component& base = *raw;
    base.cloner_ = &detail::CloneAs<T>;
    base.methods_ = detail::MethodTableOf<T>();
    base.properties_ = PropertyTableOf<T>();
    base.messageBits_ = detail::MessageBitsOf<T>();
    Attach(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_)
        if (auto* match = ComponentCast<T>(component.get())) return match;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* match = ComponentCast<T>(component.get())) found.push_back(match);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_->children())
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (T* own : GetComponents<T>())
        found.push_back(own);
    for (Transform* child : transform_->children())
        for (T* nested : child->gameObject()->GetComponentsInChildren<T>(includeInactive))
            found.push_back(nested);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

template <class C>
void MethodTable::Method(std::string name, void (C::*method)()) {
    methods_[std::move(name)] = [method](Behaviour& self, const std::any*) {
        (static_cast<C&>(self).*method)();
    };
}

template <class C, class A>
void MethodTable::Method(std::string name, void (C::*method)(A)) {
    using Value = std::decay_t<A>;
    std::string label = name;
    methods_[std::move(name)] = [method, label](Behaviour& self, const std::any* argument) {
        if (!argument) {
            (static_cast<C&>(self).*method)(Value{});
            return;
        }
        if (const Value* value = std::any_cast<Value>(argument)) {
            (static_cast<C&>(self).*method)(*value);
        } else {
            Log::Warning("Message " + label + ": argument of the wrong type, call skipped");
        }
    };
}

template <class C>
void MethodTable::Coroutine(std::string name, Routine (C::*method)()) {
    coroutines_[std::move(name)] = [method](Behaviour& self, const std::any*) {
        return (static_cast<C&>(self).*method)();
    };
}

template <class C, class A>
void MethodTable::Coroutine(std::string name, Routine (C::*method)(A)) {
    using Value = std::decay_t<A>;
    coroutines_[std::move(name)] = [method](Behaviour& self, const std::any* argument) {
        const Value* value = argument ? std::any_cast<Value>(argument) : nullptr;
        if (!value) {
            Log::Warning("StartCoroutine: argument missing or of the wrong type, started with a default");
            return (static_cast<C&>(self).*method)(Value{});
        }
        return (static_cast<C&>(self).*method)(*value);
    };
}

}  // namespace fern::platform
