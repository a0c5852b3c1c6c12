#pragma once

#include <string_view>

#include "content/data_record.h"
#include "platform/base/math.h"

namespace fern::content {

struct ContentData;

// Every prefab the effect spawner and the units load: effects, hit effects and projectiles by kind, the
// floating numbers, the markers, the sweeping hit object and the drops.
struct EffectPrefabs {
    static constexpr std::string_view hitNumber = "Effects/HitNumber";
    static constexpr std::string_view rewardNumber = "Effects/RewardNumber";
    static constexpr std::string_view tokenRewardNumber = "Effects/TokenRewardNumber";
    static constexpr std::string_view statusMarker = "Effects/StatusMarker";
    static constexpr std::string_view stunMarker = "Effects/StunMarker";
    // The items the two item drops are: copies named like the item, so a find goes into the bag under it.
    static constexpr std::string_view commonDropItem = "Hero1Weapon1";
    static constexpr std::string_view rareDropItem = "Hero1Weapon3";

    static void RegisterAll();

    // How the effects look and last, from the "effects" record.
    struct Look {
        bool read = false;
        platform::Color damageColour;
        // How long a plain effect's particles play.
        float particleSeconds = 0.0f;
        // The sweeping hit object's trigger box.
        platform::Vector2 sweepSize;
    };
    static void ReadLook(DataRecord& record, ContentData& data);
    static void CheckLook(ContentData& data, DataErrors& errors);
};

}  // namespace fern::content
