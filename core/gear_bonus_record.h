#pragma once

#include "platform/base/math.h"

namespace fern::core {

// What a hero's gear adds to its statistics. Zero on construction, which is also a hero without gear.
struct GearBonusRecord {
    // Added to the physical damage range (x min, y max).
    platform::Vector2 damage;
    // Added to the magic range (x min, y max).
    platform::Vector2 magic;
    int hp = 0;
    // Percent.
    float critChance = 0.0f;
    // Percent added to the hero's share of a cleared stage's experience.
    float xpBonus = 0.0f;
    int strength = 0;
    int agility = 0;
    int intellect = 0;
    int vitality = 0;
};

}  // namespace fern::core
