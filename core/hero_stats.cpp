/*
 * Builds a hero's numbers in layers and rolls its hits from them. Attributes start from base plus
 * gear, Load adds the spent points from the preferences, and DeriveValues turns the result into
 * hit points, chances and ranges; Recalculate runs these steps in that order. The rolls read the
 * derived ranges and return hit records, which ApplyHit takes off or adds to the hit points.
 * Level, experience and points live both in members and in preferences, and Load overwrites the
 * members, so a change must be saved before the next Recalculate.
 */
#include "core/hero_stats.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/audio_hub.h"
#include "core/checked_prefs.h"
#include "core/hero_type.h"
#include "core/int32.h"
#include "core/keys.h"
#include "core/notice_counter.h"
#include "core/skill_data.h"
#include "core/skill_slot.h"
#include "core/team_score.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/persistence/player_prefs.h"
#include "platform/text/number_format.h"
#include "platform/time/time.h"
#include "services/leaderboard_service.h"

namespace fern::core {

using platform::PlayerPrefs;
using platform::Random;

namespace {

constexpr int kXpStep = 15;
constexpr int kHpPerVitality = 5;
constexpr int kGearHpPerPower = 5;
constexpr float kCritPerAgility = 0.3f;
constexpr float kDodgePerAgility = 0.2f;
// Shared by the critical and the dodge chance, so a hero with no agility still has 2 percent of
// each.
constexpr float kBaseChance = 2.0f;
constexpr float kSkillCritPerAgility = 0.5f;
constexpr float kRageFull = 100.0f;
constexpr float kRagePerAction = 30.0f;
constexpr float kHalf = 0.5f;

// Adds in 64 bits, where two ints cannot overflow, and then brings the result back to 32 bits. A
// plain int addition would be undefined on overflow.
int Sum(int a, int b) {
    return WrapToInt32(static_cast<std::int64_t>(a) + b);
}

bool IsKnownKind(HeroType kind) {
    return platform::EnumNames<HeroType>::Has(kind);
}

std::string KindNumber(HeroType kind) {
    return std::to_string(static_cast<int>(kind));
}

// An empty key stands for a kind or value that does not exist; GetSaved and SetSaved test for it
// and never touch the preferences with it.
std::string SavedKey(HeroType kind, HeroSavedValue index) {
    if (!IsKnownKind(kind) || !platform::EnumNames<HeroSavedValue>::Has(index)) return {};
    return Keys::HeroSaved(kind, index);
}

void WarnNoSaved(HeroType kind, HeroSavedValue index, std::string_view action) {
    platform::Log::Warning("HeroStats: no saved value " + std::to_string(static_cast<int>(index)) +
                           " of hero kind " + KindNumber(kind) + "; " + std::string(action));
}

}  // namespace

// The attributes begin at their base because Load adds to them. The gear is still zero here, so
// the first derived values are those of a bare hero until SetGear runs.
HeroStats::HeroStats(HeroType kind, int strengthBase, int agilityBase, int intellectBase, int vitalityBase,
                     bool report)
    : heroType(kind),
      baseStrength(strengthBase),
      baseAgility(agilityBase),
      baseIntellect(intellectBase),
      baseVitality(vitalityBase),
      strength(strengthBase),
      agility(agilityBase),
      intellect(intellectBase),
      vitality(vitalityBase) {
    Load(report);
    DeriveValues();
}

// Not repeatable by itself, since it adds to the current attributes: base 5, gear 2 and 3 spent
// points give 10, but a second call would give 13. Recalculate therefore resets them first.
void HeroStats::Load(bool report) {
    const int levelIndex = GetSaved(HeroSavedValue::LevelIndex);
    if (levelIndex < 0) {
        platform::Log::Warning("HeroStats: hero kind " + KindNumber(heroType) + " has a saved level of " +
                               std::to_string(levelIndex) + "; it reads as level 1");
    }
    level = levelIndex < 0 ? 1 : Sum(levelIndex, 1);
    xp = static_cast<float>(GetSaved(HeroSavedValue::Experience));
    points = GetSaved(HeroSavedValue::UnspentPoints);
    strength = Sum(strength, GetSaved(HeroSavedValue::SpentStrength));
    agility = Sum(agility, GetSaved(HeroSavedValue::SpentAgility));
    intellect = Sum(intellect, GetSaved(HeroSavedValue::SpentIntellect));
    vitality = Sum(vitality, GetSaved(HeroSavedValue::SpentVitality));
    ComputeXpToNext();
    // Can run before DeriveValues because Power reads only the attributes and the gear.
    if (report) core::TeamScore::SetValue(heroType, Power());
}

// The threshold is 15 * level * (level + 1) / 2: 15 at level 1, 45 at level 2, 90 at level 3. One
// of two neighbouring levels is even, so the halving leaves no remainder.
void HeroStats::ComputeXpToNext() {
    if (level < 0) {
        xpToNext = 0;
        return;
    }
    const int stepped = WrapToInt32(static_cast<std::int64_t>(kXpStep) * level);
    xpToNext = WrapToInt32(static_cast<std::int64_t>(stepped) * Sum(level, 1)) / 2;
}

int HeroStats::GetSaved(HeroSavedValue index) const {
    const std::string key = SavedKey(heroType, index);
    if (key.empty()) {
        WarnNoSaved(heroType, index, "it reads as 0");
        return 0;
    }
    return CheckedPrefs::GetInt(key);
}

// Writes the preference only; the matching member is up to the caller.
void HeroStats::SetSaved(HeroSavedValue index, int value) const {
    const std::string key = SavedKey(heroType, index);
    if (key.empty()) {
        WarnNoSaved(heroType, index, "nothing stored");
        return;
    }
    PlayerPrefs::SetInt(key, value);
}

// Assigning rather than adding drops the spent points of the previous run, which Load then puts
// back from the preferences.
void HeroStats::Recalculate() {
    strength = Sum(baseStrength, gear.strength);
    agility = Sum(baseAgility, gear.agility);
    intellect = Sum(baseIntellect, gear.intellect);
    vitality = Sum(baseVitality, gear.vitality);
    Load(true);
    DeriveValues();
}

void HeroStats::DeriveValues() {
    // Vitality 10 with 20 hit points from gear gives 10 * 5 + 20 = 70.
    maxHp =
        static_cast<float>(Sum(WrapToInt32(static_cast<std::int64_t>(vitality) * kHpPerVitality), gear.hp));
    hp = maxHp;
    // The minimum uses integer division: strength 9 without gear gives 4 to 9. The magic range
    // below follows the same rule with intellect.
    damage = {static_cast<float>(strength / 2) + gear.damage.x, static_cast<float>(strength) + gear.damage.y};
    // Agility 10 without gear gives 10 * 0.3 + 2 = 5 percent here and 10 * 0.2 + 2 = 4 percent to
    // dodge.
    critChance = gear.critChance + (static_cast<float>(agility) * kCritPerAgility + kBaseChance);
    dodgeChance = static_cast<float>(agility) * kDodgePerAgility + kBaseChance;
    magic = {static_cast<float>(intellect / 2) + gear.magic.x, static_cast<float>(intellect) + gear.magic.y};
}

// The record is replaced, not added to, so the caller must pass the sum of all gear. The new power
// also reaches the team score through Load.
void HeroStats::SetGear(const GearBonusRecord& bonus) {
    gear = bonus;
    Recalculate();
}

platform::Routine HeroStats::GainXp(std::function<void()> callback, float amount, float duration) {
    return XpGainRoutine(std::move(callback), amount, duration);
}

// The parameters are taken by value because they must live in the coroutine across frames. With a
// duration of 0 or less the loop never runs: nothing is gained, and the division by duration is
// never reached.
platform::Routine HeroStats::XpGainRoutine(std::function<void()> callback, float amount, float duration) {
    float remaining = duration;
    while (remaining > 0.0f) {
        // The whole frame counts, so the last frame may add a little more than the remaining share.
        const float frame = platform::Time::deltaTime();
        remaining -= frame;
        // Each frame adds its share of time: 100 experience over 2 seconds gives 1 in a frame of
        // 0.02 seconds.
        xp += amount * frame / duration;
        // Checked once a frame, so a frame brings at most one level. LevelUp has already raised
        // the threshold when the next frame compares.
        if (xp >= static_cast<float>(xpToNext)) {
            if (callback) callback();
            LevelUp();
            // Experience beyond the threshold is lost.
            xp = 0.0f;
        }
        co_await platform::WaitForNextFrame{};
    }
    // The fraction is cut off in the preference. Experience is stored only here, after the last
    // frame, while level and points are stored at each level-up.
    SetSaved(HeroSavedValue::Experience, static_cast<int>(xp));
}

// Raises no attribute by itself; the level brings one point, which takes effect once AddPoint
// spends it.
void HeroStats::LevelUp() {
    AudioHub::PlaySfx(Keys::levelUpClip, SfxVolume{1.0f}, SfxPitch{1.0f}, false, 0.0f);
    level = Sum(level, 1);
    points = Sum(points, 1);
    SetSaved(HeroSavedValue::LevelIndex, level - 1);
    SetSaved(HeroSavedValue::UnspentPoints, points);
    ComputeXpToNext();
    platform::Log::Info("Level up: " + std::string(platform::EnumName(heroType)) + " reaches level " +
                        std::to_string(level));
    NoticeCounter::Change(1, 0);
    // One key serves all heroes, so only a level above the best of any of them is stored and
    // reported.
    if (level > CheckedPrefs::GetInt(Keys::bestHeroLevelKey)) {
        PlayerPrefs::SetInt(Keys::bestHeroLevelKey, level);
        services::LeaderboardService::ReportScore1(level);
    }
}

// A critical hit starts where a normal one ends: the range 4 to 9 rolls between 4 and 9 normally
// and between 9 and 13 when critical. The fraction is cut off.
HitInfo HeroStats::Roll(int kind, platform::Vector2 range) {
    HitInfo hit(kind);
    hit.critical = Random::Range(0.0f, 100.0f) < critChance;
    const float amount =
        hit.critical ? Random::Range(range.y, range.y + range.x) : Random::Range(range.x, range.y);
    hit.amount = static_cast<int>(amount);
    return hit;
}

HitInfo HeroStats::RollPhysical() {
    return Roll(HitInfo::damageKind, damage);
}

HitInfo HeroStats::RollMagic() {
    return Roll(HitInfo::damageKind, magic);
}

// Rolls like a magic hit, critical chance included; only the kind differs, and it makes ApplyHit
// add the amount.
HitInfo HeroStats::RollMagicKind1() {
    return Roll(HitInfo::healKind, magic);
}

HitInfo HeroStats::RollSkill(SkillSlot slot) {
    const SkillData skill(heroType, slot);
    // Has to be set before the switch, because the skill rolls read it through Scaled.
    skillMultiplier = skill.value;
    platform::Log::Info("Skill roll: slot " + std::to_string(static_cast<int>(slot)) + ", value " +
                        platform::NumberFormat::ToString(skillMultiplier));
    const HitInfo none(HitInfo::damageKind);
    switch (heroType) {
        // This kind has no roll for the second skill, which returns the unrolled record.
        case HeroType::Hero1:
            return slot == SkillSlot::Skill1   ? RollSkillType1Slot1()
                   : slot == SkillSlot::Skill3 ? RollSkillType1Slot3()
                                               : none;
        case HeroType::Hero2:
            return slot == SkillSlot::Skill1   ? RollSkillType2Slot1()
                   : slot == SkillSlot::Skill2 ? RollSkillType2Slot2()
                   : slot == SkillSlot::Skill3 ? RollSkillType2Slot3()
                                               : none;
        case HeroType::Hero3:
            return slot == SkillSlot::Skill1   ? RollSkillType3Slot1()
                   : slot == SkillSlot::Skill2 ? RollSkillType3Slot2()
                   : slot == SkillSlot::Skill3 ? RollSkillType3Slot3()
                                               : none;
        case HeroType::Hero4:
            return slot == SkillSlot::Skill1   ? RollSkillType4Slot1()
                   : slot == SkillSlot::Skill2 ? RollSkillType4Slot2()
                   : slot == SkillSlot::Skill3 ? RollSkillType4Slot3()
                                               : none;
        default:
            return none;
    }
}

// Works on its own copy and keeps the critical flag. The amount is cut to an integer a second
// time: 9 at 1.5 gives 13.
HitInfo HeroStats::Scaled(HitInfo hit) const {
    hit.amount = static_cast<int>(static_cast<float>(hit.amount) * skillMultiplier);
    return hit;
}

HitInfo HeroStats::KeenPhysicalRoll() {
    // Restored from a copy: adding and then subtracting the raise need not give back the same real.
    const float previous = critChance;
    // Roll reads the member, so the raise goes there for a single roll. With agility 10 and no
    // gear the chance goes from 5 to 10 percent.
    critChance += static_cast<float>(agility) * kSkillCritPerAgility;
    HitInfo hit = RollPhysical();
    critChance = previous;
    return Scaled(hit);
}

HitInfo HeroStats::RollSkillType1Slot1() {
    return Scaled(RollPhysical());
}

HitInfo HeroStats::RollSkillType1Slot3() {
    return Scaled(RollPhysical());
}

HitInfo HeroStats::RollSkillType2Slot1() {
    return KeenPhysicalRoll();
}

HitInfo HeroStats::RollSkillType2Slot2() {
    return KeenPhysicalRoll();
}

HitInfo HeroStats::RollSkillType2Slot3() {
    return KeenPhysicalRoll();
}

HitInfo HeroStats::RollSkillType3Slot1() {
    return Scaled(RollMagic());
}

HitInfo HeroStats::RollSkillType3Slot2() {
    HitInfo hit = Scaled(RollMagic());
    // The only skill roll here that sets this mark.
    hit.stun = true;
    return hit;
}

HitInfo HeroStats::RollSkillType3Slot3() {
    return Scaled(RollMagic());
}

HitInfo HeroStats::RollSkillType4Slot1() {
    return Scaled(RollPhysical());
}

HitInfo HeroStats::RollSkillType4Slot2() {
    return Scaled(RollPhysical());
}

HitInfo HeroStats::RollSkillType4Slot3() {
    return Scaled(RollPhysical());
}

bool HeroStats::RollDodge() const {
    return Random::Range(0.0f, 100.0f) < dodgeChance;
}

// Every kind other than damage counts as a heal. Damage has no lower bound on the hit points.
void HeroStats::ApplyHit(HitInfo& hit) {
    if (hit.kind != HitInfo::damageKind) {
        hp += static_cast<float>(hit.amount);
        if (hp > maxHp) hp = maxHp;
        return;
    }
    // Whoever shows the record afterwards shows the 1 as well.
    if (hit.amount <= 0) hit.amount = 1;
    hp -= static_cast<float>(hit.amount);
}

void HeroStats::AddRage(bool byDamage, int amount) {
    // A hit of half the maximum hit points fills the gauge.
    if (byDamage) {
        // With 200 maximum hit points a hit of 50 adds 50 / 100 * 100 = 50. The maximum must be
        // above 0, as it divides.
        rage += static_cast<float>(amount) / (maxHp * kHalf) * kRageFull;
    } else {
        // The amount is ignored here; four actions fill an empty gauge.
        rage += kRagePerAction;
    }
    if (rage >= kRageFull) rage = kRageFull;
}

void HeroStats::ResetPoints() {
    SetSaved(HeroSavedValue::SpentStrength, 0);
    SetSaved(HeroSavedValue::SpentAgility, 0);
    SetSaved(HeroSavedValue::SpentIntellect, 0);
    SetSaved(HeroSavedValue::SpentVitality, 0);
    // Each level-up gives one point, so level 7 has 6 to hand out.
    points = level - 1;
    strength = 0;
    agility = 0;
    intellect = 0;
    vitality = 0;
    // Must be stored before Recalculate, which reads the points and the cleared spent values back
    // from the preferences.
    SetSaved(HeroSavedValue::UnspentPoints, level - 1);
    Recalculate();
}

// The spent point is stored first so that Recalculate picks it up. The unspent count is lowered
// only afterwards, because Recalculate reloads it from the preferences and would undo an earlier
// change.
void HeroStats::AddPoint(HeroSavedValue spent) {
    if (points <= 0) return;
    SetSaved(spent, Sum(GetSaved(spent), 1));
    Recalculate();
    points -= 1;
    SetSaved(HeroSavedValue::UnspentPoints, points);
}

void HeroStats::AddPoint1() {
    AddPoint(HeroSavedValue::SpentStrength);
}

void HeroStats::AddPoint2() {
    AddPoint(HeroSavedValue::SpentAgility);
}

void HeroStats::AddPoint3() {
    AddPoint(HeroSavedValue::SpentIntellect);
}

void HeroStats::AddPoint4() {
    AddPoint(HeroSavedValue::SpentVitality);
}

int HeroStats::GetUnlockPrice() const {
    switch (heroType) {
        case HeroType::Hero2:
        case HeroType::Hero3:
        case HeroType::Hero4:
            return unlockPrice;
        // Covers the first hero, which IsUnlocked treats as owned from the start, and kinds that
        // are no member.
        default:
            return 0;
    }
}

bool HeroStats::HasKnownKind(const char* action) const {
    if (IsKnownKind(heroType)) return true;
    platform::Log::Warning("HeroStats: no hero kind " + KindNumber(heroType) + "; " + action);
    return false;
}

bool HeroStats::IsUnlocked() const {
    if (heroType == HeroType::Hero1) return true;
    if (!HasKnownKind("it reads as locked")) return false;
    return CheckedPrefs::GetInt(Keys::HeroRecruited(heroType)) == 1;
}

void HeroStats::Unlock() {
    if (!HasKnownKind("nothing unlocked")) return;
    PlayerPrefs::SetInt(Keys::HeroRecruited(heroType), 1);
    platform::Log::Info("Hero unlocked: " + std::string(platform::EnumName(heroType)));
    // Brings the hero's power to the team score right away.
    Recalculate();
}

// Counts the upper ends of the gear's ranges and one for every 5 hit points, the worth of one
// vitality. Four attributes of 10 with gear of 5 damage, 20 hit points and 3 magic give 40 + 5 + 4
// + 3 = 52. The gear's attributes are already within the current ones.
int HeroStats::Power() const {
    std::int64_t power = static_cast<std::int64_t>(strength) + agility + intellect + vitality;
    power += static_cast<int>(gear.damage.y);
    power += gear.hp / kGearHpPerPower;
    power += static_cast<int>(gear.magic.y);
    return WrapToInt32(power);
}

}  // namespace fern::core
