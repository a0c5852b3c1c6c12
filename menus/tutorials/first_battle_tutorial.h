#pragma once

#include "core/clear_step.h"
#include "core/hero_type.h"
#include "menus/tutorials/tutorial_steps.h"
#include "platform/base/math.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/time/routine.h"

namespace fern::battle {
class EnemyUnit;
}
namespace fern::core {
class HeroStats;
class UnitInfo;
}  // namespace fern::core
namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// The first battle's lesson, on the hand pointer: hold the hero, hold the enemy, then drag the hero onto
// the enemy. The input lock keeps unit info pop-ups from closing on their own while the hand leads.
class FirstBattleTutorial : public TutorialSteps {
public:
    static constexpr float handLift = 1.5f;

    platform::Ref<platform::GameObject> infoHint;
    platform::Ref<platform::GameObject> dragHint;
    platform::Ref<platform::GameObject> preAttackHint;
    platform::Ref<platform::GameObject> postAttackHint;
    platform::Ref<platform::GameObject> hero;
    platform::Ref<platform::GameObject> enemy;
    platform::Ref<platform::Transform> dragHand;
    platform::Vector3 startPosition{};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    platform::Routine HandRoutine();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void OnHeroInfo(core::UnitInfo* info, core::HeroType kind, core::HeroStats* stats,
                    platform::Vector3 position);
    void OnEnemyInfo(core::UnitInfo* info, battle::EnemyUnit* unit, platform::Vector3 position);
    void OnAction(int code);
    void OnClearStep(core::ClearStep step);
    // Puts the hand over the unit's collider and starts tapping.
    void PointAt(platform::GameObject* unit);
    bool lockedInput_ = false;
};

}  // namespace fern::ui
