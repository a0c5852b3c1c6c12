#pragma once

#include <memory>

#include "platform/sprite/sprite.h"

namespace fern::ui {

// One line of a stage's reward shop: a sprite named like the equipment item it offers.
struct RewardEntry {
    std::shared_ptr<const platform::Sprite> sprite;

    // The power score of the item the sprite names; 0 when there is no such item.
    int GetPower() const;
};

}  // namespace fern::ui
