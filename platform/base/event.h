#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/base/signal.h"
#include "platform/objects/object.h"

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
    // Number of events that still hold a handler pointing at this object.
    static int CountHandlersOf(ObjectId id);
};

// A static multicast event with the engine's rules (those of Signal), listed so tests can clear every event
// at once and a destroyed component that left a handler behind is reported.
template <class... Args>
class Event : public EventBase {
public:
    template <class T, class U>
    requires std::is_base_of_v<U, T>
    void Add(T* target, void (U::*method)(Args...)) { handlers_.Add(target, method); }
    void Add(void (*function)(Args...)) { handlers_.Add(function); }

    template <class T, class U>
    requires std::is_base_of_v<U, T>
    void Remove(T* target, void (U::*method)(Args...)) { handlers_.Remove(target, method); }
    void Remove(void (*function)(Args...)) { handlers_.Remove(function); }

    bool HasHandlers() const { return handlers_.HasHandlers(); }
    std::size_t HandlerCount() const { return handlers_.HandlerCount(); }

    // Calls every handler; does nothing when there are none.
    void Raise(Args... args) const { handlers_.Raise(args...); }

    void Clear() override { handlers_.Clear(); }
    bool Targets(ObjectId id) const override { return handlers_.Targets(id); }

private:
    Signal<Args...> handlers_;
};

}  // namespace fern::platform
