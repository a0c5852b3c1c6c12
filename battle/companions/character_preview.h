#pragma once

#include "core/clear_step.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::battle {

// Shows the companion chosen for battle beside the party in the battle scene, and walks it to its victory
// spot when the stage is cleared.
class CharacterPreview : public platform::Behaviour {
public:
    static constexpr float victoryDrop = 2.0f;
    static constexpr float victorySeconds = 0.5f;

    platform::Ref<platform::Transform> victorySpot;
    platform::Ref<platform::GameObject> preview;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Spawn();
    void Respawn();
    void OnStageClearStep(core::ClearStep step);
    void OnHeroPanelToggled(bool shown);
    void OnCompanionPanelToggled(bool shown);
};

}  // namespace fern::battle
