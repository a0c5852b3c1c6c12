#pragma once

#include "platform/objects/behaviour.h"

namespace fern::battle {

// Marks the child that shows that a hero may act in this player phase.
class ReadyMarker : public platform::Behaviour {};

}  // namespace fern::battle
