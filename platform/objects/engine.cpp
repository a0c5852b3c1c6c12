/*
 * Owns the game objects and runs them frame by frame: Step loads a requested scene, then sends
 * Start, FixedUpdate, Update and LateUpdate with the kits, invokes and routines in between, and
 * handles queued destroys last. A sequence keeps the hierarchy in pre-order and gives each object
 * a label; components of active objects sit in per-message and per-type lists keyed by that label
 * and their number within the object. Changes of parent, activity or components update these lists
 * at once and raise a generation number that caches compare with. Object teardown has two halves:
 * DestroyNow sends the last messages and ends the handles, and ReleaseRemoved frees the memory
 * later, so raw pointers gathered during a pass can still be read.
 */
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

// The engine made last. Each engine remembers the one before it and puts it back when it ends, so
// engines are expected to end in the reverse of the order they began in.
Engine* currentEngine = nullptr;
// Shared by every engine, so a value remembered for one engine's order never matches another's.
std::uint64_t lastOrderGeneration = 0;

// Two markers stored where a byte offset would be: not asked yet, and asked but the class has no
// such part. They lie at the far end of the range because zero is a real offset and must stay
// distinct from both.
constexpr std::ptrdiff_t kNotKnown = PTRDIFF_MIN;
constexpr std::ptrdiff_t kNoPart = PTRDIFF_MIN + 1;

// How far ahead the bulk passes over objects ask for memory: an object's own lines first, then (once those
// have arrived) what it points to.
constexpr std::size_t kFetchFar = 16;
constexpr std::size_t kFetchNear = 8;
constexpr std::size_t kFetchNearest = 4;

// Steps in units of 64 bytes, one cache line each. A prefetch is a hint that does not fault on a
// bad address, so the pointer is not checked first.
[[gnu::always_inline]] inline void FetchLines(const void* at, std::size_t lines) {
    const auto* bytes = static_cast<const char*>(at);
    for (std::size_t i = 0; i < lines; ++i)
        __builtin_prefetch(bytes + i * 64);
}

// Neither the component nor its object is waiting to be destroyed. Says nothing about being active
// or enabled; callers test that themselves.
bool Usable(const Component& component) {
    const GameObject* owner = component.gameObject();
    return !component.IsDestroyPending() && owner && !owner->IsDestroyPending();
}

}  // namespace

// previous_ takes the old current engine before the body replaces it. The callback lets the keyed
// lists follow whenever the sequence hands out new labels.
Engine::Engine()
    : orderGeneration_(++lastOrderGeneration),
      sequence_([this](std::uint64_t low, std::uint64_t high) { OnRelabeled(low, high); }),
      previous_(currentEngine) {
    currentEngine = this;
    TimeControl::Reset();
}

// Sends no OnDisable or OnDestroy. Routines and the sequence let go of the objects first, then the
// links between all transforms are cut, and only then is memory freed, so no parent or child
// pointer leads to a freed transform while the rest go.
Engine::~Engine() {
    routines_.Clear();
    sequence_.Clear();
    // Children before parents, so no transform outlives the objects above it.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        // Slots emptied by ReleaseRemoved stay null until the holes are closed.
        if (!*it) continue;
        if (Transform* t = (*it)->transform()) {
            t->children_.clear();
            t->parent_ = nullptr;
            t->MarkChanged();
            GameObject::HierarchyChanged();
        }
    }
    objects_.clear();
    currentEngine = previous_;
}

Engine* Engine::Current() {
    return currentEngine;
}

// For callers that cannot go on without an engine: ends the program instead of returning null.
// Current is the form to use where having none is acceptable.
Engine& Engine::Require() {
    if (!currentEngine) {
        Log::Error("No engine is running");
        std::terminate();
    }
    return *currentEngine;
}

// The order of the stages is a contract with the behaviours. Loading comes before RunStarts, so
// objects woken by a scene build get Start, and then Update, in that same frame. Destroys come
// last, so an object destroyed during Update keeps its memory for the remaining stages.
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
    // Routines run twice a frame, before LateUpdate with false and after it with true. pass_ rises
    // between stages, so the two runs receive different numbers.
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
    // The raw pointer is taken now because ownership moves to objects_ a few lines down.
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->creationIndex_ = nextCreation_++;
    // True while a prefab builder runs. Templates stay out of the roots, the sequence and the tag
    // lists, and are not woken.
    raw->isTemplate_ = templateDepth_ > 0;
    AddObject(std::move(object));
    if (!transform) transform = std::make_unique<Transform>();
    Transform* t = transform.get();
    Component& base = *t;
    // CloneTree copies a component only through its cloner_, so the transform is given one here.
    // Without it the copying loop would pass over the transform and not set the copy's transform_.
    // The cast holds because this function is stored on a Transform alone.
    base.cloner_ = [](const Component& original) -> std::unique_ptr<Component> {
        return static_cast<const Transform&>(original).CloneTransform();
    };
    raw->transform_ = t;
    // Placed last in the scene order before the transform attaches, so the transform is listed with it.
    if (!raw->isTemplate_) {
        // AddRoot has to come first: LinkSubtree turns away a parentless object without a valid
        // root slot.
        AddRoot(*raw);
        LinkSubtree(*raw);
    }
    raw->Attach(std::move(transform));
    return raw;
}

// Expects the object to hold its new tag already. The old one is passed in because it names the
// list the object must leave.
void Engine::OnTagChanged(GameObject& object, const std::string& oldTag) {
    RemoveTagged(object, oldTag);
    AddTagged(object);
}

// Null means that untagged objects are not indexed at all, which differs from the empty list
// returned for a tag no object has ever had.
const std::vector<GameObject*>* Engine::TaggedWith(std::string_view tag) const {
    if (tag == kUntagged) return nullptr;
    auto found = tagged_.find(tag);
    return found == tagged_.end() ? &noneTagged_ : &found->second;
}

// Keeps each list sorted by creation index. With indexes 3, 7 and 12 listed, retagging object 9
// puts it between 7 and 12. A newly made object has the highest index so far and lands at the end.
void Engine::AddTagged(GameObject& object) {
    if (object.isTemplate_ || object.removed_ || object.tag_ == kUntagged) return;
    std::vector<GameObject*>& list = tagged_[object.tag_];
    const auto at = std::upper_bound(
        list.begin(), list.end(), object.creationIndex_,
        [](std::uint64_t index, const GameObject* other) { return index < other->creationIndex_; });
    list.insert(at, &object);
}

// Finds the place by creation index in the sorted list, then compares the pointer, so removing an
// object that is not listed changes nothing. An emptied list stays in the map.
void Engine::RemoveTagged(GameObject& object, std::string_view tag) {
    if (object.isTemplate_ || tag == kUntagged) return;
    auto found = tagged_.find(tag);
    if (found == tagged_.end()) return;
    std::vector<GameObject*>& list = found->second;
    const auto at = std::lower_bound(
        list.begin(), list.end(), object.creationIndex_,
        [](const GameObject* other, std::uint64_t index) { return other->creationIndex_ < index; });
    if (at != list.end() && *at == &object) list.erase(at);
}

// The slot is the object's index in objects_, which lets ReleaseRemoved free it without a search.
// CloseObjectHoles must renumber it whenever entries move.
void Engine::AddObject(std::unique_ptr<GameObject> object) {
    object->objectSlot_ = objects_.size();
    objects_.push_back(std::move(object));
}

// Counts by walking all slots, leaving out holes, prefab templates and objects torn down but not
// freed yet.
std::size_t Engine::objectCount() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) {
        return o && !o->isTemplate_ && !o->removed_;
    }));
}

// Closes the holes first, so callers meet no null entry. Templates and objects waiting for
// ReleaseRemoved can still be among them.
const std::vector<std::unique_ptr<GameObject>>& Engine::objects() const {
    CloseObjectHoles();
    return objects_;
}

// Shifts the survivors down in their existing order and renumbers their slots. Torn-down objects
// still in the vector are renumbered too, so their later release finds the right entry.
void Engine::CloseObjectHoles() const {
    if (objectHoles_ == 0) return;
    std::erase(objects_, nullptr);
    for (std::size_t i = 0; i < objects_.size(); ++i)
        objects_[i]->objectSlot_ = i;
    objectHoles_ = 0;
}

// Batches nest. While one is open, wakes are put off, so objects being built do not get Awake
// before their siblings, children and placement are complete.
void Engine::BeginBatch() {
    ++batchDepth_;
}

// Only the outermost end wakes anything. The queue is swapped into a local first, because an Awake
// may instantiate and so open and end a batch of its own, which would change pendingWake_ during
// the loop.
void Engine::EndBatch() {
    if (--batchDepth_ > 0) return;
    std::vector<GameObject*> wake;
    wake.swap(pendingWake_);
    for (GameObject* root : wake) {
        // An earlier root's messages may have ended this one; its id then no longer counts as
        // alive.
        if (!Object::IsAlive(root->id())) continue;
        root->wakeQueued_ = false;
        Wake(*root);
    }
}

// Walks the whole tree before CloneTree copies anything, so a handle to a part that is copied
// later already has its new id waiting.
void Engine::ReserveIds(const GameObject& original, CloneMap& map) const {
    map.Reserve(original.id());
    for (const auto& component : original.components_)
        map.Reserve(component->id());
    for (const Transform* child : original.transform_->children())
        ReserveIds(*child->gameObject(), map);
}

// Copies one object, its components and then its children by recursion. Parent and child links are
// written directly instead of through SetParent, so nothing is linked into the scene order or
// woken per object; Instantiate does both once for the finished tree.
GameObject* Engine::CloneTree(const GameObject& original, CloneMap& map) {
    // Copies take the ids reserved in the map, so handles into the template land on them.
    auto object = std::unique_ptr<GameObject>(new GameObject(original, GameObject::CopyTag{}));
    GameObject* raw = object.get();
    raw->creationIndex_ = nextCreation_++;
    raw->isTemplate_ = templateDepth_ > 0;
    AddObject(std::move(object));
    AddTagged(*raw);
    for (const auto& component : original.components_) {
        // A component without a cloner, or whose cloner returns null, is left out of the copy
        // without a message.
        if (!component->cloner_) continue;
        std::unique_ptr<Component> copy = component->cloner_(*component);
        if (!copy) continue;
        // The cloner returns just the component, so what the engine keeps beside it is carried
        // over by hand. Without messageBits_ the copy would be missing from the Update, LateUpdate
        // and FixedUpdate lists.
        copy->cloner_ = component->cloner_;
        copy->methods_ = component->methods_;
        copy->properties_ = component->properties_;
        copy->messageBits_ = component->messageBits_;
        // Numbers are handed out in copying order, so the key of each component rises with its
        // position in the object.
        copy->orderSeq_ = raw->nextComponentSeq_++;
        if (component.get() == original.transform_) raw->transform_ = static_cast<Transform*>(copy.get());
        raw->components_.push_back(std::move(copy));
        // The owner is set before OnAttached, so the hook can reach its game object.
        raw->components_.back()->gameObject_ = raw;
        raw->components_.back()->OnAttached();
    }
    for (const Transform* child : original.transform_->children()) {
        GameObject* childCopy = CloneTree(*child->gameObject(), map);
        // Relies on the component loop above having set transform_ on both the parent copy and the
        // child copy.
        childCopy->transform_->parent_ = raw->transform_;
        childCopy->transform_->MarkChanged();
        GameObject::HierarchyChanged();
        raw->transform_->children_.push_back(childCopy->transform_);
    }
    return raw;
}

// Placement comes before waking, so Awake and OnEnable of the copy see its final parent, position
// and rotation. Inside an outer batch the copy is returned unwoken and wakes when that batch ends.
// While a prefab is being built the copy is itself a template and is not queued.
GameObject* Engine::Instantiate(const GameObject& original, std::optional<Vector3> position,
                                std::optional<Quaternion> rotation, Transform* parent) {
    CloneMap map;
    ReserveIds(original, map);
    GameObject* copy = nullptr;
    BeginBatch();
    {
        // The map is in force only for this block, which covers the copying and nothing after it.
        ActiveClone active(map);
        copy = CloneTree(original, map);
    }
    if (!copy->isTemplate_) {
        // The copy enters the scene as a root even when a parent was given; SetParent then moves
        // it. Position and rotation follow the parent change so that it cannot alter them.
        AddRoot(*copy);
        LinkSubtree(*copy);
    }
    if (parent) copy->transform_->SetParent(parent, false);
    if (position) copy->transform_->SetPosition(*position);
    if (rotation) copy->transform_->SetRotation(*rotation);
    if (!copy->isTemplate_) QueueWake(*copy);
    EndBatch();
    return copy;
}

// Marks the root rather than the object itself, because DestroyOldScene decides by root.
// Everything under that root is kept along with it.
void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform_->root();
    root->gameObject()->kept_ = true;
}

// Nothing is torn down here. Without a delay the target is marked at once, which makes Usable
// false for the rest of the frame, and RunDestroys sends the messages at the end. Null, templates
// and transforms on their own are turned away.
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
    // A delayed target is not marked, so it runs as usual until its time. Asked at time 10 with a
    // delay of 2, the entry falls due at the first RunDestroys whose time is at least 12.
    if (delay > 0.0f) {
        destroys_.push_back({object->id(), Time::timeExact() + static_cast<double>(delay), false});
        return;
    }
    // Already marked, so it is on its way out and a second entry would add nothing.
    if (object->IsDestroyPending()) return;
    MarkForDestroy(*object);
    destroys_.push_back({object->id(), Time::timeExact(), true});
}

// Null for null and for anything that is not a game object. Goes by the stored kind, so no runtime
// cast is needed.
GameObject* Engine::AsGameObject(Object* object) {
    return object && object->objectKind() == Object::ObjectKind::GameObject ? static_cast<GameObject*>(object)
                                                                            : nullptr;
}

// Marks without sending any message. A game object takes its whole hierarchy with it, so no child
// gets a further Update this frame; a component is marked alone, and its routines are told.
void Engine::MarkForDestroy(Object& object) {
    GameObject* go = AsGameObject(&object);
    if (!go) {
        object.MarkDestroyPending();
        if (object.objectKind() == Object::ObjectKind::Component)
            if (auto* behaviour = ComponentCast<Behaviour>(static_cast<Component*>(&object)))
                routines_.NoteDoomed(*behaviour);
        return;
    }
    MarkOne(*go);
    for (Transform* child : go->transform_->children())
        MarkForDestroy(*child->gameObject());
}

// The count goes up only on the first mark of an object, and DestroyNow takes it down once per
// marked object. Keeping the two paired matters because DestroyStrays skips its scan when the
// count is zero.
void Engine::MarkOne(GameObject& object) {
    if (!object.IsDestroyPending() && !object.removed_) ++markedObjects_;
    object.MarkDestroyPending();
    for (auto& component : object.components_) {
        component->MarkDestroyPending();
        // Only what has routines is looked up.
        if (routines_.hasRoutines())
            if (auto* behaviour = ComponentCast<Behaviour>(component.get())) routines_.NoteDoomed(*behaviour);
    }
}

// Works in rounds: each splits destroys_ into entries that are due and entries that wait, puts the
// waiting ones back, and tears down the due ones. Requests made by the teardown messages land in
// destroys_ and are picked up by the next round.
void Engine::RunDestroys() {
    // A destroy asked for by an OnDisable or OnDestroy of this pass happens in it too; the bound stops a
    // teardown that keeps asking for more.
    constexpr int kMaxRounds = 100;
    // Read once, so a delayed destroy requested during teardown falls after it and waits for a
    // later frame instead of adding rounds.
    const double now = Time::timeExact();
    for (int round = 0; round < kMaxRounds; ++round) {
        // Buffers kept from frame to frame, so a delayed destroy waiting its time costs no allocation.
        std::vector<DestroyEntry>& due = destroysDue_;
        std::vector<DestroyEntry>& later = destroysLater_;
        due.clear();
        later.clear();
        for (const DestroyEntry& entry : destroys_)
            (entry.due <= now ? due : later).push_back(entry);
        // After the swap destroys_ holds just the waiting entries and can grow during the loop
        // below, while the due list stays unchanged.
        destroys_.swap(later);
        if (due.empty()) {
            // In round 0 nothing has been torn down by this call, so the search for strays is left
            // out. Destroys requested by the strays' own messages stay queued for the next frame.
            if (round > 0) DestroyStrays();
            ReleaseRemoved();
            return;
        }
        for (std::size_t i = 0; i < due.size(); ++i) {
            FetchAhead(due, i);
            const DestroyEntry& entry = due[i];
            Object* object = Object::Resolve(entry.id);
            // The target may have gone with its parent earlier in this round.
            if (!object) continue;
            // A delayed entry gives way when its target was marked in the meantime: whatever
            // marked the target also takes it down.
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
    // Ids rather than pointers, because tearing down one stray may take another with it; that
    // one's id then resolves to null and is skipped.
    std::vector<ObjectId> strays;
    for (const auto& object : objects_)
        if (object && object->IsDestroyPending() && !object->isTemplate_ && !object->removed_)
            strays.push_back(object->id());
    for (ObjectId id : strays)
        if (auto* go = static_cast<GameObject*>(Object::Resolve(id))) DestroyNow(*go, false);
}

// Gathers the hierarchy in pre-order, parents before children. doomed_ records membership, so
// DestroyNow can tell a newly hung child or a surviving parent by reading a flag instead of
// searching the list.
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

// Rounds the size up to whole lines: 200 bytes give (200 + 63) / 64 = 4. It reads the object's
// component list, so the object must not be null and should have been asked for earlier.
void Engine::FetchAhead(const GameObject* object) {
    FetchLines(object, (sizeof(GameObject) + 63) / 64);
    for (const auto& component : object->components_)
        FetchLines(component.get(), 2);
}

// Entries hold ids, so each has to be resolved before its memory can be asked for. Targets already
// gone resolve to null and are passed over.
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
    // At index 0 this asks for behaviour 16, the object of behaviour 8 and the transform belonging
    // to behaviour 4. Eight steps later behaviour 16 is the one being read for its object, by
    // which time its own lines should have arrived.
    if (at + kFetchFar < behaviours.size()) FetchLines(behaviours[at + kFetchFar], 3);
    if (at + kFetchNear < behaviours.size()) FetchLines(behaviours[at + kFetchNear]->gameObject(), 1);
    if (at + kFetchNearest < behaviours.size())
        if (const GameObject* owner = behaviours[at + kFetchNearest]->gameObject())
            FetchLines(owner->transform(), 2);
}

// Called after OnDestroy, once the component has had its chance to unsubscribe. It counts and
// warns but removes no handler, and builds with NDEBUG leave the check out.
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

// Ends a hierarchy without freeing it: collect, send the messages, then take each object out of
// the roots, lists, tags and sequence and hand it to ReleaseRemoved through tornDown_. mark is
// false when MarkForDestroy has already marked the hierarchy. An object torn down before is
// ignored.
void Engine::DestroyNow(GameObject& object, bool mark) {
    // The teardown messages may move objects into the dying hierarchy or out of it. What hangs under it once
    // they are done goes with it (after its own messages), and so does what they took out.
    if (object.removed_) return;
    // The list's buffer is kept for the next teardown (taken, so a teardown inside one would get its own).
    std::vector<GameObject*> doomed;
    doomed.swap(teardownScratch_);
    doomed.clear();
    CollectDoomed(object, mark, doomed);
    // sent is where the next messages begin. If three objects are doomed and an OnDestroy hangs a
    // fourth under one of them, the fourth is added at index 3, and the next turn sends from 3 on,
    // so the first three hear nothing twice.
    for (std::size_t sent = 0; sent < doomed.size();) {
        const std::uint64_t parentChanges = parentChanges_;
        SendTeardown(doomed, sent);
        sent = doomed.size();
        // Only a change of parent during the messages can have hung something new under the dying objects.
        if (parentChanges_ == parentChanges) break;
        // By index, since the list grows as it is walked: a newcomer's own children are found when
        // the loop reaches it.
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
        // A surviving parent keeps the dead child in its list for now. Noting the pair lets
        // ReleaseRemoved clean each parent once instead of erasing from its list for every child.
        if (parent && !parent->gameObject()->doomed_) {
            parent->NoteLeaver();
            leftChildren_.emplace_back(parent, go->transform_);
        }
        RemoveRoot(*go);
        // Has to come before the removal from the sequence: list entries are found by a key that
        // contains the object's label.
        if (go->ordered_) UnlistComponents(*go);
        RemoveTagged(*go, go->tag_);
        if (go->linked_) {
            sequence_.Remove(*go);
            go->linked_ = false;
        }
        if (go->IsDestroyPending() && markedObjects_ > 0) --markedObjects_;
        go->transform_->parent_ = nullptr;
        go->transform_->MarkChanged();
        GameObject::HierarchyChanged();
        go->transform_->children_.clear();
        // Zero tells ReleaseRemoved that this parent needs no cleaning any more.
        go->transform_->leavers_ = 0;
        go->removed_ = true;
        go->Retire();
        for (const auto& component : go->components_)
            component->Retire();
        tornDown_.emplace_back(go->creationIndex_, go);
    }
    // Makes cached orders stale, and makes a pass in progress check again whether its behaviours
    // are active.
    OrderChanged();
    doomed.clear();
    teardownScratch_.swap(doomed);
}

// The second half of teardown. Called when a teardown run is complete and no list of doomed
// objects is in use; until then torn-down objects remain readable through raw pointers.
void Engine::ReleaseRemoved() {
    if (tornDown_.empty()) return;
    // Surviving parents drop the children that left them before those children's memory goes (a parent torn
    // down since has no leavers left).
    // A parent that lost a good share of its children reads each child's link (those going are touched by
    // the teardown anyway); one that lost a few compares pointers with them, by parent, without touching
    // the children that stay.
    std::size_t few = 0;
    // The limit is a quarter. With 100 children, 25 leavers give 25 * 4 >= 100 and the parent goes
    // through its whole list; with 24 the pair is kept for the comparison below. Kept pairs are
    // written over the front of the same vector, behind the reading position. Parents that were
    // torn down themselves can still be read, as their memory goes further down.
    for (const auto& [parent, child] : leftChildren_) {
        if (parent->leavers_ == 0) continue;
        if (parent->leavers_ * 4 >= parent->children_.size()) {
            parent->DropLeavers();
        } else {
            leftChildren_[few++] = {parent, child};
        }
    }
    leftChildren_.resize(few);
    // Sorting brings the pairs of one parent together, so the loop below handles each parent in a
    // single run.
    std::sort(leftChildren_.begin(), leftChildren_.end());
    for (std::size_t from = 0; from < leftChildren_.size();) {
        Transform* parent = leftChildren_[from].first;
        std::size_t to = from;
        leftScratch_.clear();
        for (; to < leftChildren_.size() && leftChildren_[to].first == parent; ++to)
            leftScratch_.push_back(leftChildren_[to].second);
        if (parent->leavers_ > 0) parent->DropLeavers(leftScratch_);
        from = to;
    }
    leftChildren_.clear();
    // In creation order, as they were made (sorted by the index kept beside each, not read from it).
    if (!std::is_sorted(tornDown_.begin(), tornDown_.end())) std::sort(tornDown_.begin(), tornDown_.end());
    for (std::size_t i = 0; i < tornDown_.size(); ++i) {
        if (i + kFetchFar < tornDown_.size()) FetchLines(tornDown_[i + kFetchFar].second, 2);
        if (i + kFetchNear < tornDown_.size()) FetchAhead(tornDown_[i + kFetchNear].second);
        // Empties the slot without moving the others, so the slots of the objects still to be
        // freed stay right during the loop.
        objects_[tornDown_[i].second->objectSlot_].reset();
    }
    objectHoles_ += tornDown_.size();
    tornDown_.clear();
    // Closing costs a walk over the whole vector, so it waits until holes pass half: with 100
    // slots, 50 holes stay and 51 are closed.
    if (objectHoles_ * 2 > objects_.size()) CloseObjectHoles();
    if (rootHoles_ * 2 > roots_.size()) CloseRootHoles();
}

// While an object is a root, roots_[rootSlot_] points back at it. RemoveRoot and LinkSubtree
// depend on that.
void Engine::AddRoot(GameObject& object) {
    object.rootSlot_ = roots_.size();
    roots_.push_back(&object);
}

// Leaves a hole, so removing many roots stays linear; holes are closed once they are half the list, after
// the teardown that made them (so a teardown of most of the scene never touches the few that stay twice).
void Engine::RemoveRoot(GameObject& object) {
    // Covers objects that are not roots: their slot is out of range or belongs to another object,
    // and nothing changes. DestroyNow calls this for every doomed object on that account.
    if (object.rootSlot_ >= roots_.size() || roots_[object.rootSlot_] != &object) return;
    roots_[object.rootSlot_] = nullptr;
    // The largest value lies beyond any size the vector can have, so the range check above fails
    // from now on.
    object.rootSlot_ = static_cast<std::size_t>(-1);
    ++rootHoles_;
}

// Keeps the remaining roots in their order and renumbers them, as their slots shift down.
void Engine::CloseRootHoles() {
    if (rootHoles_ == 0) return;
    std::erase(roots_, nullptr);
    for (std::size_t i = 0; i < roots_.size(); ++i)
        roots_[i]->rootSlot_ = i;
    rootHoles_ = 0;
}

// The flag keeps a root in the queue once, however many components were attached to it during the
// batch. EndBatch lowers it before waking.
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
            // OnDisable answers an OnEnable that was sent, so a behaviour that had none is passed
            // over. The flag drops before the call, so a handler that switches its own behaviour
            // off does not bring a second OnDisable.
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
            // A behaviour that had no Awake gets no OnDestroy either.
            if (behaviour && behaviour->awoken_) Guarded("OnDestroy", [&] { behaviour->OnDestroy(); });
            // After OnDestroy, so routines started by that last message are dropped as well.
            if (behaviour) routines_.Forget(*behaviour);
            ReportLeftHandlers(component);
        }
    }
}

// Unlike a game object, a component is freed right here. The messages come first, then the
// routines, then the lists, because erasing from the lists still reads the component's key and
// class.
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
    if (owner->ordered_) EraseFromLists(component);
    OrderChanged();
    auto& list = owner->components_;
    // Looks for the component by address, as the messages above may have added others to the same
    // object.
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; }),
               list.end());
}

// ---- waking and activation -----------------------------------------------------------------------------

void Engine::OnComponentAttached(Component& component) {
    // Listing comes before waking, so the component already has its place in the order when its
    // Awake runs. If the object is not listed yet, ListComponents takes the component in later.
    GameObject* owner = component.gameObject();
    OrderChanged();
    if (owner->ordered_) InsertInLists(component);
    if (owner->isTemplate_) return;
    if (batchDepth_ > 0) {
        // Objects made during a scene build or instantiate wake together when it ends.
        QueueWake(*owner->transform_->root()->gameObject());
        return;
    }
    if (owner->activeInHierarchy()) WakeComponent(component);
}

// May be called again for the same component: awoken_ limits Awake to once and enableSent_ pairs
// OnEnable with OnDisable. Both rise before the message, so a call made from within it does not
// repeat it. Awake goes out even to a disabled behaviour, as long as its object is active.
void Engine::WakeComponent(Component& component) {
    auto* behaviour = ComponentCast<Behaviour>(&component);
    if (!behaviour || !Usable(component)) return;
    GameObject* owner = component.gameObject();
    if (!behaviour->awoken_) {
        behaviour->awoken_ = true;
        Guarded("Awake", [&] { behaviour->Awake(); });
    }
    // Tested afresh because Awake may have disabled the behaviour, switched the object off or
    // destroyed it.
    if (behaviour->enabled_ && !behaviour->enableSent_ && owner->activeInHierarchy() && Usable(component)) {
        behaviour->enableSent_ = true;
        Guarded("OnEnable", [&] { behaviour->OnEnable(); });
        QueueStart(*behaviour);
    }
}

// Wakes an object's own components before its children. Going over a subtree that is partly awake
// is harmless, since WakeComponent skips what was already sent.
void Engine::Wake(GameObject& root) {
    if (root.isTemplate_ || !root.activeInHierarchy() || root.IsDestroyPending()) return;
    // Components added during a wake are woken by Attach itself, so walk by index.
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        // A message may have switched this object off midway. What is left waits for the next
        // activation.
        if (!root.activeInHierarchy()) return;
        WakeComponent(*root.components_[i]);
    }
    // A copy, because messages may add, move or remove children during the walk.
    const std::vector<Transform*> children = root.transform_->children();
    for (Transform* child : children)
        if (Object::IsAlive(child->gameObject()->id())) Wake(*child->gameObject());
}

// Routines are stopped for every behaviour here, including those that never had OnEnable.
// Components are walked by index and children from a copy, as OnDisable may change both.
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
    // A child with its own switch off was inactive before, and so was all below it, so there is
    // nothing to send.
    for (Transform* child : children)
        if (child->gameObject()->activeSelf_) Deactivate(*child->gameObject());
}

// The lists are brought up to date before any message, so handlers that ask for components see the
// new state.
void Engine::OnActiveChanged(GameObject& object, bool wasActiveInHierarchy) {
    OrderChanged();
    RefreshListed(object);
    SendActiveMessages(object, wasActiveInHierarchy);
}

// Compares the state in the hierarchy before and after. Switching an object on beneath an inactive
// parent changes nothing there and sends nothing. In a batch, waking is put off but deactivation
// is sent at once.
void Engine::SendActiveMessages(GameObject& object, bool wasActiveInHierarchy) {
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

// Called when the transform already has its new parent; the arguments tell how things were before.
// Raising parentChanges_ is how DestroyNow learns that a message moved something.
void Engine::OnParentChanged(GameObject& object, bool wasRoot, bool wasActiveInHierarchy) {
    ++parentChanges_;
    const bool isRoot = object.transform_->parent() == nullptr;
    if (!object.isTemplate_ && wasRoot != isRoot) {
        if (isRoot) {
            AddRoot(object);
        } else {
            RemoveRoot(object);
            if (rootHoles_ * 2 > roots_.size()) CloseRootHoles();
        }
    }
    // Out and in again gives the whole subtree its new place and lists it by the new parent's
    // activity. The refresh that follows then finds nothing left to change, and only the messages
    // remain.
    UnlinkSubtree(object);
    LinkSubtree(object);
    OnActiveChanged(object, wasActiveInHierarchy);
}

// Before Awake nothing is sent, because WakeComponent reads enabled_ when it comes to that.
// Enabling does not touch the lists either: a disabled behaviour stays listed and RunPass skips
// it.
void Engine::OnBehaviourEnabledChanged(Behaviour& behaviour) {
    // Raised before the early return, so RunStarts looks again at a behaviour that was waiting for
    // this switch.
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

// The two flags give each behaviour one place in the queue and one Start in its life, however
// often it is switched off and on.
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
    // Lowered before the messages, so whatever a Start queues or switches raises it again and the
    // next frame does not skip the pass.
    startsDirty_ = false;
    std::vector<Ref<Behaviour>>& queued = startBatch_;
    std::vector<Ref<Behaviour>>& waiting = startWaiting_;
    queued.clear();
    waiting.clear();
    // Takes the queue out, so behaviours queued by a Start collect in pendingStarts_ and get
    // theirs next frame.
    queued.swap(pendingStarts_);
    for (const Ref<Behaviour>& ref : queued) {
        Behaviour* behaviour = ref.get();
        // Gone or about to go: it leaves the queue without a Start.
        if (!behaviour || !Usable(*behaviour)) continue;
        if (!behaviour->isActiveAndEnabled()) {
            // startQueued_ stays raised while it waits, so enabling it again does not queue it
            // twice.
            waiting.push_back(ref);
            continue;
        }
        // Set before the call. From here RunPass accepts the behaviour, so its first Update can
        // follow in this same frame.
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
    // Rebuilt only when the scene has changed since. The vector is refilled in place, so callers
    // that send messages copy it first.
    if (orderBuilt_ == orderGeneration_) return order_;
    order_.clear();
    for (GameObject* at = sequence_.first(); at; at = SceneSequence::Next(*at)) {
        if (!at->ordered_) continue;
        for (const auto& component : at->components_)
            order_.push_back(component.get());
    }
    orderBuilt_ = orderGeneration_;
    return order_;
}

std::vector<Component*> Engine::RebuiltSceneOrder() const {
    // Works the order out from the roots and child lists alone, using neither the sequence nor the
    // cached order.
    std::vector<Component*> order;
    for (GameObject* root : roots_)
        if (root && !root->isTemplate_) AppendToOrder(*root, order);
    return order;
}

std::vector<Behaviour*> Engine::MessageOrder(std::uint8_t bit) const {
    // Any bit other than update and late update selects the fixed update list.
    std::vector<Behaviour*> order;
    (bit == kUpdateBit ? updateOrder_ : (bit == kLateUpdateBit ? lateUpdateOrder_ : fixedUpdateOrder_))
        .AppendTo(order);
    return order;
}

void Engine::AppendToOrder(GameObject& root, std::vector<Component*>& out) const {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Only reached through active parents.
        if (!go->activeSelf_) continue;
        for (auto& component : go->components_)
            out.push_back(component.get());
        const auto& children = go->transform_->children();
        // Pushed backwards because the stack returns the last one first: for children A and B, B
        // goes in before A, so A and everything under it come out ahead of B.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
}

// A call too many costs a rebuild; a missing one leaves stale caches in use. Call it for any
// change to which components are listed or where.
void Engine::OrderChanged() {
    orderGeneration_ = ++lastOrderGeneration;
}

// The object's label comes first, then the component's number within it, so components of one
// object stay together. The key is worked out from the present label, so entries made under an old
// label must be rekeyed before they can be found.
OrderKey Engine::KeyOf(const Component& component) {
    return {component.gameObject_->orderLabel_, component.orderSeq_};
}

// Gives each concrete class a small number, used as an index into classes_, classParts_ and the
// offsets of every type list. The component stores it plus one, because zero there means not
// looked up yet: class 0 is stored as 1.
std::uint32_t Engine::ClassNumber(Component& component) {
    if (component.classNumber_ != 0) return component.classNumber_ - 1;
    const std::type_info& type = typeid(component);
    std::uint32_t number = 0;
    if (const std::uint32_t* known = classNumbers_.Find(&type)) {
        number = *known;
    } else {
        number = static_cast<std::uint32_t>(classes_.size());
        classes_.push_back(&type);
        classNumbers_.Add(&type, number);
    }
    component.classNumber_ = number + 1;
    return number;
}

// Answers which type lists a component belongs to, and at what offset, from what is remembered for
// its class. If a class was last checked when three lists existed and there are now five, just the
// lists at 3 and 4 are asked.
const std::vector<std::pair<Engine::TypeCache*, std::ptrdiff_t>>& Engine::PartsOf(Component& component) {
    const std::uint32_t number = ClassNumber(component);
    if (classParts_.size() <= number) classParts_.resize(classes_.size());
    ClassParts& parts = classParts_[number];
    // Lists by type are only ever added: the class is checked against those added since it last was.
    for (; parts.cachesSeen < typeCaches_.size(); ++parts.cachesSeen) {
        TypeCache& cache = *typeCaches_[parts.cachesSeen];
        const std::ptrdiff_t offset = PartOffset(cache, component);
        if (offset != kNoPart) parts.parts.emplace_back(&cache, offset);
    }
    return parts.parts;
}

// The distance in bytes from the Component base to the wanted type is the same in every object of
// one concrete class, so the cast runs once per class and type and later components just add the
// offset. A failed cast is remembered too, as kNoPart.
std::ptrdiff_t Engine::PartOffset(TypeCache& cache, Component& component) {
    const std::uint32_t number = ClassNumber(component);
    if (cache.offsets.size() <= number) cache.offsets.resize(classes_.size(), kNotKnown);
    std::ptrdiff_t& offset = cache.offsets[number];
    if (offset == kNotKnown) {
        void* match = cache.cast(&component, classes_[number]);
        offset = match ? static_cast<char*>(match) - reinterpret_cast<char*>(&component) : kNoPart;
    }
    return offset;
}

// Needs a labelled object and a component not listed yet. Message bits are carried by behaviours,
// which is what the static cast relies on.
void Engine::InsertInLists(Component& component) {
    const OrderKey key = KeyOf(component);
    if (const std::uint8_t bits = component.messageBits_) {
        auto* behaviour = static_cast<Behaviour*>(&component);
        if (bits & kUpdateBit) updateOrder_.Insert(key, behaviour, &component);
        if (bits & kLateUpdateBit) lateUpdateOrder_.Insert(key, behaviour, &component);
        if (bits & kFixedUpdateBit) fixedUpdateOrder_.Insert(key, behaviour, &component);
        if (bits & kHoverBit) ++hoverListeners_;
    }
    for (const auto& [cache, offset] : PartsOf(component)) {
        cache->list.Insert(key, reinterpret_cast<char*>(&component) + offset, &component);
        // The list is current at once, while the flat vector handed to callers is refilled on the
        // next request.
        cache->itemsStale = true;
    }
}

// The exact reverse of InsertInLists. Label, component number and message bits must be the same as
// at insertion, or entries and the hover count are left behind.
void Engine::EraseFromLists(Component& component) {
    const OrderKey key = KeyOf(component);
    if (const std::uint8_t bits = component.messageBits_) {
        if (bits & kUpdateBit) updateOrder_.Erase(key);
        if (bits & kLateUpdateBit) lateUpdateOrder_.Erase(key);
        if (bits & kFixedUpdateBit) fixedUpdateOrder_.Erase(key);
        if (bits & kHoverBit) --hoverListeners_;
    }
    for (const auto& [cache, offset] : PartsOf(component)) {
        cache->list.Erase(key);
        cache->itemsStale = true;
    }
}

// Erases just the entries for the given bits. A pass under way is not disturbed, as RunPass walks
// its own copy of the list.
void Engine::OnFrameMessagesDropped(Behaviour& behaviour, std::uint8_t bits) {
    OrderChanged();
    const GameObject* owner = behaviour.gameObject();
    if (!owner || !owner->ordered_) return;
    const OrderKey key = KeyOf(behaviour);
    if (bits & kUpdateBit) updateOrder_.Erase(key);
    if (bits & kLateUpdateBit) lateUpdateOrder_.Erase(key);
    if (bits & kFixedUpdateBit) fixedUpdateOrder_.Erase(key);
}

// ordered_ means that the object's components are in the lists. It is changed here and in
// UnlistComponents, together with the lists themselves.
void Engine::ListComponents(GameObject& object) {
    object.ordered_ = true;
    for (const auto& component : object.components_)
        InsertInLists(*component);
}

void Engine::UnlistComponents(GameObject& object) {
    for (const auto& component : object.components_)
        EraseFromLists(*component);
    object.ordered_ = false;
}

// Rewrites the keys of entries whose labels lie from low to high. The bounds pair low with
// component number 0 and high with the largest number, so every component of the objects at both
// ends is included.
void Engine::OnRelabeled(std::uint64_t low, std::uint64_t high) {
    const OrderKey first{low, 0};
    const OrderKey last{high, UINT32_MAX};
    const auto keyOf = [](const Component* component) { return KeyOf(*component); };
    updateOrder_.Rekey(first, last, keyOf);
    lateUpdateOrder_.Rekey(first, last, keyOf);
    fixedUpdateOrder_.Rekey(first, last, keyOf);
    for (const auto& cache : typeCaches_)
        cache->list.Rekey(first, last, keyOf);
}

// A root has nothing above it to switch it off. For others the parent's ordered_ already stands
// for its whole chain being active.
bool Engine::ListedUnder(const GameObject& object) {
    const Transform* parent = object.transform_->parent();
    return !parent || parent->gameObject()->ordered_;
}

// The last object of the subtree in pre-order, found by following last children. If A has children
// B and C, and C has D, the answer is D; an object without children is its own end.
GameObject* Engine::SubtreeEnd(GameObject& object) {
    GameObject* end = &object;
    for (;;) {
        const std::vector<Transform*>& children = end->transform_->children();
        if (children.empty()) return end;
        end = children.back()->gameObject();
    }
}

// Takes the subtree out of both the lists and the sequence. Components are unlisted while their
// object still holds the label in their keys. The order of the walk does not matter for removal.
void Engine::UnlinkSubtree(GameObject& top) {
    if (!top.linked_) return;
    OrderChanged();
    std::vector<GameObject*>& stack = orderStack_;
    stack.push_back(&top);
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go->ordered_) UnlistComponents(*go);
        if (go->linked_) sequence_.Remove(*go);
        go->linked_ = false;
        for (Transform* child : go->transform_->children())
            stack.push_back(child->gameObject());
    }
}

// Expects top to be in its parent's child list or in the roots already. With children A and B
// under P, and A1 under A, linking B puts it behind A1, while linking A puts it right behind P.
void Engine::LinkSubtree(GameObject& top) {
    // Where it goes: behind the subtree of the sibling before it, behind its parent when it is the first
    // child, last when it is a root of the scene; nowhere under a template.
    GameObject* after = nullptr;
    if (const Transform* parent = top.transform_->parent()) {
        GameObject* owner = parent->gameObject();
        if (!owner->linked_) return;
        const std::vector<Transform*>& siblings = parent->children();
        after = owner;
        // Searched from the back, where a newly added child is found at once.
        for (std::size_t i = siblings.size(); i-- > 0;) {
            if (siblings[i] != top.transform_) continue;
            if (i > 0) after = SubtreeEnd(*siblings[i - 1]->gameObject());
            break;
        }
    } else {
        if (top.isTemplate_ || top.rootSlot_ >= roots_.size()) return;
        after = sequence_.last();
    }
    OrderChanged();
    // In pre-order, each behind the one before; listed when active in the hierarchy.
    std::vector<std::pair<GameObject*, bool>>& stack = listStack_;
    stack.assign(1, {&top, ListedUnder(top) && top.activeSelf_});
    while (!stack.empty()) {
        auto [go, active] = stack.back();
        stack.pop_back();
        // The object gets its label here, so its components can be listed only after this line.
        sequence_.InsertAfter(after, *go);
        go->linked_ = true;
        after = go;
        if (active) ListComponents(*go);
        const auto& children = go->transform_->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back((*it)->gameObject(), active && (*it)->gameObject()->activeSelf_);
    }
}

// For a change of activity alone: objects keep their place and label in the sequence, and just
// their components enter or leave the lists. Switching off a parent whose child was already off
// stops at that child.
void Engine::RefreshListed(GameObject& top) {
    if (!top.linked_) return;
    std::vector<std::pair<GameObject*, bool>>& stack = listStack_;
    stack.assign(1, {&top, ListedUnder(top) && top.activeSelf_});
    while (!stack.empty()) {
        auto [go, active] = stack.back();
        stack.pop_back();
        // Unchanged here: unchanged below too.
        if (go->ordered_ == active) continue;
        if (active) {
            ListComponents(*go);
        } else {
            UnlistComponents(*go);
        }
        for (Transform* child : go->transform_->children())
            stack.emplace_back(child->gameObject(), active && child->gameObject()->activeSelf_);
    }
}

const std::vector<void*>& Engine::CachedComponents(const void* key,
                                                   void* (*cast)(Component*, const std::type_info*)) {
    // Returns the listed components that have the type behind key, in scene order, with each
    // pointer already adjusted to that type. The first request for a type walks the scene; later
    // ones find its list kept up to date.
    TypeCache* cache = nullptr;
    for (const auto& known : typeCaches_)
        if (known->key == key) cache = known.get();
    if (!cache) {
        // Held by pointer, so the address stays the same when the vector grows; PartsOf remembers
        // these addresses.
        typeCaches_.push_back(std::make_unique<TypeCache>());
        cache = typeCaches_.back().get();
        cache->key = key;
        cache->cast = cast;
        // Filled once from the whole order; kept up from then on as the scene changes.
        for (GameObject* at = sequence_.first(); at; at = SceneSequence::Next(*at)) {
            if (!at->ordered_) continue;
            for (const auto& component : at->components_) {
                const std::ptrdiff_t offset = PartOffset(*cache, *component);
                if (offset == kNoPart) continue;
                cache->list.Insert(KeyOf(*component), reinterpret_cast<char*>(component.get()) + offset,
                                   component.get());
            }
        }
    }
    // Several scene changes between two requests cost a single refill.
    if (cache->itemsStale) {
        cache->items.clear();
        cache->list.AppendTo(cache->items);
        cache->itemsStale = false;
    }
    return cache->items;
}

void Engine::RunPass(std::uint8_t bit) {
    // Works on a copy of the list, so messages may add or remove behaviours freely. One added
    // during the pass is not in the copy and waits for the next one.
    messageList_.clear();
    (bit == kUpdateBit ? updateOrder_ : (bit == kLateUpdateBit ? lateUpdateOrder_ : fixedUpdateOrder_))
        .AppendTo(messageList_);
    const std::uint64_t generation = orderGeneration_;
    const std::size_t count = messageList_.size();
    for (std::size_t at = 0; at < count; ++at) {
        FetchAhead(messageList_, at);
        Behaviour* behaviour = messageList_[at];
        // A behaviour enabled after RunStarts has no Start yet and gets no update until it does.
        // One disabled or marked by an earlier message of this pass is skipped as well.
        if (!behaviour->started_ || !behaviour->enabled_ || !Usable(*behaviour)) continue;
        // Every object of the list was active when the pass began; only a change of the scene since then can
        // have switched one off.
        if (orderGeneration_ != generation && !behaviour->gameObject()->activeInHierarchy()) continue;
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
        // Ended after each step, so the loop condition and the later stages run outside fixed
        // time.
        TimeControl::SetFixedStep(false, 0.0);
    }
}

void Engine::SendApplicationPause(bool paused) {
    // Copied, since a handler may change the scene and cause the cached order to be refilled while
    // this loop runs.
    passList_ = SceneOrder();
    for (Component* component : passList_) {
        auto* behaviour = ComponentCast<Behaviour>(component);
        if (behaviour && behaviour->isActiveAndEnabled() && Usable(*behaviour))
            Guarded("OnApplicationPause", [&] { behaviour->OnApplicationPause(paused); });
    }
    // Saving follows the messages, so what the handlers stored on pausing reaches the disk.
    // Resuming saves nothing.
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
    // After the messages, so anything written by the quit handlers is included.
    PlayerPrefs::Save();
    SaveFiles::Flush();
}

// ---- scenes and prefabs --------------------------------------------------------------------------------

bool Engine::LoadScene(std::string_view name) {
    // Checks the name and notes it; the change itself happens in PerformSceneLoad at the start of
    // the next Step. A second request before then replaces the first, and an unknown name leaves
    // an earlier request in place.
    if (!SceneRegistry::Find(name)) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
        return false;
    }
    pendingScene_ = std::string(name);
    return true;
}

// Requests made before the next Step share one load: the last name wins and all their operations
// complete together. An unknown scene returns an operation that is already done, so waiting on it
// ends.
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

// An asynchronous load takes two frames. Requested during frame 5, it moves to loadingAsync_ at
// 0.9 progress when frame 6 begins, and the scene is built when frame 7 begins.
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
    // A plain LoadScene takes precedence over an asynchronous load completing in the same frame.
    // That load's operations are still reported done below, with the other scene in place.
    if (!pendingScene_.empty()) target = std::exchange(pendingScene_, std::string());
    if (target.empty()) return;
    const SceneRegistry::Builder* builder = SceneRegistry::Find(target);
    if (!builder) return;

    Log::Info("Loading scene " + target);
    // Before activeScene_ changes, so the old scene's last messages still find its name there.
    DestroyOldScene(target);
    // The preferences' log is folded in here and at pause and quit, never in the middle of play; the save
    // files queued so far, the old scene's last ones too, reach the disk here as well.
    PlayerPrefs::Save();
    SaveFiles::Flush();
    activeScene_ = target;
    // Holds back Awake and OnEnable until the whole scene is built, so they can find objects that
    // the builder makes later.
    BeginBatch();
    Guarded("Scene build", [&] { (*builder)(); });
    EndBatch();
    // Reported done after the batch has ended, when the new scene's active objects have been
    // woken.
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
        // The usual way out: a round that finds no old root left. If messages keep making new
        // ones, loading goes on after the eighth round regardless.
        if (oldRoots.empty()) {
            ReleaseRemoved();
            return;
        }
        if (round > 0)
            Log::Warning("Loading scene " + target +
                         ": objects made while the old scene was torn down go with it");
        for (ObjectId id : oldRoots) {
            auto* root = static_cast<GameObject*>(Object::Resolve(id));
            // Looked at again because a message from an earlier root may have asked to keep this
            // one.
            if (!root || root->kept_) continue;
            DestroyNow(*root, true);
        }
    }
    ReleaseRemoved();
}

// Builds a template on first use and returns the same one as long as it is alive. Callers get the
// template itself, which is not part of the scene, and make copies of it with Instantiate.
GameObject* Engine::LoadPrefab(std::string_view name) {
    for (auto& [key, object] : templates_)
        if (key == name && Object::IsAlive(object->id())) return object;
    const PrefabRegistry::Builder* builder = PrefabRegistry::Find(name);
    if (!builder) {
        Log::Warning("Resources: no prefab named '" + std::string(name) + "'");
        return nullptr;
    }
    // A count rather than a flag: a builder may load another prefab, and what it makes after that
    // must still become part of a template.
    ++templateDepth_;
    GameObject* root = nullptr;
    Guarded("Prefab build", [&] { root = (*builder)(); });
    --templateDepth_;
    // A failed build is not remembered, so the next request runs the builder again.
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
    // Without a position or rotation the transform stays as it was cloned.
    return Engine::Require().Instantiate(*original, std::nullopt, std::nullopt, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    if (!original) {
        Log::Warning("Instantiate: the original is missing");
        return nullptr;
    }
    // Position and rotation are applied after the parent is set. A null parent leaves the copy a
    // root of the scene.
    return Engine::Require().Instantiate(*original, position, rotation, parent);
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Log::Warning("Instantiate: the original is missing");
        return nullptr;
    }
    return Engine::Require().Instantiate(*original, std::nullopt, std::nullopt, parent);
}

// Does nothing when no engine is running, whereas Instantiate ends the program in that case.
void Destroy(Object* object, float delay) {
    if (Engine* engine = Engine::Current()) engine->Destroy(object, delay);
}

void DontDestroyOnLoad(GameObject* object) {
    if (Engine* engine = Engine::Current()) engine->DontDestroyOnLoad(object);
}

}  // namespace fern::platform
