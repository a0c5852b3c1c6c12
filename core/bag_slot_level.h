#pragma once

namespace fern::core {

// A bag slot picture that keeps its own level badge; the gear bag reads the level through this, as the
// picture's class belongs to the menus above.
struct BagSlotLevel {
    virtual ~BagSlotLevel() = default;
    // The number the level badge's sprite spells.
    virtual int GetItemLevel() const = 0;
};

}  // namespace fern::core
