#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

namespace fern::platform {

// An opaque, generation-checked id: a slot in the object registry plus the generation the slot had when
// the object took it. A destroyed object's slot is reused with a new generation, so old ids test dead.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object;

namespace detail {

// The registry's slots behind every ObjectId (object.cpp keeps them); here so a handle resolves inline, on
// the hot path, without a call. Constant-initialised, so reading them pays no guard.
struct RegistrySlot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};
inline const RegistrySlot* registrySlots = nullptr;
inline std::size_t registrySize = 0;

}  // namespace detail

// Base of everything the engine owns and hands out by handle: game objects and components.
class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Every object's memory comes from the engine's pool (object_pool.h); the virtual destructor hands the
    // whole object's size back.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* block, std::align_val_t alignment) noexcept {
        ::operator delete(block, alignment);
    }

    ObjectId id() const { return id_; }
    // True once Destroy was called on this object (or its game object); it still exists until frame end.
    bool IsDestroyPending() const { return destroyPending_; }

    // Live object for an id, or null when it is gone.
    static Object* Resolve(ObjectId id) {
        if (id.generation == 0 || id.index >= detail::registrySize) return nullptr;
        const detail::RegistrySlot& slot = detail::registrySlots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    // Alive and not waiting to be destroyed.
    static bool IsUsable(ObjectId id);

protected:
    friend class Engine;
    friend class GameObject;
    // Which of the two kinds of object this is, so the engine's bulk work tells them apart without a cast.
    enum class ObjectKind : std::uint8_t { Other, GameObject, Component };
    explicit Object(ObjectKind kind);
    ObjectKind objectKind() const { return kind_; }
    void MarkDestroyPending() { destroyPending_ = true; }
    // Gone for every handle from now on, though the memory is freed a little later (with others, in one
    // pass).
    void Retire();

private:
    ObjectId id_;
    ObjectKind kind_ = ObjectKind::Other;
    bool destroyPending_ = false;
    bool retired_ = false;
};

}  // namespace fern::platform
