/*
 * Gives each object a generation-checked id and keeps the table that turns ids back into objects.
 * Constructors reserve a slot and bind the object to it; Retire or the destructor releases the
 * slot for reuse. While an ActiveClone is in force, copies take the ids reserved in its CloneMap,
 * so an id can be translated to its copy's before that copy is built.
 */
#include "platform/objects/object.h"

#include <unordered_map>
#include <vector>

#include "platform/objects/clone_scope.h"
#include "platform/objects/object_pool.h"
#include "platform/objects/ref.h"

namespace fern::platform {

namespace {

using detail::RegistrySlot;

// RegistrySlot table behind every ObjectId. Generations start at 1 so a default id is never alive. Where
// the slots are is published for the inline Object::Resolve whenever they move.
class Registry {
public:
    ObjectId Reserve() {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
            detail::registrySlots = slots_.data();
            detail::registrySize = slots_.size();
        }
        RegistrySlot& slot = slots_[index];
        // If slot 7 was released at generation 3, its next user gets generation 4, and old ids
        // with 3 stop resolving.
        ++slot.generation;
        // Generation 0 means no object, so a counter that wraps skips it.
        if (slot.generation == 0) slot.generation = 1;
        // A reserved id resolves to null until Bind is called.
        slot.object = nullptr;
        return {index, slot.generation};
    }

    void Bind(ObjectId id, Object* object) { slots_[id.index].object = object; }

    void Release(ObjectId id) {
        if (id.index >= slots_.size() || slots_[id.index].generation != id.generation) return;
        slots_[id.index].object = nullptr;
        free_.push_back(id.index);
    }

private:
    std::vector<RegistrySlot> slots_;
    std::vector<std::uint32_t> free_;
};

Registry& TheRegistry() {
    // Never deleted, so objects destroyed during program exit can still release their ids.
    static auto* registry = new Registry();
    return *registry;
}

CloneMap* currentClone = nullptr;

}  // namespace

ObjectId CloneMap::Reserve(ObjectId original) {
    const ObjectId copy = TheRegistry().Reserve();
    map_[original.index] = {original, copy};
    return copy;
}

ObjectId CloneMap::Find(ObjectId original) const {
    auto it = map_.find(original.index);
    // The map is keyed by slot index alone, so the full id is compared to reject another
    // generation of the same slot.
    if (it == map_.end() || it->second.first != original) return {};
    return it->second.second;
}

// Clones can nest: each scope restores the map that was current before it, so scopes must end in
// reverse order.
ActiveClone::ActiveClone(CloneMap& map) : previous_(currentClone) {
    currentClone = &map;
}
ActiveClone::~ActiveClone() {
    currentClone = previous_;
}

ObjectId CloneScope::Remap(ObjectId id) {
    if (!currentClone) return id;
    const ObjectId copy = currentClone->Find(id);
    // Ids outside the cloned set stay as they are, so a copy keeps pointing at the same outside
    // object.
    return copy ? copy : id;
}

Object::Object() : Object(ObjectKind::Other) {}

Object::Object(ObjectKind kind) : id_(TheRegistry().Reserve()), kind_(kind) {
    TheRegistry().Bind(id_, this);
}

// Only the kind is copied; the pending and retired flags start false.
Object::Object(const Object& other) : kind_(other.kind_) {
    const ObjectId reserved = currentClone ? currentClone->Find(other.id_) : ObjectId{};
    id_ = reserved ? reserved : TheRegistry().Reserve();
    TheRegistry().Bind(id_, this);
}

void* Object::operator new(std::size_t size) {
    return ObjectPool::Allocate(size);
}

void Object::operator delete(void* block, std::size_t size) noexcept {
    ObjectPool::Release(block, size);
}

Object::~Object() {
    if (!retired_) TheRegistry().Release(id_);
}

void Object::Retire() {
    // The generation does not change until the slot is reused, so a second Release would still
    // match and list the slot as free twice. The flag prevents that, here and in the destructor.
    if (retired_) return;
    TheRegistry().Release(id_);
    retired_ = true;
}

bool Object::IsUsable(ObjectId id) {
    const Object* object = Resolve(id);
    return object && !object->destroyPending_;
}

}  // namespace fern::platform
