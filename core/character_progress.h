#pragma once

#include "platform/base/event.h"
#include "platform/base/statics.h"

namespace fern::core {

// The player's companions: three slots of kind, grade and level, the companion chosen for battle, two
// one-time flags of the companion screens and the signals between the battle and those screens. Every
// read goes to the preferences store and every change is written at once. Slots are CompanionSlot values
// 1 to 3; another slot number reads as an empty slot and writes nothing, with a log line.
struct CharacterProgress {
    // The enemy phase ended and a companion is chosen for battle.
    inline static platform::Event<> CompanionPhaseStarted;
    // An enemy dropped this many coins, before its pickups spawn.
    inline static platform::Event<int> EnemyCoinsDropped;
    inline static platform::Event<> CompanionChosen;
    // The slot, and whether it was cleared (false asks for confirmation).
    inline static platform::Event<int, bool> CompanionRemoved;
    inline static platform::Event<bool> HatchPanelToggled;
    inline static platform::Event<> CompanionListChanged;
    inline static platform::Event<bool> CompanionPanelToggled;

    // CompanionKind value; 0 = empty.
    static int GetSlotKind(int slot);
    static void SetSlotKind(int slot, int kind);
    // 1 to 3; 1 when never written.
    static int GetSlotGrade(int slot);
    static void SetSlotGrade(int slot, int grade);
    // 1 upward; a cleared slot's 0 reads as 1.
    static int GetSlotLevel(int slot);
    static void UpgradeSlotLevel(int slot);
    // Kind and level back to 0; the grade entry and the battle choice stay.
    static void ClearSlot(int slot);
    // The first empty slot, or 0 when all three are used.
    static int FirstFreeSlot();
    // Into the first free slot; the level is not written, so the companion starts at level 1. With no free
    // slot nothing changes.
    static void AddCompanion(int kind, int grade);

    // The slot chosen for battle; 0 when none.
    static int GetBattleSlot();
    static void SetBattleSlot(int slot);
    // A non-zero kind gives the battle its companion phase.
    static int GetBattleKind();
    static void SetBattleKind(int kind);
    // The chosen slot's grade copied at choose time; 1.0 when unset.
    static float GetBattleGrade();
    static void SetBattleGrade(float grade);
    // 1.0, 1.5 or 2.0 for grades 1, 2 and 3.
    static float GetBattleGradeFactor();

    static bool IsFirstDrawDone();
    static void SetFirstDrawDone();
    static bool IsMarkerSeen();
    static void SetMarkerSeen();

    static void RaiseCompanionPhaseStarted();
    static void RaiseEnemyCoinsDropped(int amount);
    static void RaiseCompanionChosen();
    static void RaiseCompanionRemoved(int slot, bool cleared);
    static void RaiseHatchPanelToggled(bool shown);
    static void RaiseCompanionListChanged();
    static void RaiseCompanionPanelToggled(bool shown);

    // The bonus companion's percent experience bonus in the running battle; memory only.
    struct CompanionXpBonus {
        static float Get();
        static void Set(float percent);
        static void Reset();

    private:
        inline static float percent_ = 0.0f;
        static void RestoreProcessStart();
        inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
    };
};

}  // namespace fern::core
