#pragma once

#include "platform/base/statics.h"

namespace fern::platform {

// What one service stand-in keeps (its settings, the requests it heard, what it holds), put back to a
// fresh `State{}` by every statics reset, so each test starts with the service as a new process has it.
// Each stand-in keeps its own State type in its source file and reads it through StandInState<State>().
template <class State>
State& StandInState();

namespace detail {

template <class State>
void ResetStandInState() {
    StandInState<State>() = State{};
}

// Registered while the program starts, before any test can reset the statics.
template <class State>
inline const bool standInStateRegistered = Statics::Register(&ResetStandInState<State>);

}  // namespace detail

template <class State>
State& StandInState() {
    static State state;
    static_cast<void>(detail::standInStateRegistered<State>);
    return state;
}

}  // namespace fern::platform
