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

    void RunInvokes();
    // `pass` is the engine's current pass: an end-of-frame wait registered in this very pass waits a frame.
    void RunRoutines(bool endOfFrame, std::uint64_t pass);

private:
    struct RoutineEntry;
    struct InvokeEntry;

    void Resume(RoutineEntry& entry);
    // Ends a routine: at once, or, while it is running its own segment, as soon as that segment suspends.
    void End(RoutineEntry& entry);
    // Those awaiting the routine by handle go on, in the order they started.
    void ResumeWaitersOf(std::uint64_t id);
    bool Due(const RoutineEntry& entry, bool endOfFrame, std::uint64_t frame, std::uint64_t pass) const;
    RoutineEntry* FindRoutine(std::uint64_t id) const;
    // Takes the dead out of the lists, the owners' lists and the index by id.
    void SweepRoutines();
    void SweepInvokes();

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

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::unique_ptr<InvokeEntry>> invokes_;
    std::unordered_map<std::uint64_t, OwnerWork> byOwner_;
    std::unordered_map<std::uint64_t, RoutineEntry*> byId_;
    std::vector<InvokeEntry*> dueScratch_;
    std::vector<std::uint64_t> ownersToSweep_;
    // Routines (by id) waiting for a routine's handle, by the id awaited.
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> waitersOf_;
    std::uint64_t nextRoutineId_ = 1;
    std::uint64_t nextInvokeSeq_ = 1;
};

}  // namespace fern::platform
