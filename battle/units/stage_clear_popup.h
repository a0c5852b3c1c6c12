#pragma once

#include <vector>

#include "battle/hud/battle_chest.h"
#include "core/clear_step.h"
#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/time/routine.h"

namespace fern::battle {

// The end of a battle. After the last wave: a slow-motion moment, the result panel and victory sound, the
// three clear steps (victory pose; progress saved; experience shared) and a row of reward chests. After
// the party's defeat: the defeat panel, and nothing recorded. Both end on the buttons that lead on.
class StageClearPopup : public platform::Behaviour {
public:
    static constexpr float slowScale = 0.01f;
    static constexpr float rampStep = 0.01f;
    static constexpr float rampEnd = 0.06f;
    static constexpr float slowWait = 0.01f;
    static constexpr float resultWait = 1.0f;
    static constexpr float poseWait = 1.5f;
    static constexpr float savedWait = 0.5f;
    static constexpr float sharedWait = 1.5f;
    static constexpr float levelUpWait = 1.0f;
    static constexpr float victoryAlpha = 0.5f;
    static constexpr float defeatAlpha = 0.65f;
    static constexpr float slideSeconds = 0.35f;
    static constexpr float defeatSlideDelay = 0.75f;
    static constexpr float rowSeconds = 0.4f;
    static constexpr float chestStagger = 0.15f;
    static constexpr float swapDelay = 0.5f;

    // Darkened behind the panels.
    platform::Ref<platform::Graphic> backdrop;
    // In row order.
    std::vector<platform::Ref<BattleChest>> chests;
    platform::Ref<platform::Transform> chestRow;
    platform::Ref<platform::Transform> buttonsPanel;
    platform::Ref<platform::GameObject> resultPanel;
    // Once a chest has opened, A gives way to B.
    platform::Ref<platform::GameObject> swapA;
    platform::Ref<platform::GameObject> swapB;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnStageResult(core::ClearStep step);
    platform::Routine ClearRoutine();
    void ShowResultPanel();
    void ShowChests();
    platform::Routine ChestRoutine(platform::Ref<BattleChest> chest, float delay);
    // The defeat panel.
    void PopInPanel();
    void SwapAfterDelay();
    void MarkStageDone();
    void OnResultButton1();
    void OnResultButton2();

    static void RegisterMethods(platform::MethodTable& table);

private:
    platform::Routine RampTimeScale();
    void SlideInButtons(bool callOn, float delay);
    void MarkChestWithItem();
};

}  // namespace fern::battle
