/*
 * Holds what the companion kinds build on: it routes the companion phase, coin drops and skeleton
 * events to virtual hooks and computes power from slot level and grade. A phase runs TakeTurn; a
 * kind either calls EndTurn at once or plays its heal or attack animation, whose completion ends
 * the turn here. During the animation its events do the work, using the target or targets stored
 * in the unit. Start must run before a dash, since it records the position that ReturnHome goes
 * back to.
 */
#include "battle/companions/companion_unit.h"

#include <string>

#include "battle/heroes/hero_unit.h"
#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/character_progress.h"
#include "core/companion_grade.h"
#include "core/game_events.h"
#include "core/tags.h"
#include "platform/base/application.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/text/number_format.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::CharacterProgress;
using platform::GameObject;
using platform::Random;
using platform::Ref;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kDashDrop = 0.1f;
constexpr float kMinGradeScale = 0.25f;
constexpr float kMaxGradeScale = 0.5f;

std::vector<Ref<GameObject>> AllWithTag(std::string_view tag) {
    const std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag(tag);
    return {found.begin(), found.end()};
}

std::string Number(float value) {
    return platform::NumberFormat::Format(value, CompanionTexts::numberFormat);
}

}  // namespace

void CompanionUnit::Awake() {
    CharacterProgress::CompanionXpBonus::Reset();
    if (GameObject::Find(BattleNames::effectSpawnerObject)) effects = EffectSpawner::Find();
}

void CompanionUnit::Start() {
    if (skeleton) {
        skeleton->state().Event.Add(this, &CompanionUnit::OnAnimationEvent);
        skeleton->state().Complete.Add(this, &CompanionUnit::OnAnimationComplete);
    }
    homePosition = transform()->position();
}

// TakeTurn and OnEnemyCoinsDropped are virtual, so registering them once here reaches each kind's
// override. OnDisable has to remove the same three handlers, or a disabled companion would go on
// taking turns.
void CompanionUnit::OnEnable() {
    CharacterProgress::CompanionPhaseStarted.Add(this, &CompanionUnit::TakeTurn);
    CharacterProgress::CompanionPanelToggled.Add(this, &CompanionUnit::OnCompanionPanelToggled);
    CharacterProgress::EnemyCoinsDropped.Add(this, &CompanionUnit::OnEnemyCoinsDropped);
}

void CompanionUnit::OnDisable() {
    CharacterProgress::CompanionPhaseStarted.Remove(this, &CompanionUnit::TakeTurn);
    CharacterProgress::CompanionPanelToggled.Remove(this, &CompanionUnit::OnCompanionPanelToggled);
    CharacterProgress::EnemyCoinsDropped.Remove(this, &CompanionUnit::OnEnemyCoinsDropped);
}

void CompanionUnit::OnAnimationComplete(platform::AnimationState& state, int, int) {
    const std::string playing = state.ToString();
    // Other animations, the idle loop among them, complete too; without the name check they would
    // start further player phases.
    if (playing == BattleNames::healAnimation || playing == BattleNames::attackAnimation) EndTurn();
}

// Each path through a turn has to come here exactly once: without it the battle waits, and a
// second call raises the player phase again.
void CompanionUnit::EndTurn() {
    core::GameEvents::RaisePlayerPhaseStarted();
}

void CompanionUnit::OnCompanionPanelToggled(bool shown) {
    if (!shown) platform::Destroy(gameObject());
}

void CompanionUnit::PlayAnimation(std::string_view name) {
    if (!skeleton) return;
    skeleton->state().SetAnimation(0, name, false);
    skeleton->state().AddAnimation(0, BattleNames::idleAnimation, true, 0.0f);
}

bool CompanionUnit::RollCrit() {
    return Random::Range(0.0f, 100.0f) <= critThreshold;
}

void CompanionUnit::SetTierBadge(int grade) {
    if (!tierBadge) return;
    const std::string name = std::string(BattleNames::companionBadgePrefix) +
                             std::string(platform::EnumName(static_cast<core::CompanionGrade>(grade)));
    tierBadge->SetSprite(platform::Resources::Load<platform::Sprite>(name));
}

float CompanionUnit::ScaledLevel(int slot, int levelOffset, float base) const {
    const int n = CharacterProgress::GetSlotLevel(slot) + levelOffset;
    return base + static_cast<float>(n) * powerPerLevel;
}

// The level is added first and the grade multiplies the sum. With a range of 10 to 20, 2 per
// level, slot level 5 and grade 3, the lower end is 1.5 * 20 = 30 and the upper 2 * 30 = 60. Grade
// 1 multiplies by 1, and the upper end's factor grows faster with the grade than the lower one's.
Vector2 CompanionUnit::GetPowerRange(int slot, int levelOffset, float grade) const {
    const float g = grade == 0.0f ? CharacterProgress::GetBattleGrade() : grade;
    const float a = g - 1.0f;
    return {(a * kMinGradeScale + 1.0f) * ScaledLevel(slot, levelOffset, powerRange.x),
            (a * kMaxGradeScale + 1.0f) * ScaledLevel(slot, levelOffset, powerRange.y)};
}

// The single value grows with the grade factor of the range's upper end: base 10, 1 per level,
// slot level 5 and grade 3 give 2 * 15 = 30.
float CompanionUnit::GetPowerValue(int slot, int levelOffset, float grade) const {
    const float g = grade == 0.0f ? CharacterProgress::GetBattleGrade() : grade;
    const float a = g - 1.0f;
    return (a * kMaxGradeScale + 1.0f) * ScaledLevel(slot, levelOffset, basePower);
}

int CompanionUnit::BattleSlot() {
    return CharacterProgress::GetBattleSlot();
}

int CompanionUnit::DrawAmount(float grade) const {
    const Vector2 range = GetPowerRange(BattleSlot(), 0, grade);
    // The cast drops the fraction, so a draw of 12.9 becomes 12.
    return static_cast<int>(Random::Range(range.x, range.y));
}

void CompanionUnit::DashToRandomEnemy(float duration) {
    // The pick is kept in target so that the later hit lands on the enemy dashed to; with no enemy
    // it becomes empty and there is no dash.
    target = PickRandomEnemy();
    if (!target) return;
    const auto* collider = target->GetComponent<platform::Collider2D>();
    const Vector3 at = target->transform()->position();
    // An enemy at y 1 whose collider spans x 3 to 5 is met at (3, 0.9), its left edge; the
    // companion keeps its own depth.
    const float left = collider ? collider->bounds().min().x : at.x;
    platform::Tweens::To(transform(), duration, "position",
                         Vector3{left, at.y - kDashDrop, transform()->position().z},
                         {.ease = platform::EaseType::EaseOutSine});
}

void CompanionUnit::ReturnHome(float duration) {
    platform::Tweens::To(transform(), duration, "position", homePosition,
                         {.ease = platform::EaseType::EaseOutSine});
}

GameObject* CompanionUnit::PickRandomEnemy() {
    const std::vector<GameObject*> enemies = GameObject::FindGameObjectsWithTag(core::Tags::enemy);
    if (enemies.empty()) {
        platform::Log::Warning("Companion: no enemy to pick");
        return nullptr;
    }
    // Relies on the integer Range leaving out its upper end: for three enemies the index must be
    // 0, 1 or 2.
    const int index = Random::Range(0, static_cast<int>(enemies.size()));
    return enemies[static_cast<std::size_t>(index)];
}

GameObject* CompanionUnit::FindMostWoundedHero() {
    GameObject* wounded = nullptr;
    // Starting at 1 with a strict comparison leaves out heroes with a full bar, and of equal bars
    // the first one found stays. Bars of 1, 0.4 and 0.4 give the second hero.
    float lowest = 1.0f;
    for (GameObject* hero : GameObject::FindGameObjectsWithTag(core::Tags::hero)) {
        const HeroUnit* unit = hero->GetComponent<HeroUnit>();
        if (!unit || !unit->hpBar) continue;
        const float fill = unit->hpBar->GetValue();
        if (fill < lowest) {
            lowest = fill;
            wounded = hero;
        }
    }
    return wounded;
}

std::vector<Ref<GameObject>> CompanionUnit::FindAllHeroes() {
    return AllWithTag(core::Tags::hero);
}

std::vector<Ref<GameObject>> CompanionUnit::FindAllEnemies() {
    return AllWithTag(core::Tags::enemy);
}

std::optional<SkillInfo> CompanionUnit::GetSkillInfo(int slot, int grade) const {
    if (platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified)
        return BuildSkillInfoChinese(slot, grade);
    return BuildSkillInfoOther(slot, grade);
}

SkillInfo CompanionUnit::BuildRangeInfo(const CompanionTexts::Skill& texts, std::string_view maxText,
                                        int slot, int grade) const {
    const auto g = static_cast<float>(grade);
    const Vector2 now = GetPowerRange(slot, 0, g);
    SkillInfo info;
    info.title = std::string(texts.title);
    info.description = std::string(texts.lead) + Number(now.x) + std::string(CompanionTexts::separator) +
                       Number(now.y) + std::string(texts.closing);
    // With a maxLevel of 30, slot level 29 still shows the next level, computed with a level
    // offset of 1; level 30 shows the max-level text.
    if (CharacterProgress::GetSlotLevel(slot) < maxLevel) {
        const Vector2 next = GetPowerRange(slot, 1, g);
        info.nextLevel = std::string(texts.nextLead) + Number(next.x) +
                         std::string(CompanionTexts::separator) + Number(next.y);
    } else {
        info.nextLevel = std::string(maxText);
    }
    return info;
}

SkillInfo CompanionUnit::BuildValueInfo(const CompanionTexts::Skill& texts, std::string_view maxText,
                                        int slot, int grade, bool plainNumbers) const {
    const auto g = static_cast<float>(grade);
    const auto text = [plainNumbers](float value) {
        return plainNumbers ? platform::NumberFormat::ToString(value) : Number(value);
    };
    SkillInfo info;
    info.title = std::string(texts.title);
    // No suffix is added here, so a percent sign in the description has to come from
    // texts.closing; the next-level text gets its own from valueSuffix.
    info.description = std::string(texts.lead) + text(GetPowerValue(slot, 0, g)) + std::string(texts.closing);
    if (CharacterProgress::GetSlotLevel(slot) < maxLevel) {
        info.nextLevel = std::string(texts.nextLead) + text(GetPowerValue(slot, 1, g)) +
                         std::string(CompanionTexts::valueSuffix);
    } else {
        info.nextLevel = std::string(maxText);
    }
    return info;
}

void CompanionUnit::PlaySfx(std::string_view clip, core::SfxVolume volume, core::SfxPitch pitch) const {
    core::AudioHub::PlaySfx(clip, volume, pitch, false, 0.0f);
}

}  // namespace fern::battle
