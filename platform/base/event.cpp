#include "platform/base/event.h"

#include <algorithm>

namespace fern::platform {

namespace {

// Leaked on purpose: static events of the game are destroyed at exit in no fixed order.
std::vector<EventBase*>& AllEvents() {
    static auto* events = new std::vector<EventBase*>();
    return *events;
}

}  // namespace

EventBase::EventBase() {
    AllEvents().push_back(this);
}

EventBase::~EventBase() {
    auto& events = AllEvents();
    events.erase(std::remove(events.begin(), events.end(), this), events.end());
}

void EventBase::ClearAll() {
    for (EventBase* event : AllEvents())
        event->Clear();
}

int EventBase::CountHandlersOf(ObjectId id) {
    int count = 0;
    for (const EventBase* event : AllEvents())
        if (event->Targets(id)) ++count;
    return count;
}

}  // namespace fern::platform
