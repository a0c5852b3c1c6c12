#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/objects/ref.h"
#include "platform/time/routine.h"

namespace fern::platform {

class Behaviour;

// The engine's coroutines and delayed calls (Invoke, InvokeRepeating), each owned by a behaviour. The engine
// runs the due invocations and the routines waiting for a frame, seconds or a condition in one phase of its
// step, and the end-of-frame routines in another. Routines end when their object is deactivated or
// destroyed; delayed calls fire whatever the object's active state, and go only with their component.
class RoutineScheduler {
public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the first segment at once; an empty handle when the owner's object is inactive or destroyed.
    RoutineHandle Start(Behaviour& owner, Routine routine, std::string name);
    void Stop(RoutineHandle handle);
    // Every routine of the owner, or only those started under the name.
    void Stop(const Behaviour& owner, std::optional<std::string_view> name);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t routineCount() const;

    void AddInvoke(Behaviour& owner, std::string_view name, float seconds, float repeatRate);
    void CancelInvokes(const Behaviour& owner, std::optional<std::string_view> name);
    bool HasInvoke(const Behaviour& owner, std::optional<std::string_view> name) const;

    // Drops everything the owner has pending: its object or the component itself is being destroyed.
    void Forget(const Behaviour& owner);
    // Ends every routine and drops every delayed call (engine teardown, before the objects go).
    void Clear();

    // The owner or its object is marked for destruction: its routines end at the next visit (in this very
    // pass when it is running and has not reached them yet).
    void NoteDoomed(const Behaviour& owner);
    bool hasRoutines() const { return !byId_.empty(); }

    void RunInvokes();
    // `pass` is the engine's current pass: an end-of-frame wait registered in this very pass waits a frame.
    void RunRoutines(bool endOfFrame, std::uint64_t pass);

private:
    struct RoutineEntry;
    struct InvokeEntry;
    // A routine waiting for a time, valid while the routine still waits with that serial.
    struct Timer {
        double at = 0.0;
        std::uint64_t id = 0;
        std::uint64_t serial = 0;
    };

    void Resume(RoutineEntry& entry);
    // Ends a routine: at once, or, while it is running its own segment, as soon as that segment suspends.
    void End(RoutineEntry& entry);
    // Puts a suspended routine where what it waits for is looked at: a list of those waiting for the next
    // frame, a condition or the end of the frame, or a heap by due time.
    void Register(RoutineEntry& entry);
    // Takes the routines a pass looks at: those waiting for the next frame or a condition, those whose time
    // has come (or those waiting for the end of the frame), and those of doomed owners.
    void CollectVisits(bool endOfFrame);
    void TakeList(std::vector<std::uint64_t>& list);
    void TakeDueTimers(std::vector<Timer>& timers, double now);
    bool TimerValid(const Timer& timer, WaitKind kind) const;
    // Drops the timers of routines no longer waiting once they are most of the heaps.
    void CompactTimers();
    // Those awaiting the routine by handle go on, in the order they started.
    void ResumeWaitersOf(std::uint64_t id);
    bool Due(const RoutineEntry& entry, bool endOfFrame, std::uint64_t frame, std::uint64_t pass) const;
    RoutineEntry* FindRoutine(std::uint64_t id) const;
    // Frees the routines that ended, after taking them out of the owners' lists and the index by id.
    void SweepRoutines();
    // Marks a delayed call dead; freed once its owner's list no longer holds it.
    void Kill(InvokeEntry& entry);
    void PushInvoke(std::unique_ptr<InvokeEntry> entry);
    std::unique_ptr<InvokeEntry> PopInvoke();
    void CompactInvokes();

    // What one behaviour has pending, in the order it was started or asked for, so stopping or cancelling
    // one object's work touches only its own.
    struct OwnerWork {
        std::vector<RoutineEntry*> routines;
        std::vector<InvokeEntry*> invokes;
        bool listedForSweep = false;
    };
    static std::uint64_t KeyOf(ObjectId id) { return std::uint64_t{id.index} << 32 | id.generation; }
    const OwnerWork* WorkOf(const Behaviour& owner) const;
    // Once per owner that has dead work, before the dead entries are freed.
    void ListForSweep(ObjectId owner);
    void SweepOwners();

    std::unordered_map<std::uint64_t, OwnerWork> byOwner_;
    // Every routine, by id (ids grow in the order routines start).
    std::unordered_map<std::uint64_t, std::unique_ptr<RoutineEntry>> byId_;
    std::vector<std::uint64_t> nextFrame_;
    std::vector<std::uint64_t> untilWaits_;
    std::vector<std::uint64_t> endOfFrame_;
    std::vector<Timer> scaledTimers_;
    std::vector<Timer> unscaledTimers_;
    std::size_t staleTimers_ = 0;
    std::vector<std::uint64_t> doomed_;
    std::vector<std::uint64_t> ended_;
    // The routines the running pass visits, a heap by id (smallest first), and where the pass is: one doomed
    // during the pass is visited in it when the pass has not passed it yet.
    std::vector<std::uint64_t> visits_;
    bool inPass_ = false;
    std::uint64_t passAt_ = 0;
    std::uint64_t passBound_ = 0;
    // Delayed calls, a heap by due time and then the order they were asked for; cancelled ones stay in it
    // until they come up or are many.
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    std::size_t deadInvokes_ = 0;
    std::vector<std::unique_ptr<InvokeEntry>> dueScratch_;
    std::vector<std::unique_ptr<InvokeEntry>> laterScratch_;
    std::vector<std::unique_ptr<InvokeEntry>> graveyard_;
    std::vector<std::uint64_t> ownersToSweep_;
    // Routines (by id) waiting for a routine's handle, by the id awaited.
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> waitersOf_;
    std::uint64_t nextRoutineId_ = 1;
    std::uint64_t nextInvokeSeq_ = 1;
};

}  // namespace fern::platform
