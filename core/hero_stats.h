#pragma once

#include <functional>

#include "core/gear_bonus_record.h"
#include "core/hero_saved_value.h"
#include "core/hero_type.h"
#include "core/hit_info.h"
#include "core/skill_slot.h"
#include "platform/base/math.h"
#include "platform/time/routine.h"

namespace fern::core {

// The numbers of one hero: kind, attributes, level and experience, the values derived from them, rage,
// unspent points and its gear bonus. It reads and writes the hero's saved values, rolls its hits, heals,
// dodges and skills, takes hits and runs the experience gain after a cleared stage. A hero kind that is
// no member keeps the defaults (level 1, nothing saved) and says so in the log.
class HeroStats {
public:
    static constexpr int unlockPrice = 2000;

    HeroStats(HeroType kind, int strength, int agility, int intellect, int vitality, bool report);

    // Level, experience and points from the saved values, spent points onto the current attributes; with
    // report, the hero's power goes to the team score.
    void Load(bool report);
    void ComputeXpToNext();
    // Absent reads as 0.
    int GetSaved(HeroSavedValue index) const;
    void SetSaved(HeroSavedValue index, int value) const;
    // Attributes from base, gear and spent points, then every derived value; restores full hit points.
    void Recalculate();
    void SetGear(const GearBonusRecord& bonus);

    // The gain of a cleared stage spread over `duration` seconds of game time; the caller starts it as a
    // coroutine on the hero's unit, which owns these statistics and so outlives the routine. The callback
    // runs before each level-up.
    platform::Routine GainXp(std::function<void()> callback, float amount, float duration);
    void LevelUp();

    HitInfo RollPhysical();
    HitInfo RollMagic();
    // A heal over the magic range.
    HitInfo RollMagicKind1();
    // The skill of this hero kind in slot 1-3; its value becomes skillMultiplier.
    HitInfo RollSkill(SkillSlot slot);
    bool RollDodge() const;
    // A heal is capped at maxHp; damage of 0 or less becomes 1, in the record too.
    void ApplyHit(HitInfo& hit);
    void AddRage(bool byDamage, int amount);
    // Every spent point back to unspent.
    void ResetPoints();
    // One unspent point onto attribute 1 ... 4; nothing when there is none.
    void AddPoint1();
    void AddPoint2();
    void AddPoint3();
    void AddPoint4();

    int GetUnlockPrice() const;
    bool IsUnlocked() const;
    // Spends nothing: the recruit panel pays.
    void Unlock();
    // Current attributes plus the gear's damage, hit points and magic, as the team score counts them.
    int Power() const;

    HeroType heroType;
    int baseStrength = 0;
    int baseAgility = 0;
    int baseIntellect = 0;
    int baseVitality = 0;
    // Drives the physical damage range.
    int strength = 0;
    // Drives the critical and dodge chances.
    int agility = 0;
    // Drives the magic range.
    int intellect = 0;
    // Drives the hit points.
    int vitality = 0;
    int level = 1;
    // Toward the next level.
    float xp = 0.0f;
    // Falls below 0 when the hero dies.
    float hp = 0.0f;
    float maxHp = 0.0f;
    // Physical damage range (x min, y max).
    platform::Vector2 damage;
    // Percent.
    float critChance = 0.0f;
    // Percent.
    float dodgeChance = 0.0f;
    // Magic range, for magic hits and heals (x min, y max).
    platform::Vector2 magic;
    // 0 to 100.
    float rage = 0.0f;
    int points = 0;
    int xpToNext = 0;
    // The value of the skill rolled last.
    float skillMultiplier = 0.0f;
    GearBonusRecord gear;

private:
    platform::Routine XpGainRoutine(std::function<void()> callback, float amount, float duration);
    void DeriveValues();
    void AddPoint(HeroSavedValue spent);
    bool HasKnownKind(const char* action) const;
    HitInfo Roll(int kind, platform::Vector2 range);
    HitInfo Scaled(HitInfo hit) const;
    HitInfo RollSkillType1Slot1();
    HitInfo RollSkillType1Slot3();
    HitInfo RollSkillType2Slot1();
    HitInfo RollSkillType2Slot2();
    HitInfo RollSkillType2Slot3();
    HitInfo RollSkillType3Slot1();
    HitInfo RollSkillType3Slot2();
    HitInfo RollSkillType3Slot3();
    HitInfo RollSkillType4Slot1();
    HitInfo RollSkillType4Slot2();
    HitInfo RollSkillType4Slot3();
    HitInfo KeenPhysicalRoll();
};

}  // namespace fern::core
