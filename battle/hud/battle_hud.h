#pragma once

#include <string>

#include "core/clear_step.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// The battle's heads-up display: the stage's counters, the experience count-up, the boost badge, the token
// stage's layout, the auto-battle toggle and the game speed (double speed once bought).
class BattleHud : public platform::Behaviour {
public:
    static constexpr float autoPanelWidth = 71.0f;
    static constexpr float manualPanelWidth = 180.0f;
    static constexpr float panelSeconds = 0.3f;
    // After a wave start, the toggle's auto setting comes back this much later.
    static constexpr float reapplySeconds = 0.5f;
    static constexpr float doubleSpeed = 2.0f;

    // Its state is this battle's auto setting.
    platform::Ref<platform::Toggle> autoToggle;
    platform::Ref<platform::Graphic> toggleGraphic;
    platform::Ref<platform::Text> coinsLabel;
    platform::Ref<platform::Text> xpLabel;
    platform::Ref<platform::Text> counterALabel;
    platform::Ref<platform::Text> counterBLabel;
    // Counts up toward the experience pool.
    float shownXp = 0.0f;
    platform::Ref<platform::GameObject> boostBadge;
    // Its width shows the auto state.
    platform::Ref<platform::RectTransform> speedPanel;
    platform::Ref<platform::Image> speedIcon;
    platform::Ref<platform::GameObject> normalPartA;
    platform::Ref<platform::GameObject> normalPartB;
    platform::Ref<platform::GameObject> tokenPart;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ToggleAuto();
    void ToggleSpeed();
    void OnWaveStarted(int wave);
    void OnStageClearStep(core::ClearStep step);

    // The stored setting, 0 normal or 1 double; anything else reads as normal.
    static int StoredSpeed();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void AutoOn();
    void AutoOff();
    void SetPanelWidth(float width, bool tween);
    void ShowSpeedIcon(float speed);
    void ShowCounters();
    void CountUpXp();

    // What a label was last given, so a frame whose value did not move formats nothing.
    struct ShownValue {
        bool set = false;
        double value = 0.0;
        std::string text;
    };
    template <typename Formatter>
    static void ShowValue(const platform::Ref<platform::Text>& label, ShownValue& shown, double value,
                          Formatter format);

    ShownValue shownCoins_;
    ShownValue shownCounterA_;
    ShownValue shownCounterB_;
    ShownValue shownXpText_;
};

}  // namespace fern::battle
