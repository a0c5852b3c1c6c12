#pragma once

#include "menus/map/stage_button.h"
#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// An icon beside a stage button that lights up, with a pulsing marker, once its stage is cleared at the
// chosen tier.
class StageModeIcon : public platform::Behaviour {
public:
    static constexpr float refreshDelay = 0.01f;
    static constexpr float markerScale = 1.2f;
    static constexpr float pulseScale = 1.5f;
    static constexpr float pulseSeconds = 1.0f;

    platform::Ref<StageButton> stageButton;
    platform::Ref<platform::GameObject> marker;
    // The icon's own picture.
    platform::Ref<platform::Image> image;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnStageModeChanged(bool shown);

    void Refresh();
    bool touchable() const;

    static void RegisterMethods(platform::MethodTable& table);

private:
    void SetTouch(bool on);
};

}  // namespace fern::ui
