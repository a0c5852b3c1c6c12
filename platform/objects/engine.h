#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/objects/clone_scope.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ordered_list.h"
#include "platform/objects/ref.h"
#include "platform/objects/scene_sequence.h"
#include "platform/objects/type_table.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"

namespace fern::platform {

// The engine's list of one type's components, in scene order. It stays valid until the scene next changes
// (an object made, destroyed, switched on or off, reparented, a component added): copy what it holds before
// calling anything that may do so.
template <class T>
class ComponentList {
public:
    class Iterator {
    public:
        explicit Iterator(const void* const* at) : at_(at) {}
        T* operator*() const { return static_cast<T*>(const_cast<void*>(*at_)); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const void* const* at_;
    };

    ComponentList() = default;
    explicit ComponentList(const std::vector<void*>& items) : items_(&items) {}
    Iterator begin() const { return Iterator(items_ ? items_->data() : nullptr); }
    Iterator end() const { return Iterator(items_ ? items_->data() + items_->size() : nullptr); }
    std::size_t size() const { return items_ ? items_->size() : 0; }
    bool empty() const { return size() == 0; }
    T* operator[](std::size_t i) const { return static_cast<T*>((*items_)[i]); }

private:
    const std::vector<void*>* items_ = nullptr;
};

namespace detail {
template <class T>
const void* TypeKey() {
    static const char key = 0;
    return &key;
}
}  // namespace detail

struct AsyncOperation {
    bool isDone = false;
    float progress = 0.0f;
};

// The headless engine: owns every object, runs the frame step and schedules coroutines, delayed calls and
// destroys. One engine runs at a time; the static entry points (GameObject::Find, Destroy, ...) use it.
//
// One Step(dt), in this order (Engine::Step; the kits' steps come from the one table in frame_kits.cpp):
//   1. pending scene load; 2. pending Starts; 3. fixed steps (FixedUpdate while fixed time lags game time,
//   each followed by the physics kit); 4. queued answers of the outside services, then pointer input;
//   5. Update; 6. kits: tweens, skeletons, audio;
//   7. due invocations, then coroutines waiting for a frame, seconds or a condition; 8. LateUpdate;
//   9. end-of-frame coroutines; 10. due destroys.
// Pending Starts run in the order their components first woke (Awake and OnEnable): a loaded scene's
// objects in scene order, an object made inside another's Awake before that other one.
// The FixedUpdate, Update and LateUpdate passes and the application messages go in scene order: roots in
// creation order (a loaded scene's objects first, in hierarchy order, then objects made at run time), each
// root's subtree parents first, siblings in order, components in add order. Work started during a pass
// first runs in the next frame.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine* Current();
    // The running engine; logs and aborts the call chain's work when there is none.
    static Engine& Require();

    void Step(float frameTime);
    void Step() { Step(frameTime_); }
    void SetFrameTime(float seconds) { frameTime_ = seconds; }
    float frameTime() const { return frameTime_; }
    std::uint64_t pass() const { return pass_; }

    // Objects. A copy is placed under its parent before it wakes.
    GameObject* CreateObject(std::string name, std::unique_ptr<Transform> transform);
    GameObject* Instantiate(const GameObject& original, std::optional<Vector3> position,
                            std::optional<Quaternion> rotation, Transform* parent);
    // At the end of the frame (after the delay), with what hangs under the object then; a destroy asked for
    // by that teardown happens in the same frame. A prefab template or a transform alone is refused.
    void Destroy(Object* object, float delay);
    // Keeps the object's root, with everything under it.
    void DontDestroyOnLoad(GameObject* object);
    std::size_t objectCount() const;

    // Scenes. A load happens at the start of the next frame (the last one asked for wins); an asynchronous
    // one a frame later.
    bool LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }

    // Prefab templates: built once per engine, never woken, copied by Instantiate.
    GameObject* LoadPrefab(std::string_view name);

    // Messages to every active, enabled behaviour. Pausing, quitting and loading a scene then fold the
    // preferences' write-ahead log into their file, so play itself never waits for that.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Scene order of every component of active, non-template objects.
    const std::vector<Component*>& SceneOrder();
    // The same, found by walking the whole scene from its roots; for checking the order the engine keeps.
    std::vector<Component*> RebuiltSceneOrder() const;
    // The behaviours a frame pass sends that message to (kUpdateBit, kLateUpdateBit, kFixedUpdateBit), in
    // scene order.
    std::vector<Behaviour*> MessageOrder(std::uint8_t bit) const;
    // Whether an active object holds a behaviour whose class overrides the pointer's enter or exit message.
    bool HasHoverListeners() const { return hoverListeners_ > 0; }
    // The components of SceneOrder that are a T, kept in order as the scene changes, so a kit's frame step
    // costs what it steps and not what the scene holds.
    template <class T>
    ComponentList<T> ComponentsOfType() {
        return ComponentList<T>(
            CachedComponents(detail::TypeKey<T>(), [](Component* c, const std::type_info* type) -> void* {
                return ComponentCastOfType<T>(c, type);
            }));
    }
    // Every object in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const;

    // Coroutines and delayed calls (used through Behaviour).
    RoutineScheduler& routines() { return routines_; }
    const RoutineScheduler& routines() const { return routines_; }

    // Hierarchy notifications from GameObject and Transform.
    void OnComponentAttached(Component& component);
    void OnActiveChanged(GameObject& object, bool wasActiveInHierarchy);
    void OnBehaviourEnabledChanged(Behaviour& behaviour);
    void OnFrameMessagesDropped(Behaviour& behaviour, std::uint8_t bits);
    void OnParentChanged(GameObject& object, bool wasRoot, bool wasActiveInHierarchy);
    void OnTagChanged(GameObject& object, const std::string& oldTag);
    // The objects with that tag, templates aside, in creation order; null for "Untagged", which most objects
    // are and no list is kept of.
    const std::vector<GameObject*>* TaggedWith(std::string_view tag) const;
    // Changes whenever objects, components, parents or active states have changed since. A value found from
    // that structure alone holds while this does. No two orders share a value, not even of different
    // engines.
    std::uint64_t orderGeneration() const { return orderGeneration_; }

private:
    struct TypeCache {
        const void* key = nullptr;
        void* (*cast)(Component*, const std::type_info*) = nullptr;
        OrderedList list;
        // The list as one array, made again when it is asked for after a change.
        std::vector<void*> items;
        bool itemsStale = true;
        // By class number: where the class's part of this type sits, kNotKnown until asked, kNoPart.
        std::vector<std::ptrdiff_t> offsets;
    };
    const std::vector<void*>& CachedComponents(const void* key,
                                               void* (*cast)(Component*, const std::type_info*));
    // A small number for each component class, so the lists by type look classes up by index.
    std::uint32_t ClassNumber(Component& component);
    // Where the component's part of the cache's type sits, or kNoPart.
    std::ptrdiff_t PartOffset(TypeCache& cache, Component& component);
    // The lists by type a component's class has a part in, with where that part sits, so a change touches
    // only those.
    struct ClassParts {
        std::size_t cachesSeen = 0;
        std::vector<std::pair<TypeCache*, std::ptrdiff_t>> parts;
    };
    const std::vector<std::pair<TypeCache*, std::ptrdiff_t>>& PartsOf(Component& component);
    std::vector<ClassParts> classParts_;
    // One root's subtree onto the end of `out` (the walk RebuiltSceneOrder makes).
    void AppendToOrder(GameObject& root, std::vector<Component*>& out) const;
    static OrderKey KeyOf(const Component& component);
    // The lists in scene order: a component goes in when its object is linked and active in the hierarchy.
    void InsertInLists(Component& component);
    void EraseFromLists(Component& component);
    void ListComponents(GameObject& object);
    void UnlistComponents(GameObject& object);
    // Takes an object's subtree out of the scene order, and puts it back where its place in the hierarchy
    // now is (nowhere when that is under a template).
    void UnlinkSubtree(GameObject& top);
    void LinkSubtree(GameObject& top);
    // The last object of an object's subtree in scene order.
    static GameObject* SubtreeEnd(GameObject& object);
    // Whether the object's parent (the scene, for a root) has its components listed.
    static bool ListedUnder(const GameObject& object);
    // Lists or unlists what the object's active state changed for below it.
    void RefreshListed(GameObject& top);
    void OnRelabeled(std::uint64_t low, std::uint64_t high);
    void OrderChanged();

    struct DestroyEntry {
        ObjectId id;
        double due;
        bool marked;
    };

    void PerformSceneLoad();
    void DestroyOldScene(const std::string& target);
    void RunStarts();
    void RunFixedSteps();
    void RunPass(std::uint8_t bit);
    void RunDestroys();
    void SendActiveMessages(GameObject& object, bool wasActiveInHierarchy);

    void BeginBatch();
    void EndBatch();
    void Wake(GameObject& root);
    void WakeComponent(Component& component);
    void Deactivate(GameObject& root);
    void QueueStart(Behaviour& behaviour);
    static GameObject* AsGameObject(Object* object);
    // Asks for an object's memory (and its components') ahead of a bulk pass reaching it. Always inlined:
    // the compiler sees a call that only prefetches as doing nothing and would drop it.
    [[gnu::always_inline]] static inline void FetchAhead(const GameObject* object);
    [[gnu::always_inline]] static inline void FetchAhead(const std::vector<GameObject*>& objects,
                                                         std::size_t at);
    [[gnu::always_inline]] static inline void FetchAhead(const std::vector<DestroyEntry>& entries,
                                                         std::size_t at);
    [[gnu::always_inline]] static inline void FetchAhead(const std::vector<Behaviour*>& behaviours,
                                                         std::size_t at);
    void MarkForDestroy(Object& object);
    // Marks one object and its components (not what hangs under it).
    void MarkOne(GameObject& object);
    // Marks too, when asked, as it goes, so a teardown walks its objects once before the messages.
    void DestroyNow(GameObject& object, bool mark);
    // Frees what DestroyNow tore down (in creation order), leaving holes in the list of objects that are
    // closed once they are many.
    void ReleaseRemoved();
    void CloseObjectHoles() const;
    void AddObject(std::unique_ptr<GameObject> object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    void CloseRootHoles();
    // At most once per object until the batch wakes it.
    void QueueWake(GameObject& root);
    // To the objects from `from` on.
    void SendTeardown(const std::vector<GameObject*>& objects, std::size_t from);
    void DestroyStrays();
    void DestroyComponentNow(Component& component);
    void ReportLeftHandlers(const Object& object);
    // The hierarchy in teardown order, each flagged as doomed.
    void CollectDoomed(GameObject& root, bool mark, std::vector<GameObject*>& out);
    GameObject* CloneTree(const GameObject& original, CloneMap& map);
    void ReserveIds(const GameObject& original, CloneMap& map) const;

    float frameTime_ = 1.0f / 60.0f;
    std::uint64_t pass_ = 1;
    std::uint64_t nextCreation_ = 1;
    int batchDepth_ = 0;
    int templateDepth_ = 0;
    std::uint64_t orderGeneration_ = 0;
    // The scene order built from the sequence for SceneOrder, and the generation it holds for.
    std::uint64_t orderBuilt_ = 0;
    std::vector<std::unique_ptr<TypeCache>> typeCaches_;
    std::string activeScene_;
    std::string pendingScene_;
    // Asynchronous loads: asked for (not begun), then begun (complete at the next frame). Every operation
    // asked for completes; of several asked for before a load begins, the last scene named is the one loaded.
    struct AsyncLoad {
        std::string scene;
        std::vector<std::shared_ptr<AsyncOperation>> operations;
    };
    AsyncLoad askedAsync_;
    AsyncLoad loadingAsync_;

    // In creation order; a freed one leaves a null hole until they are many, or the list is asked for.
    mutable std::vector<std::unique_ptr<GameObject>> objects_;
    mutable std::size_t objectHoles_ = 0;
    // Roots in the order they became roots; a removed one leaves a null hole until they are many.
    std::vector<GameObject*> roots_;
    std::size_t rootHoles_ = 0;
    // Torn down, to be freed at the end of the teardown pass.
    std::vector<std::pair<std::uint64_t, GameObject*>> tornDown_;
    // Objects marked for destruction and not yet torn down, so the search for strays runs only when some
    // are left after the frame's destroys.
    std::size_t markedObjects_ = 0;
    // Counts changes of parent, so a teardown looks for objects moved under it only when there were some.
    std::uint64_t parentChanges_ = 0;
    std::vector<GameObject*> teardownScratch_;
    std::vector<DestroyEntry> destroysDue_;
    std::vector<DestroyEntry> destroysLater_;
    std::vector<GameObject*> pendingWake_;
    SceneSequence sequence_;
    std::vector<Component*> order_;
    std::vector<const std::type_info*> classes_;
    // Each class's index in classes_.
    detail::TypeTable<std::uint32_t> classNumbers_;
    std::vector<GameObject*> orderStack_;
    // Kept between changes, so listing a subtree allocates nothing once the scene has settled.
    std::vector<std::pair<GameObject*, bool>> listStack_;
    // Scene order again, only the behaviours that override that message, so idle components cost nothing.
    OrderedList updateOrder_;
    OrderedList lateUpdateOrder_;
    OrderedList fixedUpdateOrder_;
    std::size_t hoverListeners_ = 0;
    std::vector<Component*> passList_;
    std::vector<Behaviour*> messageList_;
    // Children torn down under parents that stay (parent, child), to drop them from those lists before they
    // are freed.
    std::vector<std::pair<Transform*, Transform*>> leftChildren_;
    std::vector<Transform*> leftScratch_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    // Kept between frames so the start pass allocates nothing once the scene has settled.
    std::vector<Ref<Behaviour>> startBatch_;
    std::vector<Ref<Behaviour>> startWaiting_;
    // Whether a start may be due that the last pass did not see: one queued or a behaviour enabled since,
    // or the scene's structure changed (the order generation the pass ended with).
    bool startsDirty_ = true;
    std::uint64_t startsGeneration_ = 0;
    RoutineScheduler routines_;
    std::vector<DestroyEntry> destroys_;
    std::vector<std::pair<std::string, GameObject*>> templates_;
    std::map<std::string, std::vector<GameObject*>, std::less<>> tagged_;
    const std::vector<GameObject*> noneTagged_;
    void AddTagged(GameObject& object);
    void RemoveTagged(GameObject& object, std::string_view tag);
    double fixedTime_ = 0.0;
    Engine* previous_ = nullptr;
};

// The engine's static entry points, as game code calls them.
GameObject* Instantiate(const GameObject* original);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Transform* parent);
void Destroy(Object* object, float delay = 0.0f);
void DontDestroyOnLoad(GameObject* object);

template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> found;
    Engine* engine = Engine::Current();
    if (!engine) return found;
    const ComponentList<T> list = engine->ComponentsOfType<T>();
    found.reserve(list.size());
    for (T* match : list)
        found.push_back(match);
    return found;
}

template <class T>
T* FindObjectOfType() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    const ComponentList<T> list = engine->ComponentsOfType<T>();
    return list.empty() ? nullptr : list[0];
}

}  // namespace fern::platform
