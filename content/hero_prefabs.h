#pragma once

#include <string>
#include <string_view>

#include "core/hero_type.h"

namespace fern::content {

// The four hero kinds' battle prefabs, named by the hero prefix and the hero object's name (Heroes/Hero1 ...
// Heroes/Hero4, as the party formation loads them), and their projectiles. Kind 1 is the area hero, 2 the
// ranged, 3 the healer and 4 the melee hero.
struct HeroPrefabs {
    static constexpr std::string_view arrow = "Projectiles/HeroArrow";
    static constexpr std::string_view magicBolt = "Projectiles/MagicBolt";
    static constexpr std::string_view stunBolt = "Projectiles/StunBolt";
    static constexpr std::string_view starBolt = "Projectiles/StarBolt";

    static std::string Name(core::HeroType kind);
    static void RegisterAll();
};

}  // namespace fern::content
