#pragma once

#include <string_view>

namespace fern::content {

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
};

}  // namespace fern::content
