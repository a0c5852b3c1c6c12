#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object.h"

namespace fern::platform {

// Bookkeeping shared by every static event: a reset for tests and the left-behind-handler check.
class EventBase {
public:
    EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    virtual ~EventBase();

    virtual void Clear() = 0;
    virtual bool Targets(ObjectId id) const = 0;

    static void ClearAll();
    // Number of handlers of any event that still point at this object.
    static int CountHandlersOf(ObjectId id);
};

// A multicast event with the engine's rules: adding appends (twice means called twice), removing takes the
// last matching handler, a raise calls the handlers present when it began, in order, skipping those whose
// target was destroyed meanwhile; nested raises work.
template <class... Args>
class Event : public EventBase {
public:
    template <class T>
    void Add(T* target, void (T::*method)(Args...)) {
        handlers_.push_back(MakeMember(target, method));
    }
    void Add(void (*function)(Args...)) { handlers_.push_back(MakeFree(function)); }

    template <class T>
    void Remove(T* target, void (T::*method)(Args...)) {
        RemoveLast(MakeMember(target, method));
    }
    void Remove(void (*function)(Args...)) { RemoveLast(MakeFree(function)); }

    bool HasHandlers() const { return !handlers_.empty(); }
    std::size_t HandlerCount() const { return handlers_.size(); }

    // Calls every handler; does nothing when there are none.
    void Raise(Args... args) const {
        if (handlers_.empty()) return;
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot) {
            if (handler.target && !Object::IsUsable(handler.target)) continue;
            handler.call(handler, args...);
        }
    }

    void Clear() override { handlers_.clear(); }
    bool Targets(ObjectId id) const override {
        for (const Handler& handler : handlers_)
            if (handler.target == id) return true;
        return false;
    }

private:
    using Bytes = std::array<std::byte, 2 * sizeof(void*)>;
    struct Handler {
        ObjectId target;
        Object* object = nullptr;
        const void* kind = nullptr;
        Bytes callable{};
        void (*call)(const Handler&, Args...) = nullptr;

        bool SameAs(const Handler& other) const {
            return target == other.target && kind == other.kind && callable == other.callable;
        }
    };

    template <class T>
    static const void* KindOf() {
        static const char tag = 0;
        return &tag;
    }

    template <class T>
    static Handler MakeMember(T* target, void (T::*method)(Args...)) {
        using Method = void (T::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(Bytes));
        Handler handler;
        handler.target = static_cast<const Object*>(target)->id();
        handler.object = target;
        handler.kind = KindOf<Method>();
        std::memcpy(handler.callable.data(), &method, sizeof(Method));
        handler.call = [](const Handler& self, Args... args) {
            Method m;
            std::memcpy(&m, self.callable.data(), sizeof(Method));
            (static_cast<T*>(self.object)->*m)(args...);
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
