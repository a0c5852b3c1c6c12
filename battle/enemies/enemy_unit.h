#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/effects/effect_kinds.h"
#include "battle/effects/effect_spawner.h"
#include "battle/hud/charge_bar.h"
#include "battle/units/enemy_manager.h"
#include "core/hit_info.h"
#include "core/unit_info.h"
#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/time/routine.h"
#include "platform/tween/ease.h"
#include "widgets/progress_bar_tween.h"

namespace fern::battle {

// The base of every enemy kind: scaling by the stage's tier, hit reception, the special gauge, the hit
// rolls against heroes, the turn and its hand-over, enraging, the standard motions, markers and info
// signals, death and the kill rewards. The kinds override the actions and react to their skeleton's
// callbacks.
class EnemyUnit : public platform::Behaviour {
public:
    static constexpr float gaugeFull = 100.0f;
    static constexpr float gaugePerAttack = 25.0f;
    static constexpr int enragedPhases = 4;

    platform::Ref<EffectSpawner> effectSpawner;
    // After scaling; the denominator of the health bar and of the gauge share.
    int maxHp = 0;
    platform::Vector3 startPosition;
    platform::Ref<EnemyManager> enemyManager;
    platform::Ref<ui::ProgressBarTween> hpBar;
    platform::Ref<ChargeBar> gaugeBar;
    platform::Ref<platform::Transform> body;
    platform::Ref<platform::SkeletonAnimation> skeleton;
    // Fraction of each hit's damage that is absorbed.
    float armour = 0.0f;
    platform::Ref<core::UnitInfo> info;
    // The heroes of the current action.
    std::vector<platform::Ref<platform::GameObject>> targets;
    // Skips the next enemy phase.
    bool stunned = false;
    bool dead = false;
    // Boss scaling, and immune to instant kills.
    bool isBoss = false;
    // Experience of a kill; starts as the configured hit points.
    int xp = 0;
    int hp = 0;
    // x minimum, y maximum.
    platform::Vector2 damage;
    // Percent.
    float critChance = 0.0f;
    // Percent.
    float dodgeChance = 0.0f;
    // 100 is full; no upper limit.
    float gauge = 0.0f;
    // Centre of the coin reward.
    int coins = 0;
    // Enemy phases left with forced criticals.
    int forcedCrits = 0;

    void Awake() override { Init(); }
    void Start() override { Setup(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMouseExit() override { ClearTargeting(); }
    void OnMouseDown() override { ShowInfo(); }
    void OnMouseUp() override { HideInfo(); }

    virtual void Init();
    virtual void Setup();
    virtual void OnAnimationEnd(platform::AnimationState& state, int track);
    virtual void OnAnimationStart(platform::AnimationState& state, int track);
    virtual void OnAnimationEvent(platform::AnimationState& state, int track,
                                  const platform::AnimationEvent& event);
    // The record is changed in place, and a caller passing it on passes the change.
    virtual void ReceiveHit(core::HitInfo& hit);
    virtual void Dodge(core::HitInfo& hit);
    virtual void ApplyDamage(core::HitInfo& hit);
    virtual void TakeTurn();
    virtual void NormalAction() {}
    virtual void SpecialAction() {}
    virtual void Die();
    virtual void OnMoveDone() {}
    virtual void CalmDown();
    virtual void OnEnrageDone();

    static std::vector<platform::Ref<platform::GameObject>> FindHeroTargets(bool single);
    core::HitInfo RollHit(HitEffectKind effectKind, float multiplier);
    void HitTargets(core::HitInfo& hit);
    void HitAllHeroes(HitEffectKind effectKind, float multiplier);
    void AddGauge(bool byDamage, int amount);
    void ResetGauge();
    void EndTurn();
    void LungeToTarget(float duration, float xOffset);
    void ReturnHome(float duration);
    void ChargeAcross(float duration);
    void MoveToFieldCentre(float duration);
    void MoveToFieldCentreLow(float duration);
    void PlayAnimation(std::string_view name);
    platform::Vector3 GetStrikePosition(const platform::GameObject* hero) const;
    platform::Vector3 GetAnchorPoint() const;
    platform::Vector3 GetCentrePoint() const;
    // Both the hit point of the first target; the unit's own centre when it has none.
    platform::Vector3 GetTargetCentre() const;
    platform::Vector3 GetTargetHitPoint() const;
    void Enrage(float duration);
    void SetArmour(float value) { armour = value; }
    void PlayRoar();
    void ClearStun();
    // At the start of every enemy phase: the stun's look goes once the skipped phase is over, and an
    // enrage wears off.
    void OnEnemyPhase();

    void ClearTargeting();
    void SetTargetMarker(bool show, bool remove);
    void ShowInfo();
    void HideInfo();
    // n small coin pickups at this enemy, with no reward and no event.
    void DropCoins(int n);

    platform::Routine RewardRoutine(int count);
    platform::Routine CoinDropRoutine(int index, bool big);

protected:
    // An action with nothing to play: the idle goes on and the turn ends, so the enemy phase does not wait
    // for ever on a turn that no animation will end.
    void SkipAction();
    // Effect kind 4 at the anchor point, then the gauge starts again.
    void SpecialDoneRule();
    void SpawnEffectAtAnchor(EffectKind kind);
    void SpawnEffectAt(EffectKind kind, platform::Vector3 position);
    void SpawnHitEffectAt(HitEffectKind kind, platform::Vector3 position);
    void PlayAnimationThen(std::string_view name, std::string_view idle);
    // No idle is queued: the animation holds its last pose.
    void PlayAnimationOnly(std::string_view name);
    // The text of what the skeleton plays, which the kinds compare with their animation names.
    std::string CurrentAnimation() const;
    static void Sfx(std::string_view clip, float volume, float pitch);
    static void LoopSfx(std::string_view clip, float volume, float pitch, float seconds);
    // A shot that flies as this unit's own coroutine and lands in `landing`; turned to face its target.
    void Shoot(ProjectileKind kind, platform::Vector3 from, platform::Vector3 to,
               std::function<void()> landing);
    static platform::Vector3 PositionOf(const platform::Component* component);
    static platform::Vector3 HitPointOfHero(const platform::GameObject& hero);
    // The strike point at the first target; where the unit stands when there is none.
    platform::Vector3 StrikePointAtTarget() const;
    // The enemy-tagged objects in the scene, as the summoners count the field.
    static int CountEnemies();

private:
    // The enemy phase whose start the enrage countdown has taken into account.
    int countedPhase_ = 0;
    // What the fall dropped, told once the hit that felled the unit is.
    std::string dropNote_;

    void ScaleByTier();
    void LookUp();
    void WidenStageCoinRange() const;
    bool TakeInstantKill(core::HitInfo& hit);
    void ShowHitEffect(const core::HitInfo& hit);
    void PlayHurtParticles() const;
    void ReactAlive(const core::HitInfo& hit);
    void ReactDead();
    void Stun();
    void DropLoot();
    void SpawnItemDrop();
    void TweenPosition(platform::Vector3 to, float duration, platform::EaseType ease);
    int ComputeReward() const;
    platform::GameObject* FirstTarget() const;
    platform::Collider2D* Collider() const;
};

}  // namespace fern::battle
