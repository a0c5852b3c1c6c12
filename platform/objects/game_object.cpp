/*
 * Implements the parts of a game object that touch shared state: the cached active state, tags,
 * attaching components, messages and lookups. Switching an object changes its own flag, advances
 * an epoch shared by all objects and then tells the engine, and activeInHierarchy walks the
 * parents again only when its remembered epoch is behind. Lookups read the engine's lists and find
 * nothing when no engine is current.
 */
#include "platform/objects/game_object.h"

#include "platform/objects/engine.h"

namespace fern::platform {

namespace {

// Starts above the epoch a new object remembers nothing for.
std::uint64_t hierarchyEpoch = 1;

}  // namespace

GameObject* GameObject::Create(std::string name, std::unique_ptr<Transform> transform) {
    return Engine::Require().CreateObject(std::move(name), std::move(transform));
}

// Most objects hold a transform and a component or two: room for them from the start.
GameObject::GameObject(std::string name) : Object(ObjectKind::GameObject), name_(std::move(name)) {
    components_.reserve(kUsualComponents);
}

// Copies no components and no transform, and the template and kept flags start at their defaults
// whatever the original holds.
GameObject::GameObject(const GameObject& original, CopyTag)
    : Object(original),
      name_(original.name_),
      tag_(original.tag_),
      layer_(original.layer_),
      activeSelf_(original.activeSelf_) {
    components_.reserve(kUsualComponents);
}

// A vector's own destructor promises no order for its elements, so the loop fixes one.
GameObject::~GameObject() {
    // Components go in reverse add order; the transform (first) goes last.
    while (!components_.empty())
        components_.pop_back();
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    // The engine is called with the new tag already in place, so the old one is passed along, as
    // the object no longer holds it.
    std::string old = std::exchange(tag_, std::move(tag));
    if (Engine* engine = Engine::Current()) engine->OnTagChanged(*this, old);
}

void GameObject::HierarchyChanged() {
    // One increment outdates every cached answer without visiting an object: one remembered at
    // epoch 5 no longer matches 6 and is worked out again when next asked for.
    ++hierarchyEpoch;
}

bool GameObject::activeInHierarchy() const {
    if (activeEpoch_ == hierarchyEpoch) return activeRemembered_;
    bool active = true;
    // Starts at the object's own transform, so its own flag counts too, and stops at the first
    // inactive object.
    for (const Transform* t = transform_; t && active; t = t->parent())
        active = t->gameObject()->activeSelf_;
    activeRemembered_ = active;
    activeEpoch_ = hierarchyEpoch;
    return active;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag changes. Under an inactive parent this is false, and switching
    // the object on still leaves it inactive in the hierarchy.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    // The query above left the old answer cached under the current epoch; without this step the
    // next query would return it.
    HierarchyChanged();
    if (Engine* engine = Engine::Current()) engine->OnActiveChanged(*this, was);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->orderSeq_ = nextComponentSeq_++;
    components_.push_back(std::move(component));
    // Owner, sequence number and list entry are set before this hook, so it can already reach the
    // object and its other components. If it adds more and the vector grows, raw stays valid,
    // since only the owning pointers move.
    raw->OnAttached();
    if (Engine* engine = Engine::Current()) engine->OnComponentAttached(*raw);
    return raw;
}

void GameObject::Dispatch(std::string_view method, const std::any* value) {
    // Receivers added while the message runs wait for the next one.
    const std::size_t count = components_.size();
    // Goes by index because a handler may grow the vector and move its storage. With three
    // components, one added by a handler is not called in this pass, and the second test ends the
    // loop if handlers shrink the list below the count.
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
        if (!behaviour || behaviour->IsDestroyPending()) continue;
        behaviour->CallMethod(method, value);
    }
}

void GameObject::SendMessage(std::string_view method) {
    Dispatch(method, nullptr);
}

void GameObject::SendMessage(std::string_view method, std::any value) {
    Dispatch(method, &value);
}

bool GameObject::Findable(const GameObject& object) {
    // The two flags come first, which spares objects that fail them a possible walk up the
    // parents.
    return !object.isTemplate_ && !object.removed_ && object.activeInHierarchy();
}

GameObject* GameObject::Find(std::string_view name) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    // With duplicate names the first findable object in the engine's list wins.
    for (const auto& object : engine->objects())
        if (object->name_ == name && Findable(*object)) return object.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    if (const std::vector<GameObject*>* tagged = engine->TaggedWith(tag)) {
        for (GameObject* object : *tagged)
            if (Findable(*object)) return object;
        // A list from TaggedWith is the full answer, even if nothing in it is findable; the scan
        // below runs only when there is no list.
        return nullptr;
    }
    for (const auto& object : engine->objects())
        if (object->tag_ == tag && Findable(*object)) return object.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    Engine* engine = Engine::Current();
    if (!engine) return found;
    if (const std::vector<GameObject*>* tagged = engine->TaggedWith(tag)) {
        for (GameObject* object : *tagged)
            if (Findable(*object)) found.push_back(object);
        return found;
    }
    for (const auto& object : engine->objects())
        if (object->tag_ == tag && Findable(*object)) found.push_back(object.get());
    return found;
}

}  // namespace fern::platform
