#pragma once

#include <string_view>

#include "core/inventory.h"

namespace fern::content {

// The hero screen's gear parts on one canvas, for driving them by pointer: the bag grid (3 × 4 slots),
// the five gear slots, the trash slot, the item upgrade panel with its merge cells, the item tooltip and
// the four heroes.
struct HeroScreenTestScene {
    static constexpr std::string_view sceneName = "HeroScreenTestScene";
    static constexpr int bagColumns = 3;
    static constexpr int bagRows = 4;
    static_assert(bagColumns * bagRows == core::Inventory::bagCapacity);

    static void Build();
};

}  // namespace fern::content
