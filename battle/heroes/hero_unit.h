#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/effects/effect_kinds.h"
#include "battle/effects/effect_spawner.h"
#include "battle/heroes/xp_panel.h"
#include "battle/hud/charge_bar.h"
#include "core/clear_step.h"
#include "core/hero_body.h"
#include "core/hero_stats.h"
#include "core/hero_type.h"
#include "core/hit_info.h"
#include "core/skill_slot.h"
#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/time/routine.h"
#include "widgets/progress_bar_tween.h"

namespace fern::battle {

class HeroRoster;

// The base of the four hero kinds: statistics, health and rage bars, hit reception, rage, freezing, death
// and the lost battle, revival, the bookkeeping of a turn, auto mode, the victory steps and, in the home
// scene, the locked look. The kinds supply the attacks, supports and skills.
class HeroUnit : public core::HeroBody {
public:
    static constexpr float rageFull = 100.0f;
    static constexpr int maxXpLevel = 120;
    static constexpr float defeatDelay = 1.0f;

    core::HeroType heroType = core::HeroType::Hero1;
    int baseStrength = 0;
    int baseAgility = 0;
    int baseIntellect = 0;
    int baseVitality = 0;
    platform::Ref<ui::ProgressBarTween> hpBar;
    platform::Ref<ChargeBar> rageBar;
    platform::Ref<XpPanel> xpPanel;
    platform::Ref<platform::Transform> body;
    platform::Ref<platform::SkeletonAnimation> skeleton;
    platform::Vector3 startPosition;
    platform::Ref<HeroRoster> roster;
    // Made at set-up and never replaced afterwards, so the pointers handed out stay good.
    std::optional<core::HeroStats> stats;
    platform::Ref<EffectSpawner> effectSpawner;
    std::vector<platform::Ref<platform::GameObject>> enemyTargets;
    std::vector<platform::Ref<platform::GameObject>> allyTargets;
    platform::Ref<platform::Transform> readyMarker;
    // The slot UseSkill gets; `SkillSlot{}` for none.
    core::SkillSlot chosenSkill{};
    // Fraction of each damage hit that is absorbed.
    float armour = 0.0f;
    platform::Ref<platform::ParticleSystem> castParticles;
    bool acted = false;
    // Skips the next player phase.
    bool frozen = false;
    bool dragging = false;

    void Awake() override { Init(); }
    void Start() override { Setup(); }
    void OnEnable() override;
    void OnDisable() override;
    // The player's drag, in the battle scene (hero_unit_drag.cpp).
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnMouseExit() override;
    static void RegisterMethods(platform::MethodTable& table);

    virtual void Init();
    virtual void Setup();
    virtual void OnAnimationEnd(platform::AnimationState& state, int track);
    virtual void OnAnimationEvent(platform::AnimationState& state, int track,
                                  const platform::AnimationEvent& event);
    virtual void Attack() { MarkActed(); }
    virtual void Support() { MarkActed(); }
    virtual void UseSkill(core::SkillSlot /*skill*/) { MarkActed(); }
    virtual void Die();
    // The record is changed in place.
    virtual void ReceiveHit(core::HitInfo& hit);
    virtual void Dodge(core::HitInfo& hit);
    virtual void ApplyDamage(core::HitInfo& hit);
    virtual void OnPlayerPhase() { acted = false; }

    core::HeroType HeroKind() const override { return heroType; }
    platform::SkeletonAnimation* GearSkeleton() const override { return skeleton.get(); }
    core::HeroStats* Stats() override { return stats ? &*stats : nullptr; }
    core::HeroStats& ReloadStats() override;
    bool IsAlive() const;

    void AddRage(bool byDamage, int amount);
    void ResetRage();
    void Revive();
    void Freeze();
    void ClearFreeze();
    void SetReadyMarker(bool shown);
    void AutoAct();
    void MarkActed();
    void EndAction();
    void ContinueAuto();
    platform::Vector3 GetHitPoint() const;
    platform::Vector3 GetAnchorPoint() const;
    // The first enemy of the action, or none on an empty field.
    platform::GameObject* FirstEnemyTarget() const;

    static std::vector<platform::Ref<platform::GameObject>> FindEnemyTargets(bool one);
    static std::vector<platform::Ref<platform::GameObject>> FindAllHeroes();
    void HitEnemyTargets();
    void SpawnEffectOnAllies(int kind);
    void OnLevelUp();
    void RefreshLook();

    void OnWaveCleared();
    void OnStageResult(core::ClearStep step);
    void OnSettingsToggled(bool open);
    void OnTeamViewToggled(bool shown);

    platform::Routine DefeatRoutine();

    // The drag's parts: the held-press info pop-up, the ally marker and whether the player may command
    // the hero now.
    static constexpr std::string_view longPressRoutineName = "LongPressRoutine";
    static constexpr float longPressSeconds = 0.15f;
    void LongPressInfo(bool start);
    platform::Routine LongPressRoutine();
    void SetAllyMarker(bool show);
    bool IsCommandable() const;

protected:
    // The idle loop queued behind a one-shot animation on track 0.
    void PlayThenIdle(std::string_view animation);
    platform::Collider2D* Collider() const;
    void SpawnEffect(EffectKind kind, bool attach, platform::Vector3 position);
    // A skill slot outside 1 to 3 (a damaged saved choice) does nothing, and the turn still ends.
    void SkipUnknownSkill(core::SkillSlot skill);

private:
    void LookUpChildren();
    void LookUpBattleObjects();
    void HideBars();
    void ShowHitEffect(const core::HitInfo& hit);
    void PlayHurtParticles() const;
    void SetTint(float red, float green, float blue);
    void SetRedGreen(float value);
    void SetColliderEnabled(bool enabled);
    void ShowVictoryPose();
    void ShowResultPanel();
    void ShareStageXp();
    void ShowUnlocked();
    void ShowLocked();
    void AimAt(platform::GameObject* under);
    void AimAtEnemy(platform::GameObject* enemy);
    void AimAtAlly(platform::GameObject* ally);
    void AimAtSkillIcon(const platform::GameObject* icon);
    void ActOnRelease();
    void SpawnHitEffect(HitEffectKind kind, platform::Vector3 position);
};

}  // namespace fern::battle
