#pragma once

#include "platform/objects/behaviour.h"

namespace fern::battle {

// Marks the home screen's team view: heroes standing below it refresh their locked look when it opens or
// closes.
class TeamViewStand : public platform::Behaviour {};

}  // namespace fern::battle
