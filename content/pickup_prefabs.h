#pragma once

namespace fern::content {

// The two coin pickups that enemies and the coin companion drop: a small coin worth 1 and a big one
// worth 10, each with its glint.
struct PickupPrefabs {
    static void RegisterAll();
};

}  // namespace fern::content
