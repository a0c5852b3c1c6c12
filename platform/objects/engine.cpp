#include "platform/objects/engine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <string>

#include "platform/base/event.h"
#include "platform/base/guarded.h"
#include "platform/base/log.h"
#include "platform/objects/frame_kits.h"
#include "platform/objects/resources.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/player_prefs.h"
#include "platform/persistence/save_files.h"
#include "platform/time/time.h"

namespace fern::platform {

namespace {

Engine* currentEngine = nullptr;
// Shared by every engine, so a value remembered for one engine's order never matches another's.
std::uint64_t lastOrderGeneration = 0;

constexpr std::ptrdiff_t kNotKnown = PTRDIFF_MIN;
constexpr std::ptrdiff_t kNoPart = PTRDIFF_MIN + 1;

// How far ahead the bulk passes over objects ask for memory: an object's own lines first, then (once those
// have arrived) what it points to.
constexpr std::size_t kFetchFar = 16;
constexpr std::size_t kFetchNear = 8;
constexpr std::size_t kFetchNearest = 4;

[[gnu::always_inline]] inline void FetchLines(const void* at, std::size_t lines) {
    const auto* bytes = static_cast<const char*>(at);
    for (std::size_t i = 0; i < lines; ++i)
        __builtin_prefetch(bytes + i * 64);
}

bool Usable(const Component& component) {
    const GameObject* owner = component.gameObject();
    return !component.IsDestroyPending() && owner && !owner->IsDestroyPending();
}

}  // namespace

Engine::Engine() : previous_(currentEngine) {
    currentEngine = this;
    TimeControl::Reset();
}

Engine::~Engine() {
    routines_.Clear();
    // Children before parents, so no transform outlives the objects above it.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        if (Transform* t = (*it)->transform()) {
            t->children_.clear();
            t->parent_ = nullptr;
            GameObject::HierarchyChanged();
        }
    }
    objects_.clear();
    currentEngine = previous_;
}

Engine* Engine::Current() {
    return currentEngine;
}

Engine& Engine::Require() {
    if (!currentEngine) {
        Log::Error("No engine is running");
        std::terminate();
    }
    return *currentEngine;
}

void Engine::Step(float frameTime) {
    TimeControl::BeginFrame(frameTime);
    ++pass_;
    PerformSceneLoad();
    ++pass_;
    RunStarts();
    ++pass_;
    RunFixedSteps();
    ++pass_;
    FrameKits::Run(KitPhase::Services);
    FrameKits::Run(KitPhase::PointerInput);
    ++pass_;
    RunPass(kUpdateBit);
    ++pass_;
    FrameKits::Run(KitPhase::Tweens);
    FrameKits::Run(KitPhase::Skeletons);
    FrameKits::Run(KitPhase::Audio);
    ++pass_;
    routines_.RunInvokes();
    routines_.RunRoutines(false, pass_);
    ++pass_;
    RunPass(kLateUpdateBit);
    ++pass_;
    routines_.RunRoutines(true, pass_);
    ++pass_;
    RunDestroys();
}

// ---- objects -------------------------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, std::unique_ptr<Transform> transform) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->creationIndex_ = nextCreation_++;
    raw->isTemplate_ = templateDepth_ > 0;
    objects_.push_back(std::move(object));
    if (!transform) transform = std::make_unique<Transform>();
    Transform* t = transform.get();
    Component& base = *t;
    base.cloner_ = [](const Component& original) -> std::unique_ptr<Component> {
        return static_cast<const Transform&>(original).CloneTransform();
    };
    raw->transform_ = t;
    raw->Attach(std::move(transform));
    if (!raw->isTemplate_) AddRoot(*raw);
    orderRebuild_ = orderDirty_ = true;
    return raw;
}

std::size_t Engine::objectCount() const {
    return static_cast<std::size_t>(std::count_if(
        objects_.begin(), objects_.end(), [](const auto& o) { return !o->isTemplate_ && !o->removed_; }));
}

void Engine::BeginBatch() {
    ++batchDepth_;
}

void Engine::EndBatch() {
    if (--batchDepth_ > 0) return;
    std::vector<GameObject*> wake;
    wake.swap(pendingWake_);
    for (GameObject* root : wake) {
        if (!Object::IsAlive(root->id())) continue;
        root->wakeQueued_ = false;
        Wake(*root);
    }
}

void Engine::ReserveIds(const GameObject& original, CloneMap& map) const {
    map.Reserve(original.id());
    for (const auto& component : original.components_)
        map.Reserve(component->id());
    for (const Transform* child : original.transform_->children())
        ReserveIds(*child->gameObject(), map);
}

GameObject* Engine::CloneTree(const GameObject& original, CloneMap& map) {
    // Copies take the ids reserved in the map, so handles into the template land on them.
    auto object = std::unique_ptr<GameObject>(new GameObject(original, GameObject::CopyTag{}));
    GameObject* raw = object.get();
    raw->creationIndex_ = nextCreation_++;
    raw->isTemplate_ = templateDepth_ > 0;
    objects_.push_back(std::move(object));
    for (const auto& component : original.components_) {
        if (!component->cloner_) continue;
        std::unique_ptr<Component> copy = component->cloner_(*component);
        if (!copy) continue;
        copy->cloner_ = component->cloner_;
        copy->methods_ = component->methods_;
        copy->properties_ = component->properties_;
        copy->messageBits_ = component->messageBits_;
        if (component.get() == original.transform_) raw->transform_ = static_cast<Transform*>(copy.get());
        raw->components_.push_back(std::move(copy));
        raw->components_.back()->gameObject_ = raw;
        raw->components_.back()->OnAttached();
    }
    for (const Transform* child : original.transform_->children()) {
        GameObject* childCopy = CloneTree(*child->gameObject(), map);
        childCopy->transform_->parent_ = raw->transform_;
        GameObject::HierarchyChanged();
        raw->transform_->children_.push_back(childCopy->transform_);
    }
    return raw;
}

GameObject* Engine::Instantiate(const GameObject& original, std::optional<Vector3> position,
                                std::optional<Quaternion> rotation, Transform* parent) {
    CloneMap map;
    ReserveIds(original, map);
    GameObject* copy = nullptr;
    BeginBatch();
    {
        ActiveClone active(map);
        copy = CloneTree(original, map);
    }
    if (!copy->isTemplate_) AddRoot(*copy);
    orderDirty_ = true;
    if (!copy->isTemplate_) appendedRoots_.push_back(copy);
    if (parent) copy->transform_->SetParent(parent, false);
    if (position) copy->transform_->SetPosition(*position);
    if (rotation) copy->transform_->SetRotation(*rotation);
    if (!copy->isTemplate_) QueueWake(*copy);
    EndBatch();
    return copy;
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform_->root();
    root->gameObject()->kept_ = true;
}

void Engine::Destroy(Object* object, float delay) {
    if (!object) return;
    auto* component =
        object->objectKind() == Object::ObjectKind::Component ? static_cast<Component*>(object) : nullptr;
    const GameObject* owner = component ? component->gameObject() : AsGameObject(object);
    if (owner && owner->isTemplate_) {
        Log::Warning("Destroy: '" + owner->name() + "' is a prefab template; destroy its copies instead");
        return;
    }
    if (component && owner && component == owner->transform_) {
        Log::Warning("A transform cannot be destroyed on its own; destroy its game object");
        return;
    }
    if (delay > 0.0f) {
        destroys_.push_back({object->id(), Time::timeExact() + static_cast<double>(delay), false});
        return;
    }
    if (object->IsDestroyPending()) return;
    MarkForDestroy(*object);
    destroys_.push_back({object->id(), Time::timeExact(), true});
}

GameObject* Engine::AsGameObject(Object* object) {
    return object && object->objectKind() == Object::ObjectKind::GameObject ? static_cast<GameObject*>(object)
                                                                            : nullptr;
}

void Engine::MarkForDestroy(Object& object) {
    GameObject* go = AsGameObject(&object);
    if (!go) {
        object.MarkDestroyPending();
        return;
    }
    MarkOne(*go);
    for (Transform* child : go->transform_->children())
        MarkForDestroy(*child->gameObject());
}

void Engine::MarkOne(GameObject& object) {
    if (!object.IsDestroyPending() && !object.removed_) ++markedObjects_;
    object.MarkDestroyPending();
    for (auto& component : object.components_)
        component->MarkDestroyPending();
}

void Engine::RunDestroys() {
    // A destroy asked for by an OnDisable or OnDestroy of this pass happens in it too; the bound stops a
    // teardown that keeps asking for more.
    constexpr int kMaxRounds = 100;
    const double now = Time::timeExact();
    for (int round = 0; round < kMaxRounds; ++round) {
        // Buffers kept from frame to frame, so a delayed destroy waiting its time costs no allocation.
        std::vector<DestroyEntry>& due = destroysDue_;
        std::vector<DestroyEntry>& later = destroysLater_;
        due.clear();
        later.clear();
        for (const DestroyEntry& entry : destroys_)
            (entry.due <= now ? due : later).push_back(entry);
        destroys_.swap(later);
        if (due.empty()) {
            if (round > 0) DestroyStrays();
            ReleaseRemoved();
            return;
        }
        for (std::size_t i = 0; i < due.size(); ++i) {
            FetchAhead(due, i);
            const DestroyEntry& entry = due[i];
            Object* object = Object::Resolve(entry.id);
            if (!object) continue;
            if (!entry.marked && object->IsDestroyPending()) continue;
            if (GameObject* go = AsGameObject(object)) {
                // A delayed destroy marks the hierarchy as it collects it.
                DestroyNow(*go, !entry.marked);
                continue;
            }
            if (!entry.marked) MarkForDestroy(*object);
            if (object->objectKind() == Object::ObjectKind::Component)
                DestroyComponentNow(*static_cast<Component*>(object));
        }
    }
    ReleaseRemoved();
    Log::Warning("Destroy: teardown kept asking for more destroys; the rest happen next frame");
}

// An object marked with its parent and then moved out from under it before the frame ended goes too:
// it has had its last message.
void Engine::DestroyStrays() {
    // Every marked object already went with a hierarchy: nothing to look for.
    if (markedObjects_ == 0) return;
    std::vector<ObjectId> strays;
    for (const auto& object : objects_)
        if (object->IsDestroyPending() && !object->isTemplate_ && !object->removed_)
            strays.push_back(object->id());
    for (ObjectId id : strays)
        if (auto* go = static_cast<GameObject*>(Object::Resolve(id))) DestroyNow(*go, false);
}

void Engine::CollectDoomed(GameObject& root, bool mark, std::vector<GameObject*>& out) {
    out.push_back(&root);
    root.doomed_ = true;
    if (mark) MarkOne(root);
    const std::vector<Transform*>& children = root.transform_->children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i + kFetchFar < children.size()) FetchLines(children[i + kFetchFar], 2);
        if (i + kFetchNear < children.size()) FetchAhead(children[i + kFetchNear]->gameObject());
        CollectDoomed(*children[i]->gameObject(), mark, out);
    }
}

void Engine::FetchAhead(const GameObject* object) {
    FetchLines(object, (sizeof(GameObject) + 63) / 64);
    for (const auto& component : object->components_)
        FetchLines(component.get(), 2);
}

void Engine::FetchAhead(const std::vector<DestroyEntry>& entries, std::size_t at) {
    if (at + kFetchFar < entries.size())
        if (const Object* far = Object::Resolve(entries[at + kFetchFar].id)) FetchLines(far, 2);
    if (at + kFetchNear < entries.size())
        if (GameObject* near = AsGameObject(Object::Resolve(entries[at + kFetchNear].id))) FetchAhead(near);
}

void Engine::FetchAhead(const std::vector<GameObject*>& objects, std::size_t at) {
    if (at + kFetchFar < objects.size()) FetchLines(objects[at + kFetchFar], (sizeof(GameObject) + 63) / 64);
    if (at + kFetchNear < objects.size()) FetchAhead(objects[at + kFetchNear]);
}

// A per-frame pass reads each behaviour, then its object, then (in most updates) its transform: each asked
// for once the one before it has arrived, so a long list does not wait on memory one pointer at a time.
void Engine::FetchAhead(const std::vector<Behaviour*>& behaviours, std::size_t at) {
    if (at + kFetchFar < behaviours.size()) FetchLines(behaviours[at + kFetchFar], 3);
    if (at + kFetchNear < behaviours.size()) FetchLines(behaviours[at + kFetchNear]->gameObject(), 1);
    if (at + kFetchNearest < behaviours.size())
        if (const GameObject* owner = behaviours[at + kFetchNearest]->gameObject())
            FetchLines(owner->transform(), 2);
}

void Engine::ReportLeftHandlers(const Object& object) {
#ifndef NDEBUG
    if (const int left = EventBase::CountHandlersOf(object.id()); left > 0) {
        const auto* component = dynamic_cast<const Component*>(&object);
        const std::string owner =
            component && component->gameObject() ? component->gameObject()->name() : "?";
        Log::Warning("Destroyed component on '" + owner + "' left " + std::to_string(left) +
                     " event handler(s) subscribed");
    }
#else
    (void)object;
#endif
}

void Engine::DestroyNow(GameObject& object, bool mark) {
    // The teardown messages may move objects into the dying hierarchy or out of it. What hangs under it once
    // they are done goes with it (after its own messages), and so does what they took out.
    if (object.removed_) return;
    // The list's buffer is kept for the next teardown (taken, so a teardown inside one would get its own).
    std::vector<GameObject*> doomed;
    doomed.swap(teardownScratch_);
    doomed.clear();
    CollectDoomed(object, mark, doomed);
    for (std::size_t sent = 0; sent < doomed.size();) {
        const std::uint64_t parentChanges = parentChanges_;
        SendTeardown(doomed, sent);
        sent = doomed.size();
        // Only a change of parent during the messages can have hung something new under the dying objects.
        if (parentChanges_ == parentChanges) break;
        for (std::size_t i = 0; i < doomed.size(); ++i) {
            for (Transform* child : doomed[i]->transform_->children()) {
                GameObject* go = child->gameObject();
                if (go->doomed_) continue;
                go->doomed_ = true;
                MarkForDestroy(*go);
                doomed.push_back(go);
            }
        }
    }
    // Every child of a doomed object is doomed too now, so only what hangs under a surviving parent is
    // taken out of a child list; the others' lists go with their owners. Handles to all of them end here;
    // the memory goes in one pass at the end of the teardown (ReleaseRemoved).
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        FetchAhead(doomed, i);
        GameObject* go = doomed[i];
        Transform* parent = go->transform_->parent_;
        if (parent && !parent->gameObject()->doomed_ && parent->NoteLeaver()) leftParents_.push_back(parent);
        RemoveRoot(*go);
        if (go->IsDestroyPending() && markedObjects_ > 0) --markedObjects_;
        go->transform_->parent_ = nullptr;
        GameObject::HierarchyChanged();
        go->transform_->children_.clear();
        go->transform_->leavers_ = 0;
        go->removed_ = true;
        go->Retire();
        for (const auto& component : go->components_)
            component->Retire();
    }
    removedCount_ += doomed.size();
    orderDirty_ = true;
    doomed.clear();
    teardownScratch_.swap(doomed);
}

void Engine::ReleaseRemoved() {
    if (removedCount_ == 0) return;
    // Surviving parents drop the children that left them before those children's memory goes (a parent torn
    // down since has no leavers left).
    for (Transform* parent : leftParents_)
        if (parent->leavers_ > 0) parent->DropLeavers();
    leftParents_.clear();
    if (orderDirty_ && !orderRebuild_) {
        // A few torn down among many are dropped in place; when they are a large share of the order, the
        // walk of what is left costs less than picking them out.
        if (removedCount_ * 4 <= order_.size()) {
            DropRemovedFromOrder();
        } else {
            orderRebuild_ = true;
        }
    }
    // In creation order, survivors closing up behind.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        if (i + kFetchFar < objects_.size()) FetchLines(objects_[i + kFetchFar].get(), 2);
        if (i + kFetchNear < objects_.size()) FetchAhead(objects_[i + kFetchNear].get());
        if (objects_[i]->removed_) {
            objects_[i].reset();
        } else {
            if (kept != i) objects_[kept] = std::move(objects_[i]);
            ++kept;
        }
    }
    objects_.resize(kept);
    removedCount_ = 0;
}

void Engine::AddRoot(GameObject& object) {
    object.rootSlot_ = roots_.size();
    roots_.push_back(&object);
}

// Leaves a hole, so removing many roots stays linear; holes are closed when the scene order is rebuilt.
void Engine::RemoveRoot(GameObject& object) {
    if (object.rootSlot_ >= roots_.size() || roots_[object.rootSlot_] != &object) return;
    roots_[object.rootSlot_] = nullptr;
    object.rootSlot_ = static_cast<std::size_t>(-1);
    ++rootHoles_;
}

void Engine::CloseRootHoles() {
    if (rootHoles_ == 0) return;
    std::erase(roots_, nullptr);
    for (std::size_t i = 0; i < roots_.size(); ++i)
        roots_[i]->rootSlot_ = i;
    rootHoles_ = 0;
}

void Engine::QueueWake(GameObject& root) {
    if (root.wakeQueued_) return;
    root.wakeQueued_ = true;
    pendingWake_.push_back(&root);
}

// OnDisable to all, then OnDestroy to all. By index: a message may add components to its own object.
void Engine::SendTeardown(const std::vector<GameObject*>& objects, std::size_t from) {
    for (std::size_t at = from; at < objects.size(); ++at) {
        FetchAhead(objects, at);
        GameObject* go = objects[at];
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            auto* behaviour = ComponentCast<Behaviour>(go->components_[i].get());
            if (behaviour && behaviour->enableSent_) {
                behaviour->enableSent_ = false;
                Guarded("OnDisable", [&] { behaviour->OnDisable(); });
            }
        }
    }
    for (std::size_t at = from; at < objects.size(); ++at) {
        FetchAhead(objects, at);
        GameObject* go = objects[at];
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& component = *go->components_[i];
            auto* behaviour = ComponentCast<Behaviour>(&component);
            if (behaviour && behaviour->awoken_) Guarded("OnDestroy", [&] { behaviour->OnDestroy(); });
            if (behaviour) routines_.Forget(*behaviour);
            ReportLeftHandlers(component);
        }
    }
}

void Engine::DestroyComponentNow(Component& component) {
    GameObject* owner = component.gameObject();
    if (!owner) return;
    if (auto* behaviour = ComponentCast<Behaviour>(&component)) {
        if (behaviour->enableSent_) {
            behaviour->enableSent_ = false;
            Guarded("OnDisable", [&] { behaviour->OnDisable(); });
        }
        if (behaviour->awoken_) Guarded("OnDestroy", [&] { behaviour->OnDestroy(); });
        routines_.Forget(*behaviour);
    }
    ReportLeftHandlers(component);
    auto& list = owner->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }),
               list.end());
    orderRebuild_ = orderDirty_ = true;
}

// ---- waking and activation -----------------------------------------------------------------------------

void Engine::OnComponentAttached(Component& component) {
    orderRebuild_ = orderDirty_ = true;
    GameObject* owner = component.gameObject();
    if (owner->isTemplate_) return;
    if (batchDepth_ > 0) {
        // Objects made during a scene build or instantiate wake together when it ends.
        QueueWake(*owner->transform_->root()->gameObject());
        return;
    }
    if (owner->activeInHierarchy()) WakeComponent(component);
}

void Engine::WakeComponent(Component& component) {
    auto* behaviour = ComponentCast<Behaviour>(&component);
    if (!behaviour || !Usable(component)) return;
    GameObject* owner = component.gameObject();
    if (!behaviour->awoken_) {
        behaviour->awoken_ = true;
        Guarded("Awake", [&] { behaviour->Awake(); });
    }
    if (behaviour->enabled_ && !behaviour->enableSent_ && owner->activeInHierarchy() && Usable(component)) {
        behaviour->enableSent_ = true;
        Guarded("OnEnable", [&] { behaviour->OnEnable(); });
        QueueStart(*behaviour);
    }
}

void Engine::Wake(GameObject& root) {
    if (root.isTemplate_ || !root.activeInHierarchy() || root.IsDestroyPending()) return;
    // Components added during a wake are woken by Attach itself, so walk by index.
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        if (!root.activeInHierarchy()) return;
        WakeComponent(*root.components_[i]);
    }
    const std::vector<Transform*> children = root.transform_->children();
    for (Transform* child : children)
        if (Object::IsAlive(child->gameObject()->id())) Wake(*child->gameObject());
}

void Engine::Deactivate(GameObject& root) {
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        auto* behaviour = ComponentCast<Behaviour>(root.components_[i].get());
        if (!behaviour) continue;
        routines_.Stop(*behaviour, std::nullopt);
        if (behaviour->enableSent_) {
            behaviour->enableSent_ = false;
            Guarded("OnDisable", [&] { behaviour->OnDisable(); });
        }
    }
    const std::vector<Transform*> children = root.transform_->children();
    for (Transform* child : children)
        if (child->gameObject()->activeSelf_) Deactivate(*child->gameObject());
}

void Engine::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    orderRebuild_ = orderDirty_ = true;
    if (object.isTemplate_) return;
    const bool now = object.activeInHierarchy();
    if (now == wasActiveInHierarchy) return;
    if (now) {
        if (batchDepth_ > 0) {
            QueueWake(object);
        } else {
            Wake(object);
        }
    } else {
        Deactivate(object);
    }
}

void Engine::OnParentChanged(GameObject& object, bool wasRoot, bool wasActiveInHierarchy) {
    ++parentChanges_;
    const bool isRoot = object.transform_->parent() == nullptr;
    if (!object.isTemplate_ && wasRoot != isRoot) {
        if (isRoot) {
            AddRoot(object);
        } else {
            RemoveRoot(object);
        }
    }
    OnActiveChanged(object, wasActiveInHierarchy);
    orderRebuild_ = orderDirty_ = true;
}

void Engine::OnBehaviourEnabledChanged(Behaviour& behaviour) {
    startsDirty_ = true;
    GameObject* owner = behaviour.gameObject();
    if (!owner || owner->isTemplate_ || !behaviour.awoken_) return;
    if (behaviour.enabled_ && !behaviour.enableSent_ && owner->activeInHierarchy() && Usable(behaviour)) {
        behaviour.enableSent_ = true;
        Guarded("OnEnable", [&] { behaviour.OnEnable(); });
        QueueStart(behaviour);
    } else if (!behaviour.enabled_ && behaviour.enableSent_) {
        behaviour.enableSent_ = false;
        Guarded("OnDisable", [&] { behaviour.OnDisable(); });
    }
}

void Engine::QueueStart(Behaviour& behaviour) {
    startsDirty_ = true;
    if (behaviour.started_ || behaviour.startQueued_) return;
    behaviour.startQueued_ = true;
    pendingStarts_.emplace_back(&behaviour);
}

void Engine::RunStarts() {
    if (pendingStarts_.empty()) return;
    // Nothing queued, enabled, switched on or moved since the last pass: those left waiting still wait.
    const std::uint64_t generation = orderGeneration();
    if (!startsDirty_ && generation != 0 && generation == startsGeneration_) return;
    startsDirty_ = false;
    std::vector<Ref<Behaviour>>& queued = startBatch_;
    std::vector<Ref<Behaviour>>& waiting = startWaiting_;
    queued.clear();
    waiting.clear();
    queued.swap(pendingStarts_);
    for (const Ref<Behaviour>& ref : queued) {
        Behaviour* behaviour = ref.get();
        if (!behaviour || !Usable(*behaviour)) continue;
        if (!behaviour->isActiveAndEnabled()) {
            waiting.push_back(ref);
            continue;
        }
        behaviour->started_ = true;
        behaviour->startQueued_ = false;
        Guarded("Start", [&] { behaviour->Start(); });
    }
    // Those that could not start yet keep their place ahead of any queued during this pass.
    waiting.insert(waiting.end(), pendingStarts_.begin(), pendingStarts_.end());
    pendingStarts_.swap(waiting);
    queued.clear();
    startsGeneration_ = orderGeneration();
}

// ---- passes --------------------------------------------------------------------------------------------

const std::vector<Component*>& Engine::SceneOrder() {
    if (!orderDirty_) return order_;
    // Torn-down objects still waiting to be freed: their holes are simplest found by walking again.
    if (orderRebuild_ || removedCount_ > 0) {
        order_.clear();
        orderClasses_.clear();
        updateOrder_.clear();
        lateUpdateOrder_.clear();
        fixedUpdateOrder_.clear();
        CloseRootHoles();
        for (GameObject* root : roots_)
            if (!root->isTemplate_) AppendToOrder(*root);
    } else {
        const std::size_t from = order_.size();
        for (GameObject* root : appendedRoots_)
            AppendToOrder(*root);
        for (const auto& cache : typeCaches_) {
            if (cache->generation != orderGeneration_) continue;
            AppendToTypeCache(*cache, from);
            cache->generation = lastOrderGeneration + 1;
        }
    }
    appendedRoots_.clear();
    orderRebuild_ = false;
    orderDirty_ = false;
    orderGeneration_ = ++lastOrderGeneration;
    return order_;
}

void Engine::AppendToOrder(GameObject& root) {
    std::vector<GameObject*>& stack = orderStack_;
    stack.push_back(&root);
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Only reached through active parents.
        if (!go->activeSelf_) continue;
        for (auto& component : go->components_) {
            order_.push_back(component.get());
            orderClasses_.push_back(ClassNumber(typeid(*component)));
            const std::uint8_t bits = component->messageBits_;
            if (!bits) continue;
            auto* behaviour = static_cast<Behaviour*>(component.get());
            if (bits & kUpdateBit) updateOrder_.push_back(behaviour);
            if (bits & kLateUpdateBit) lateUpdateOrder_.push_back(behaviour);
            if (bits & kFixedUpdateBit) fixedUpdateOrder_.push_back(behaviour);
        }
        const auto& children = go->transform_->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
}

void Engine::DropRemovedFromOrder() {
    const auto gone = [](const Component* component) { return component->gameObject()->removed_; };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (gone(order_[i])) continue;
        order_[kept] = order_[i];
        orderClasses_[kept] = orderClasses_[i];
        ++kept;
    }
    order_.resize(kept);
    orderClasses_.resize(kept);
    std::erase_if(updateOrder_, gone);
    std::erase_if(lateUpdateOrder_, gone);
    std::erase_if(fixedUpdateOrder_, gone);
    std::erase_if(appendedRoots_, [](const GameObject* root) { return root->removed_; });
    CloseRootHoles();
    const bool mended = appendedRoots_.empty();
    const std::uint64_t generation = mended ? lastOrderGeneration + 1 : orderGeneration_;
    for (const auto& cache : typeCaches_) {
        if (cache->generation != orderGeneration_) continue;
        kept = 0;
        for (std::size_t i = 0; i < cache->components.size(); ++i) {
            if (gone(cache->components[i])) continue;
            cache->components[kept] = cache->components[i];
            cache->items[kept] = cache->items[i];
            ++kept;
        }
        cache->components.resize(kept);
        cache->items.resize(kept);
        cache->generation = generation;
    }
    if (!mended) return;
    orderDirty_ = false;
    orderGeneration_ = ++lastOrderGeneration;
}

std::uint32_t Engine::ClassNumber(const std::type_info& type) {
    if (const std::uint32_t* known = classNumbers_.Find(&type)) return *known;
    const auto number = static_cast<std::uint32_t>(classes_.size());
    classes_.push_back(&type);
    classNumbers_.Add(&type, number);
    return number;
}

void Engine::AppendToTypeCache(TypeCache& cache, std::size_t from) {
    cache.offsets.resize(classes_.size(), kNotKnown);
    for (std::size_t i = from; i < order_.size(); ++i) {
        std::ptrdiff_t& offset = cache.offsets[orderClasses_[i]];
        char* const component = reinterpret_cast<char*>(order_[i]);
        if (offset == kNotKnown) {
            void* match = cache.cast(order_[i], classes_[orderClasses_[i]]);
            offset = match ? static_cast<char*>(match) - component : kNoPart;
        }
        if (offset == kNoPart) continue;
        cache.items.push_back(component + offset);
        cache.components.push_back(order_[i]);
    }
}

const std::vector<void*>& Engine::CachedComponents(const void* key,
                                                   void* (*cast)(Component*, const std::type_info*)) {
    SceneOrder();
    TypeCache* cache = nullptr;
    for (const auto& known : typeCaches_)
        if (known->key == key) cache = known.get();
    if (!cache) {
        typeCaches_.push_back(std::make_unique<TypeCache>());
        cache = typeCaches_.back().get();
        cache->key = key;
        cache->cast = cast;
    }
    if (cache->generation != orderGeneration_) {
        cache->items.clear();
        cache->components.clear();
        AppendToTypeCache(*cache, 0);
        cache->generation = orderGeneration_;
    }
    return cache->items;
}

void Engine::RunPass(std::uint8_t bit) {
    SceneOrder();
    messageList_ =
        bit == kUpdateBit ? updateOrder_ : (bit == kLateUpdateBit ? lateUpdateOrder_ : fixedUpdateOrder_);
    const std::size_t count = messageList_.size();
    for (std::size_t at = 0; at < count; ++at) {
        FetchAhead(messageList_, at);
        Behaviour* behaviour = messageList_[at];
        if (!behaviour->started_ || !behaviour->enabled_ || !Usable(*behaviour)) continue;
        // Every object of the list was active when the list was made; only a change of the scene since then,
        // which marks the order dirty, can have switched one off.
        if (orderDirty_ && !behaviour->gameObject()->activeInHierarchy()) continue;
        switch (bit) {
            case kUpdateBit:
                Guarded("Update", [&] { behaviour->Update(); });
                break;
            case kLateUpdateBit:
                Guarded("LateUpdate", [&] { behaviour->LateUpdate(); });
                break;
            default:
                Guarded("FixedUpdate", [&] { behaviour->FixedUpdate(); });
                break;
        }
    }
}

void Engine::RunFixedSteps() {
    const double fixedStep = static_cast<double>(Time::fixedDeltaTime());
    while (fixedTime_ + fixedStep <= Time::timeExact()) {
        fixedTime_ += fixedStep;
        TimeControl::SetFixedStep(true, fixedTime_);
        RunPass(kFixedUpdateBit);
        FrameKits::Run(KitPhase::Physics);
        TimeControl::SetFixedStep(false, 0.0);
    }
}

void Engine::SendApplicationPause(bool paused) {
    passList_ = SceneOrder();
    for (Component* component : passList_) {
        auto* behaviour = ComponentCast<Behaviour>(component);
        if (behaviour && behaviour->isActiveAndEnabled() && Usable(*behaviour))
            Guarded("OnApplicationPause", [&] { behaviour->OnApplicationPause(paused); });
    }
    if (!paused) return;
    PlayerPrefs::Save();
    SaveFiles::Flush();
}

void Engine::SendApplicationQuit() {
    passList_ = SceneOrder();
    for (Component* component : passList_) {
        auto* behaviour = ComponentCast<Behaviour>(component);
        if (behaviour && behaviour->isActiveAndEnabled() && Usable(*behaviour))
            Guarded("OnApplicationQuit", [&] { behaviour->OnApplicationQuit(); });
    }
    PlayerPrefs::Save();
    SaveFiles::Flush();
}

// ---- scenes and prefabs --------------------------------------------------------------------------------

bool Engine::LoadScene(std::string_view name) {
    if (!SceneRegistry::Find(name)) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
        return false;
    }
    pendingScene_ = std::string(name);
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!SceneRegistry::Find(name)) {
        Log::Error("LoadSceneAsync: no scene named '" + std::string(name) + "'");
        operation->isDone = true;
        return operation;
    }
    askedAsync_.scene = std::string(name);
    askedAsync_.operations.push_back(operation);
    return operation;
}

void Engine::PerformSceneLoad() {
    std::string target;
    // Begun loading in the last frame: it completes now.
    AsyncLoad finished = std::exchange(loadingAsync_, AsyncLoad{});
    if (!finished.operations.empty()) target = finished.scene;
    if (!askedAsync_.operations.empty()) {
        loadingAsync_ = std::exchange(askedAsync_, AsyncLoad{});
        for (const auto& operation : loadingAsync_.operations)
            operation->progress = 0.9f;
    }
    if (!pendingScene_.empty()) target = std::exchange(pendingScene_, std::string());
    if (target.empty()) return;
    const SceneRegistry::Builder* builder = SceneRegistry::Find(target);
    if (!builder) return;

    Log::Info("Loading scene " + target);
    DestroyOldScene(target);
    // The preferences' log is folded in here and at pause and quit, never in the middle of play; the save
    // files queued so far, the old scene's last ones too, reach the disk here as well.
    PlayerPrefs::Save();
    SaveFiles::Flush();
    activeScene_ = target;
    BeginBatch();
    Guarded("Scene build", [&] { (*builder)(); });
    EndBatch();
    orderRebuild_ = orderDirty_ = true;
    for (const auto& operation : finished.operations) {
        operation->progress = 1.0f;
        operation->isDone = true;
    }
}

// Objects made by the old scene's OnDisable or OnDestroy belong to it and go with it (a few rounds at most).
void Engine::DestroyOldScene(const std::string& target) {
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds; ++round) {
        // By id: the teardown of one root may take others with it.
        std::vector<ObjectId> oldRoots;
        for (const GameObject* root : roots_)
            if (root && !root->kept_) oldRoots.push_back(root->id());
        if (oldRoots.empty()) {
            ReleaseRemoved();
            return;
        }
        if (round > 0)
            Log::Warning("Loading scene " + target +
                         ": objects made while the old scene was torn down go with it");
        for (ObjectId id : oldRoots) {
            auto* root = static_cast<GameObject*>(Object::Resolve(id));
            if (!root || root->kept_) continue;
            DestroyNow(*root, true);
        }
    }
    ReleaseRemoved();
}

GameObject* Engine::LoadPrefab(std::string_view name) {
    for (auto& [key, object] : templates_)
        if (key == name && Object::IsAlive(object->id())) return object;
    const PrefabRegistry::Builder* builder = PrefabRegistry::Find(name);
    if (!builder) {
        Log::Warning("Resources: no prefab named '" + std::string(name) + "'");
        return nullptr;
    }
    ++templateDepth_;
    GameObject* root = nullptr;
    Guarded("Prefab build", [&] { root = (*builder)(); });
    --templateDepth_;
    if (!root) return nullptr;
    templates_.emplace_back(std::string(name), root);
    return root;
}

// ---- static entry points -------------------------------------------------------------------------------

GameObject* Instantiate(const GameObject* original) {
    if (!original) {
        Log::Warning("Instantiate: the original is missing");
        return nullptr;
    }
    return Engine::Require().Instantiate(*original, std::nullopt, std::nullopt, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    if (!original) {
        Log::Warning("Instantiate: the original is missing");
        return nullptr;
    }
    return Engine::Require().Instantiate(*original, position, rotation, parent);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Log::Warning("Instantiate: the original is missing");
        return nullptr;
    }
    return Engine::Require().Instantiate(*original, std::nullopt, std::nullopt, parent);
}

void Destroy(Object* object, float delay) {
    if (Engine* engine = Engine::Current()) engine->Destroy(object, delay);
}

void DontDestroyOnLoad(GameObject* object) {
    if (Engine* engine = Engine::Current()) engine->DontDestroyOnLoad(object);
}

}  // namespace fern::platform
