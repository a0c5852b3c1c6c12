#pragma once

#include <string_view>

namespace fern::content {

// The seven companion prefabs (named by the companion prefix and their CompanionKind member name), each
// with its skeleton data, and the three grade badges.
struct CompanionPrefabs {
    // The companion animations' lengths and where their events are keyed.
    static constexpr float healLength = 0.5f;
    static constexpr float healTime = 0.25f;
    static constexpr float attackLength = 1.0f;
    static constexpr float lungeTime = 0.125f;
    static constexpr float voiceTime = 0.25f;
    static constexpr float hitTime = 0.5f;
    static constexpr float returnTime = 0.625f;
    static constexpr float skillLength = 0.5f;
    static constexpr float coinSoundTime = 0.125f;
    static constexpr float blastLength = 1.0f;
    static constexpr float stepTime = 0.25f;
    static constexpr float showLength = 0.5f;

    static void RegisterAll();
};

}  // namespace fern::content
