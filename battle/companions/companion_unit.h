#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "battle/companions/companion_texts.h"
#include "battle/companions/skill_info.h"
#include "battle/effects/effect_spawner.h"
#include "core/audio_hub.h"
#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite_renderer.h"

namespace fern::battle {

// The base of the seven companion kinds: power by level and grade, the critical roll, the companion
// phase's hooks, target finders, the dash out and back, the grade badge and the skill texts of the
// companion screens. The kinds act through their skeleton's events.
class CompanionUnit : public platform::Behaviour {
public:
    static constexpr float critThreshold = 10.0f;

    // Damage or heal before levels and grade: x minimum, y maximum.
    platform::Vector2 powerRange;
    // Base of the single power value: a chance or a percent.
    float basePower = 0.0f;
    // Added once per level to both ends of the range and to the value.
    float powerPerLevel = 0.0f;
    int colourIndex = 0;
    platform::Ref<platform::SpriteRenderer> tierBadge;
    // From this level on the skill texts show the max-level text.
    int maxLevel = 30;
    platform::Ref<platform::SkeletonAnimation> skeleton;
    platform::Ref<platform::GameObject> target;
    std::vector<platform::Ref<platform::GameObject>> targets;
    platform::Ref<EffectSpawner> effects;
    platform::Vector3 homePosition;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnAnimationComplete(platform::AnimationState& state, int track, int loops);
    virtual void OnEnemyCoinsDropped(int /*amount*/) {}
    virtual void OnAnimationEvent(platform::AnimationState& /*state*/, int /*track*/,
                                  const platform::AnimationEvent& /*event*/) {}
    virtual void TakeTurn() {}
    virtual std::optional<SkillInfo> BuildSkillInfoChinese(int /*slot*/, int /*grade*/) const {
        return std::nullopt;
    }
    virtual std::optional<SkillInfo> BuildSkillInfoOther(int /*slot*/, int /*grade*/) const {
        return std::nullopt;
    }
    virtual void PlayShowcase() {}

    void OnCompanionPanelToggled(bool shown);
    // One pass of the animation, then the idle loop.
    void PlayAnimation(std::string_view name);
    static bool RollCrit();
    void SetTierBadge(int grade);
    // Grade 0 stands for the battle grade.
    platform::Vector2 GetPowerRange(int slot, int levelOffset, float grade) const;
    float GetPowerValue(int slot, int levelOffset, float grade) const;
    void DashToRandomEnemy(float duration);
    void ReturnHome(float duration);
    static platform::GameObject* PickRandomEnemy();
    // The hero with the lowest health bar below full; none when every hero is at full health.
    static platform::GameObject* FindMostWoundedHero();
    static std::vector<platform::Ref<platform::GameObject>> FindAllHeroes();
    static std::vector<platform::Ref<platform::GameObject>> FindAllEnemies();
    std::optional<SkillInfo> GetSkillInfo(int slot, int grade) const;

protected:
    // The companion's turn is over: the next player phase begins.
    static void EndTurn();
    static int BattleSlot();
    // An amount drawn from the battle range with grade argument g.
    int DrawAmount(float grade) const;
    SkillInfo BuildRangeInfo(const CompanionTexts::Skill& texts, std::string_view maxText, int slot,
                             int grade) const;
    SkillInfo BuildValueInfo(const CompanionTexts::Skill& texts, std::string_view maxText, int slot,
                             int grade, bool plainNumbers) const;
    void PlaySfx(std::string_view clip, core::SfxVolume volume, core::SfxPitch pitch) const;

private:
    float ScaledLevel(int slot, int levelOffset, float base) const;
};

}  // namespace fern::battle
