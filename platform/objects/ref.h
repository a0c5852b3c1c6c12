#pragma once

#include <type_traits>

#include "platform/objects/object.h"

namespace fern::platform {

// While a template is being copied, handles that point into the template are redirected to the copies.
class CloneScope {
public:
    static ObjectId Remap(ObjectId id);
};

// A weak handle to an engine object. It tests false once the object is destroyed; never keep a raw pointer
// to another object past the current call, keep one of these. Copied or assigned while a template is being
// copied (a component's copy constructor), a handle into the template lands on the copy's own object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
    Ref(const Ref& other) : id_(CloneScope::Remap(other.id_)) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : id_(CloneScope::Remap(other.id())) {}
    Ref& operator=(const Ref& other) {
        id_ = CloneScope::Remap(other.id_);
        return *this;
    }

    T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    ObjectId id_;
};

}  // namespace fern::platform
