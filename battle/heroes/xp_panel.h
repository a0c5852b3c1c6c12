#pragma once

#include "platform/objects/behaviour.h"

namespace fern::battle {

// Marks a hero's result panel: shown at the victory, where the hero's share of the experience pops up.
class XpPanel : public platform::Behaviour {};

}  // namespace fern::battle
