#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/render/camera.h"

namespace fern::core {
class HeroBody;
}

namespace fern::ui {

// Under the camera that draws them: one marker over every hero with unspent points. The camera is in
// front while the hero panel is shown.
class LevelUpMarkers : public platform::Behaviour {
public:
    static constexpr float frontDepth = 5.0f;
    static constexpr float backDepth = -1.0f;

    // Carries a LevelUpMarker.
    platform::Ref<platform::GameObject> markerPrefab;
    platform::Ref<platform::Camera> markerCamera;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetCameraDepth(bool front);
    void OnTeamViewToggled(bool shown);
    void OnHeroPanelToggled(bool shown);
    void OnHeroStatsChanged(core::HeroBody* hero);
    void Refresh();
    // Loads the battle scene at once, without the loading scene; for scene wiring.
    void StartBattle();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
