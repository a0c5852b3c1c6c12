#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Marks a scene object; it does nothing.
class EmptyMarkerI : public platform::Behaviour {};

}  // namespace fern::ui
