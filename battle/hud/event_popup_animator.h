#pragma once

#include "core/clear_step.h"
#include "platform/base/math.h"
#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::battle {

// Slides the phase banner panel in at the start and out at the victory, and swaps its two banners as the
// player and enemy phases take turns.
class EventPopupAnimator : public platform::Behaviour {
public:
    static constexpr float showColourSeconds = 0.2f;
    static constexpr float showScaleSeconds = 0.3f;
    static constexpr float hideSeconds = 0.5f;
    static constexpr float popScale = 3.0f;
    static constexpr float slideSeconds = 0.3f;

    // Shown in the player phase.
    platform::Ref<platform::Graphic> firstGraphic;
    // Shown in the enemy phase.
    platform::Ref<platform::Graphic> secondGraphic;
    platform::Vector3 homePosition;
    platform::Ref<platform::Transform> panel;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowFirst();
    // Leaves both banners alone while the first is still fading.
    void ShowSecond();
    void OnStageClearStep(core::ClearStep step);

    static void FadePanel(platform::Graphic* graphic, bool show);
};

}  // namespace fern::battle
