#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "platform/objects/object.h"

namespace fern::platform {

// A multicast callback owned by one instance (a skeleton's animation state, a renderer's reset), with the
// rules of the engine's static events: adding appends (twice means called twice), removing takes out the last
// matching handler, a raise calls the handlers present when it began, in order, skipping those whose target
// was destroyed meanwhile; nested raises work. Unlike a static event it is not listed for the left-behind
// check: its handlers die with the instance, so a unit that never unsubscribes from its own skeleton leaks
// nothing. A copy starts with no handlers.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    // The target may be of a class derived from the method's, so a base class can pass its own handler.
    template <class T, class U>
    requires std::is_base_of_v<U, T>
    void Add(T* target, void (U::*method)(Args...)) {
        handlers_.push_back(MakeMember(static_cast<U*>(target), method));
    }
    void Add(void (*function)(Args...)) { handlers_.push_back(MakeFree(function)); }

    template <class T, class U>
    requires std::is_base_of_v<U, T>
    void Remove(T* target, void (U::*method)(Args...)) {
        RemoveLast(MakeMember(static_cast<U*>(target), method));
    }
    void Remove(void (*function)(Args...)) { RemoveLast(MakeFree(function)); }

    bool HasHandlers() const { return !handlers_.empty(); }
    std::size_t HandlerCount() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }
    bool Targets(ObjectId id) const {
        for (const Handler& handler : handlers_)
            if (handler.checked && handler.target == id) return true;
        return false;
    }

    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot) {
            if (handler.checked && !Object::IsUsable(handler.target)) continue;
            handler.call(handler, args...);
        }
    }

private:
    using Bytes = std::array<std::byte, 2 * sizeof(void*)>;
    struct Handler {
        ObjectId target;
        bool checked = false;
        void* object = nullptr;
        const void* kind = nullptr;
        Bytes callable{};
        void (*call)(const Handler&, Args...) = nullptr;

        bool SameAs(const Handler& other) const {
            return object == other.object && target == other.target && kind == other.kind &&
                   callable == other.callable;
        }
    };

    template <class F>
    static const void* KindOf() {
        static const char tag = 0;
        return &tag;
    }

    template <class U>
    static Handler MakeMember(U* target, void (U::*method)(Args...)) {
        using Method = void (U::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(Bytes));
        Handler handler;
        if constexpr (std::is_base_of_v<Object, U>) {
            handler.target = static_cast<const Object*>(target)->id();
            handler.checked = true;
        }
        handler.object = target;
        handler.kind = KindOf<Method>();
        std::memcpy(handler.callable.data(), &method, sizeof(Method));
        handler.call = [](const Handler& self, Args... args) {
            Method m;
            std::memcpy(&m, self.callable.data(), sizeof(Method));
            (static_cast<U*>(self.object)->*m)(args...);
        };
        return handler;
    }

    static Handler MakeFree(void (*function)(Args...)) {
        using Function = void (*)(Args...);
        Handler handler;
        handler.kind = KindOf<Function>();
        std::memcpy(handler.callable.data(), &function, sizeof(Function));
        handler.call = [](const Handler& self, Args... args) {
            Function f;
            std::memcpy(&f, self.callable.data(), sizeof(Function));
            f(args...);
        };
        return handler;
    }

    void RemoveLast(const Handler& match) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->SameAs(match)) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<Handler> handlers_;
};

}  // namespace fern::platform
