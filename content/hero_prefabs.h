#pragma once

#include <string>
#include <string_view>

#include "content/data_record.h"
#include "core/hero_type.h"

namespace fern::content {

struct ContentData;

// The four hero kinds' battle prefabs, one per record of type "hero" in the data files, named by the hero
// prefix and the hero object's name (Heroes/Hero1 ... Heroes/Hero4, as the party formation loads them), and
// their projectiles.
struct HeroPrefabs {
    static constexpr std::string_view arrow = "Projectiles/HeroArrow";
    static constexpr std::string_view magicBolt = "Projectiles/MagicBolt";
    static constexpr std::string_view stunBolt = "Projectiles/StunBolt";
    static constexpr std::string_view starBolt = "Projectiles/StarBolt";

    // One hero kind as the data files give it: base attributes, absorbed share of each hit, and the texts of
    // the info pop-up.
    struct Record {
        core::HeroType kind{};
        // The class that acts it out: AreaHero, RangedHero, HealerHero or MeleeHero.
        std::string className;
        std::string displayName;
        std::string role;
        int strength = 0;
        int agility = 0;
        int intellect = 0;
        int vitality = 0;
        float armour = 0.0f;
        DataName id;
    };

    static void Read(DataRecord& record, ContentData& data);
    // Every hero kind has a record and a skeleton.
    static void Check(ContentData& data, DataErrors& errors);

    static std::string Name(core::HeroType kind);
    static void RegisterAll();
};

}  // namespace fern::content
