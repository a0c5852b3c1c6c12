#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Marks the marker the level-up layer puts over a hero with unspent points, so it finds its own.
class LevelUpMarker : public platform::Behaviour {};

}  // namespace fern::ui
