#pragma once

#include <string_view>
#include <vector>

#include "core/clear_step.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"

namespace fern::battle {

// The wave tracker: one numbered node per wave of the stage, joined by connectors, with a marker on the
// wave being fought. It moves on with each wave and goes away once the last one is cleared.
class GridLayoutPanel : public platform::Behaviour {
public:
    static constexpr std::string_view connectorsName = "Connectors";
    static constexpr std::string_view stepClip = "Marker";
    static constexpr float markerSeconds = 0.2f;
    static constexpr float markerDelay = 0.5f;
    static constexpr float burstDepth = -5.0f;

    // The stage's grid count, read when the panel wakes.
    int nodeCount = 0;
    int spacing = 100;
    platform::Ref<platform::GameObject> nodePrefab;
    platform::Ref<platform::GameObject> connectorPrefab;
    platform::Ref<platform::GameObject> marker;
    platform::Ref<platform::ParticleSystem> burst;
    std::vector<platform::Ref<platform::GameObject>> nodes;
    int index = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Build();
    void OnFieldReset();
    void OnStageClearStep(core::ClearStep step);
    void OnSettingsToggled(bool shown);
    void OnItemBagToggled(bool shown);

private:
    float FirstX() const;
    void ShrinkWhile(bool shown);
};

}  // namespace fern::battle
