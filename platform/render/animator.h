#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/behaviour.h"

namespace fern::platform {

// An animation state machine stand-in: plays states by name, headless. A state's events send their
// method to the object's behaviours once the state has played for the event's time (scaled), as the
// engine's animation events do; a state played again starts its events over.
class Animator : public Behaviour {
public:
    struct StateEvent {
        std::string state;
        float time = 0.0f;
        std::string method;
    };

    std::vector<StateEvent> events;

    void Play(std::string_view state);
    const std::string& currentState() const { return state_; }
    float stateTime() const { return elapsed_; }

    void Update() override;

private:
    std::string state_;
    float elapsed_ = 0.0f;
    // Events of the current state already sent, by index in `events`.
    std::vector<bool> sent_;
};

}  // namespace fern::platform
