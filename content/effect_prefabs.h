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

    static void RegisterAll();
};

}  // namespace fern::content
