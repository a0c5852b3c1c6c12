#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// Puts the stage buttons' markers under itself and clears them all when the stage mode panel closes.
class EventSpawner : public platform::Behaviour {
public:
    // The child that holds the markers made from the set prefab.
    static constexpr std::string_view setHolderName = "MarkerSet";
    static constexpr platform::Vector3 markerLift{0.0f, 0.3f, 0.0f};

    platform::Ref<platform::GameObject> markerPrefab;
    platform::Ref<platform::GameObject> setPrefab;
    std::vector<platform::Ref<platform::GameObject>> spawned;

    void OnEnable() override;
    void OnDisable() override;

    void Spawn(platform::Vector3 position);
    void SpawnFromSet(platform::Vector3 position);
    void OnStageModeChanged(bool on);
};

}  // namespace fern::ui
