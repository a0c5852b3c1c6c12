/*
 * Moves companion data to and from the preferences store, where a slot, kind or grade out of range
 * is refused with a log line on writing and replaced by a default on reading. A missing integer
 * reads as 0, so the getters take 0 as never written and log nothing for it. FirstFreeSlot and
 * AddCompanion build on the slot accessors. The battle choice has keys of its own, so a later
 * change to a slot leaves it as it was.
 */
#include "core/character_progress.h"

#include <cstdint>
#include <string>

#include "core/checked_prefs.h"
#include "core/companion_kind.h"
#include "core/companion_slot.h"
#include "core/int32.h"
#include "core/keys.h"
#include "platform/base/log.h"
#include "platform/persistence/player_prefs.h"
#include "platform/text/number_format.h"

namespace fern::core {

using platform::PlayerPrefs;

namespace {

constexpr int kSlotCount = 3;
constexpr int kMinGrade = 1;
constexpr int kMaxGrade = 3;
constexpr float kGradeStep = 0.5f;

void Warn(const std::string& text) {
    platform::Log::Warning("CharacterProgress: " + text);
}

// Guards the slot methods ahead of AsSlot, whose cast checks nothing; the action text ends the log
// line with what the caller does instead.
bool IsSlot(int slot, std::string_view action) {
    if (slot >= 1 && slot <= kSlotCount) return true;
    Warn("no companion slot " + std::to_string(slot) + "; " + std::string(action));
    return false;
}

bool IsKind(int kind) {
    return kind >= 0 && kind <= companionKindCount;
}

bool IsGrade(int grade) {
    return grade >= kMinGrade && grade <= kMaxGrade;
}

CompanionSlot AsSlot(int slot) {
    return static_cast<CompanionSlot>(slot);
}

}  // namespace

int CharacterProgress::GetSlotKind(int slot) {
    if (!IsSlot(slot, "it reads as empty")) return 0;
    const int kind = CheckedPrefs::GetInt(Keys::CompanionSlotKind(AsSlot(slot)));
    if (IsKind(kind)) return kind;
    // A damaged kind reads as empty, so FirstFreeSlot offers this slot and AddCompanion writes
    // over the bad entry.
    Warn("slot " + std::to_string(slot) + " holds no companion kind " + std::to_string(kind) +
         "; it reads as empty");
    return 0;
}

void CharacterProgress::SetSlotKind(int slot, int kind) {
    if (!IsSlot(slot, "nothing stored")) return;
    if (!IsKind(kind)) {
        Warn("no companion kind " + std::to_string(kind) + "; nothing stored");
        return;
    }
    PlayerPrefs::SetInt(Keys::CompanionSlotKind(AsSlot(slot)), kind);
}

int CharacterProgress::GetSlotGrade(int slot) {
    if (!IsSlot(slot, "its grade reads as 1")) return kMinGrade;
    const int grade = CheckedPrefs::GetInt(Keys::CompanionSlotGrade(AsSlot(slot)));
    if (grade == 0) return kMinGrade;
    if (IsGrade(grade)) return grade;
    Warn("slot " + std::to_string(slot) + " holds no grade " + std::to_string(grade) + "; it reads as 1");
    return kMinGrade;
}

void CharacterProgress::SetSlotGrade(int slot, int grade) {
    if (!IsSlot(slot, "nothing stored")) return;
    if (!IsGrade(grade)) {
        Warn("no companion grade " + std::to_string(grade) + "; nothing stored");
        return;
    }
    PlayerPrefs::SetInt(Keys::CompanionSlotGrade(AsSlot(slot)), grade);
}

int CharacterProgress::GetSlotLevel(int slot) {
    if (!IsSlot(slot, "its level reads as 1")) return 1;
    const int level = CheckedPrefs::GetInt(Keys::CompanionSlotLevel(AsSlot(slot)));
    if (level == 0) return 1;
    if (level > 0) return level;
    Warn("slot " + std::to_string(slot) + " holds level " + std::to_string(level) + "; it reads as 1");
    return 1;
}

// Builds on GetSlotLevel, so a slot never written or just cleared reads as 1 and its first upgrade
// stores 2.
void CharacterProgress::UpgradeSlotLevel(int slot) {
    if (!IsSlot(slot, "nothing stored")) return;
    // The sum is made in 64 bits because adding 1 to 2147483647 in an int would overflow, which
    // C++ leaves undefined.
    const int level = WrapToInt32(static_cast<std::int64_t>(GetSlotLevel(slot)) + 1);
    PlayerPrefs::SetInt(Keys::CompanionSlotLevel(AsSlot(slot)), level);
}

void CharacterProgress::ClearSlot(int slot) {
    if (!IsSlot(slot, "nothing cleared")) return;
    PlayerPrefs::SetInt(Keys::CompanionSlotKind(AsSlot(slot)), 0);
    // The level has to go back to 0 because AddCompanion writes none: the slot's next companion
    // would otherwise take over the old level. The grade can stay, as AddCompanion overwrites it.
    PlayerPrefs::SetInt(Keys::CompanionSlotLevel(AsSlot(slot)), 0);
}

int CharacterProgress::FirstFreeSlot() {
    for (int slot = 1; slot <= kSlotCount; ++slot)
        if (GetSlotKind(slot) == 0) return slot;
    return 0;
}

void CharacterProgress::AddCompanion(int kind, int grade) {
    // Looked up once, before any write: once the kind is stored the slot no longer counts as free,
    // and a second search would miss it.
    const int slot = FirstFreeSlot();
    // Slot 0 would write keys of no slot; the caller was meant to test for a free slot first.
    if (slot == 0) {
        Warn("no free slot for companion kind " + std::to_string(kind) + "; nothing stored");
        return;
    }
    SetSlotKind(slot, kind);
    SetSlotGrade(slot, grade);
}

int CharacterProgress::GetBattleSlot() {
    const int slot = CheckedPrefs::GetInt(Keys::battleCompanionSlotKey);
    // Tested here and not by IsSlot, since 0 is a valid answer and IsSlot would log it.
    if (slot >= 0 && slot <= kSlotCount) return slot;
    Warn("the battle slot holds " + std::to_string(slot) + "; it reads as none");
    return 0;
}

void CharacterProgress::SetBattleSlot(int slot) {
    if (slot != 0 && !IsSlot(slot, "nothing stored")) return;
    PlayerPrefs::SetInt(Keys::battleCompanionSlotKey, slot);
}

int CharacterProgress::GetBattleKind() {
    const int kind = CheckedPrefs::GetInt(Keys::battleCompanionKindKey);
    if (IsKind(kind)) return kind;
    Warn("the battle companion holds kind " + std::to_string(kind) + "; it reads as none");
    return 0;
}

void CharacterProgress::SetBattleKind(int kind) {
    if (!IsKind(kind)) {
        Warn("no companion kind " + std::to_string(kind) + "; nothing stored");
        return;
    }
    PlayerPrefs::SetInt(Keys::battleCompanionKindKey, kind);
}

float CharacterProgress::GetBattleGrade() {
    const float grade = CheckedPrefs::GetFloat(Keys::battleCompanionGradeKey);
    if (grade == 0.0f) return 1.0f;
    if (grade >= static_cast<float>(kMinGrade) && grade <= static_cast<float>(kMaxGrade)) return grade;
    Warn("the battle grade holds " + platform::NumberFormat::ToString(grade) + "; it reads as 1");
    return 1.0f;
}

void CharacterProgress::SetBattleGrade(float grade) {
    // Written as a negated range test so that NaN is refused too: its comparisons are false, so
    // testing for below 1 or above 3 would let it through.
    if (!(grade >= static_cast<float>(kMinGrade) && grade <= static_cast<float>(kMaxGrade))) {
        Warn("no companion grade " + platform::NumberFormat::ToString(grade) + "; nothing stored");
        return;
    }
    PlayerPrefs::SetFloat(Keys::battleCompanionGradeKey, grade);
}

// Each grade above 1 adds half: grade 3 gives (3 - 1) * 0.5 + 1 = 2.0, and a fractional 2.5, which
// the range test admits, gives 1.75.
float CharacterProgress::GetBattleGradeFactor() {
    return (GetBattleGrade() - 1.0f) * kGradeStep + 1.0f;
}

bool CharacterProgress::IsFirstDrawDone() {
    return CheckedPrefs::GetInt(Keys::companionFirstDrawDoneKey) != 0;
}

void CharacterProgress::SetFirstDrawDone() {
    PlayerPrefs::SetInt(Keys::companionFirstDrawDoneKey, 1);
}

bool CharacterProgress::IsMarkerSeen() {
    return CheckedPrefs::GetInt(Keys::companionMarkerSeenKey) != 0;
}

void CharacterProgress::SetMarkerSeen() {
    PlayerPrefs::SetInt(Keys::companionMarkerSeenKey, 1);
}

void CharacterProgress::RaiseCompanionPhaseStarted() {
    CompanionPhaseStarted.Raise();
}

void CharacterProgress::RaiseEnemyCoinsDropped(int amount) {
    EnemyCoinsDropped.Raise(amount);
}

void CharacterProgress::RaiseCompanionChosen() {
    CompanionChosen.Raise();
}

void CharacterProgress::RaiseCompanionRemoved(int slot, bool cleared) {
    CompanionRemoved.Raise(slot, cleared);
}

void CharacterProgress::RaiseHatchPanelToggled(bool shown) {
    HatchPanelToggled.Raise(shown);
}

// AddCompanion, ClearSlot and the setters raise no signal, so code that changes a slot has to
// raise this one itself for listeners to hear of it.
void CharacterProgress::RaiseCompanionListChanged() {
    CompanionListChanged.Raise();
}

void CharacterProgress::RaiseCompanionPanelToggled(bool shown) {
    CompanionPanelToggled.Raise(shown);
}

float CharacterProgress::CompanionXpBonus::Get() {
    return percent_;
}

void CharacterProgress::CompanionXpBonus::Set(float percent) {
    percent_ = percent;
}

void CharacterProgress::CompanionXpBonus::Reset() {
    percent_ = 0.0f;
}

// Registered with platform::Statics as a function pointer; it has to set the same value as the
// field's initializer, or the restored state would differ from a fresh process.
void CharacterProgress::CompanionXpBonus::RestoreProcessStart() {
    percent_ = 0.0f;
}

}  // namespace fern::core
