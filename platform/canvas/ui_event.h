#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/object.h"
#include "platform/objects/ref.h"

namespace fern::platform {

using UiListenerId = std::uint64_t;

// A widget's listener list (a button's click, a slider's change, ...).
//
// Two kinds of listener, as the engine has them:
// - persistent listeners, the scene's wiring: a behaviour and the name of a method it registered
//   (MethodTable). They are copied with the widget, retargeted to the copies, and run first.
// - run-time listeners, added by code: a std::function (optionally owned by an object, so it is skipped
//   once that object is gone) or a member function of an object (removable by object and method). They are
//   NOT copied when the widget is instantiated: code that wired the original wires the copy again.
//
// Invoke calls the listeners present when it began, in order; a listener added or removed meanwhile
// (also by itself) takes effect from the next Invoke, and none is called after its owner was destroyed.
template <class... Args>
class UiEvent {
public:
    using Call = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : persistent_(other.persistent_) {}
    UiEvent& operator=(const UiEvent& other) {
        if (this != &other) {
            persistent_ = other.persistent_;
            runtime_.clear();
        }
        return *this;
    }

    UiListenerId AddListener(Call call, const Object* owner = nullptr) {
        auto listener = std::make_shared<Listener>();
        listener->owner = owner ? owner->id() : ObjectId{};
        listener->call = std::move(call);
        return Append(std::move(listener));
    }

    template <class T>
    UiListenerId AddListener(T* target, void (T::*method)(Args...)) {
        if (!target) {
            Log::Warning("UiEvent: a listener without a target was not added");
            return 0;
        }
        auto listener = std::make_shared<Listener>(Identify(target, method));
        listener->call = [target, method](Args... args) { (target->*method)(args...); };
        return Append(std::move(listener));
    }

    void RemoveListener(UiListenerId id) {
        std::erase_if(runtime_, [id](const auto& listener) { return listener->id == id; });
    }

    // Removes every run-time listener with that object and method.
    template <class T>
    void RemoveListener(T* target, void (T::*method)(Args...)) {
        if (!target) return;
        const Listener match = Identify(target, method);
        std::erase_if(runtime_, [&match](const auto& listener) { return listener->SameAs(match); });
    }

    // Run-time listeners only; the scene's wiring stays.
    void RemoveAllListeners() { runtime_.clear(); }

    // Scene wiring: call `method` (registered by name on the target's class) on every Invoke; the
    // invoke's value, when there is one, is the call's argument.
    void AddPersistentListener(Behaviour* target, std::string method) {
        static_assert(sizeof...(Args) <= 1, "a method by name takes at most one argument");
        persistent_.push_back({Ref<Behaviour>(target), std::move(method)});
    }

    int GetPersistentEventCount() const { return static_cast<int>(persistent_.size()); }
    int listenerCount() const { return static_cast<int>(runtime_.size()); }

    void Invoke(Args... args) const {
        const std::size_t wired = persistent_.size();
        for (std::size_t i = 0; i < wired && i < persistent_.size(); ++i) {
            const std::string method = persistent_[i].method;
            CallPersistent(persistent_[i].target.get(), method, args...);
        }
        if (runtime_.empty()) return;
        const std::vector<std::shared_ptr<const Listener>> snapshot(runtime_.begin(), runtime_.end());
        for (const auto& listener : snapshot) {
            if (listener->owner && !Object::IsUsable(listener->owner)) continue;
            listener->call(args...);
        }
    }

private:
    using Bytes = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        UiListenerId id = 0;
        ObjectId owner;
        const void* kind = nullptr;
        Bytes method{};
        Call call;

        bool SameAs(const Listener& other) const {
            return kind && owner == other.owner && kind == other.kind && method == other.method;
        }
    };

    struct Persistent {
        Ref<Behaviour> target;
        std::string method;
    };

    template <class M>
    static const void* KindOf() {
        static const char tag = 0;
        return &tag;
    }

    template <class T>
    static Listener Identify(T* target, void (T::*method)(Args...)) {
        using Method = void (T::*)(Args...);
        static_assert(sizeof(Method) <= sizeof(Bytes));
        Listener listener;
        listener.owner = static_cast<const Object*>(target)->id();
        listener.kind = KindOf<Method>();
        std::memcpy(listener.method.data(), &method, sizeof(Method));
        return listener;
    }

    UiListenerId Append(std::shared_ptr<Listener> listener) {
        listener->id = nextId_++;
        const UiListenerId id = listener->id;
        runtime_.push_back(std::move(listener));
        return id;
    }

    static void CallPersistent(Behaviour* target, const std::string& method, Args... args) {
        if (!target || target->IsDestroyPending()) return;
        bool called = false;
        if constexpr (sizeof...(Args) == 0) {
            called = target->CallMethod(method);
        } else if constexpr (sizeof...(Args) == 1) {
            const std::any value(args...);
            called = target->CallMethod(method, &value);
        }
        if (!called) Log::Warning("UiEvent: '" + target->name() + "' has no method '" + method + "'");
    }

    std::vector<Persistent> persistent_;
    std::vector<std::shared_ptr<Listener>> runtime_;
    UiListenerId nextId_ = 1;
};

}  // namespace fern::platform
