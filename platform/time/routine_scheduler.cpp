#include "platform/time/routine_scheduler.h"

#include <algorithm>

#include "platform/base/guarded.h"
#include "platform/base/log.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace fern::platform {

namespace {

// Neither the owner nor its object is destroyed or marked for it.
bool Alive(const Behaviour* owner) {
    if (!owner || owner->IsDestroyPending()) return false;
    const GameObject* object = owner->gameObject();
    return object && !object->IsDestroyPending();
}

// The owner can still run routines: alive and its object active.
bool CanRun(const Behaviour* owner) {
    return Alive(owner) && owner->gameObject()->activeInHierarchy();
}

}  // namespace

struct RoutineScheduler::RoutineEntry {
    std::uint64_t id = 0;
    Ref<Behaviour> owner;
    std::string name;
    WaitState state;
    Routine::Handle root;
    bool running = false;
    bool stopRequested = false;
    bool dead = false;
};

struct RoutineScheduler::InvokeEntry {
    Ref<Behaviour> owner;
    std::string name;
    double due = 0.0;
    float repeatRate = 0.0f;
    std::uint64_t seq = 0;
    std::uint64_t frame = 0;
    bool dead = false;
};

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& entry : routines_)
        if (entry->root) entry->root.destroy();
    routines_.clear();
    invokes_.clear();
    byOwner_.clear();
    byId_.clear();
    ownersToSweep_.clear();
    waitersOf_.clear();
}

const RoutineScheduler::OwnerWork* RoutineScheduler::WorkOf(const Behaviour& owner) const {
    auto found = byOwner_.find(KeyOf(owner.id()));
    return found == byOwner_.end() ? nullptr : &found->second;
}

void RoutineScheduler::ListForSweep(ObjectId owner) {
    auto found = byOwner_.find(KeyOf(owner));
    if (found == byOwner_.end() || found->second.listedForSweep) return;
    found->second.listedForSweep = true;
    ownersToSweep_.push_back(found->first);
}

void RoutineScheduler::SweepOwners() {
    for (std::uint64_t key : ownersToSweep_) {
        auto found = byOwner_.find(key);
        if (found == byOwner_.end()) continue;
        OwnerWork& work = found->second;
        std::erase_if(work.routines, [](const RoutineEntry* e) { return e->dead; });
        std::erase_if(work.invokes, [](const InvokeEntry* e) { return e->dead; });
        work.listedForSweep = false;
        if (work.routines.empty() && work.invokes.empty()) byOwner_.erase(found);
    }
    ownersToSweep_.clear();
}

RoutineScheduler::RoutineEntry* RoutineScheduler::FindRoutine(std::uint64_t id) const {
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

// ---- coroutines ----------------------------------------------------------------------------------------

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    if (!CanRun(&owner)) {
        Log::Warning("Coroutine '" + name + "' not started: its object is inactive or destroyed");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = Ref<Behaviour>(&owner);
    entry->name = std::move(name);
    entry->root = routine.release();
    entry->root.promise().state = &entry->state;
    entry->state.leaf = entry->root;
    RoutineEntry& ref = *entry;
    byOwner_[KeyOf(owner.id())].routines.push_back(&ref);
    byId_.emplace(ref.id, &ref);
    routines_.push_back(std::move(entry));
    const RoutineHandle handle{ref.id};
    Resume(ref);
    return handle;
}

void RoutineScheduler::End(RoutineEntry& entry) {
    if (entry.dead) return;
    if (entry.running) {
        entry.stopRequested = true;
        return;
    }
    entry.root.destroy();
    entry.root = {};
    entry.dead = true;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
    if (entry.dead || entry.running) return;
    entry.running = true;
    entry.state.kind = WaitKind::None;
    entry.state.until = nullptr;
    entry.state.awaited = 0;
    entry.state.leaf.resume();
    entry.running = false;
    if (entry.state.kind == WaitKind::Routine && !entry.stopRequested)
        waitersOf_[entry.state.awaited].push_back(entry.id);
    const bool completed = entry.state.finished && !entry.state.faulted && !entry.stopRequested;
    if (entry.state.finished || entry.state.faulted || entry.stopRequested) End(entry);
    if (completed) ResumeWaitersOf(entry.id);
}

void RoutineScheduler::ResumeWaitersOf(std::uint64_t id) {
    auto listed = waitersOf_.find(id);
    if (listed == waitersOf_.end()) return;
    std::vector<std::uint64_t> waiters = std::move(listed->second);
    waitersOf_.erase(listed);
    // In the order they started; one listed twice, or since resumed for something else, is skipped.
    std::sort(waiters.begin(), waiters.end());
    for (std::uint64_t waiterId : waiters) {
        RoutineEntry* found = FindRoutine(waiterId);
        if (!found) continue;
        RoutineEntry& waiter = *found;
        if (waiter.dead || waiter.running || waiter.state.kind != WaitKind::Routine) continue;
        if (waiter.state.awaited != id) continue;
        if (!CanRun(waiter.owner.get())) {
            End(waiter);
            continue;
        }
        Resume(waiter);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineEntry* entry = FindRoutine(handle.id)) End(*entry);
}

void RoutineScheduler::Stop(const Behaviour& owner, std::optional<std::string_view> name) {
    const OwnerWork* work = WorkOf(owner);
    if (!work) return;
    // Ending runs no code of the game's that could start more, but index anyway, to be safe.
    for (std::size_t i = 0; i < work->routines.size(); ++i) {
        RoutineEntry& entry = *work->routines[i];
        if (name && entry.name != *name) continue;
        End(entry);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    const RoutineEntry* entry = FindRoutine(handle.id);
    return entry && !entry->dead && !entry->stopRequested;
}

std::size_t RoutineScheduler::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& e) { return !e->dead; }));
}

bool RoutineScheduler::Due(const RoutineEntry& entry, bool endOfFrame, std::uint64_t frame,
                           std::uint64_t pass) const {
    const WaitState& wait = entry.state;
    if (endOfFrame) return wait.kind == WaitKind::EndOfFrame && wait.registeredPass < pass;
    if (wait.registeredFrame >= frame) return false;
    switch (wait.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::ScaledSeconds:
            return Time::timeExact() >= wait.resumeAt;
        case WaitKind::UnscaledSeconds:
            return Time::unscaledTimeExact() >= wait.resumeAt;
        case WaitKind::Until: {
            bool met = false;
            Guarded("WaitUntil", [&] { met = wait.until && wait.until(); });
            return met;
        }
        default:
            return false;
    }
}

void RoutineScheduler::RunRoutines(bool endOfFrame, std::uint64_t pass) {
    const auto frame = static_cast<std::uint64_t>(Time::frameCount());
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *routines_[i];
        if (entry.dead || entry.running) continue;
        if (!CanRun(entry.owner.get())) {
            End(entry);
            continue;
        }
        if (Due(entry, endOfFrame, frame, pass)) Resume(entry);
    }
    SweepRoutines();
}

void RoutineScheduler::SweepRoutines() {
    for (const auto& entry : routines_) {
        if (!entry->dead) continue;
        byId_.erase(entry->id);
        // Those still waiting for a routine that ended without finishing wait on, as before, for nothing.
        waitersOf_.erase(entry->id);
        ListForSweep(entry->owner.id());
    }
    SweepOwners();
    std::erase_if(routines_, [](const auto& e) { return e->dead; });
}

// ---- delayed calls -------------------------------------------------------------------------------------

void RoutineScheduler::AddInvoke(Behaviour& owner, std::string_view name, float seconds, float repeatRate) {
    auto entry = std::make_unique<InvokeEntry>();
    entry->owner = Ref<Behaviour>(&owner);
    entry->name = std::string(name);
    entry->due = Time::timeExact() + static_cast<double>(seconds);
    entry->repeatRate = repeatRate;
    entry->seq = nextInvokeSeq_++;
    entry->frame = static_cast<std::uint64_t>(Time::frameCount());
    byOwner_[KeyOf(owner.id())].invokes.push_back(entry.get());
    invokes_.push_back(std::move(entry));
}

void RoutineScheduler::CancelInvokes(const Behaviour& owner, std::optional<std::string_view> name) {
    if (const OwnerWork* work = WorkOf(owner))
        for (InvokeEntry* entry : work->invokes)
            if (!name || entry->name == *name) entry->dead = true;
}

bool RoutineScheduler::HasInvoke(const Behaviour& owner, std::optional<std::string_view> name) const {
    if (const OwnerWork* work = WorkOf(owner))
        for (const InvokeEntry* entry : work->invokes)
            if (!entry->dead && (!name || entry->name == *name)) return true;
    return false;
}

void RoutineScheduler::Forget(const Behaviour& owner) {
    Stop(owner, std::nullopt);
    CancelInvokes(owner, std::nullopt);
}

void RoutineScheduler::RunInvokes() {
    const auto frame = static_cast<std::uint64_t>(Time::frameCount());
    const double now = Time::timeExact();
    // Never re-entered (a called method cannot run the scheduler), so one buffer serves every frame.
    std::vector<InvokeEntry*>& due = dueScratch_;
    due.clear();
    for (auto& entry : invokes_)
        if (!entry->dead && entry->frame < frame && entry->due <= now) due.push_back(entry.get());
    // Sequence numbers are unique, so this order is total and needs no stable sort (nor its buffer).
    std::sort(due.begin(), due.end(), [](const InvokeEntry* a, const InvokeEntry* b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    for (InvokeEntry* entry : due) {
        if (entry->dead) continue;
        Behaviour* owner = entry->owner.get();
        if (entry->repeatRate > 0.0f) {
            entry->due += static_cast<double>(entry->repeatRate);
        } else {
            entry->dead = true;
        }
        // Switching the object or the component off holds no delayed call, as on the device; one meant for a
        // component that is gone or going is dropped.
        if (!Alive(owner)) {
            entry->dead = true;
            continue;
        }
        if (!owner->CallMethod(entry->name)) {
            Log::Warning("Invoke: no method named '" + entry->name + "' on '" + owner->gameObject()->name() +
                         "'");
            entry->dead = true;
        }
    }
    due.clear();
    SweepInvokes();
}

void RoutineScheduler::SweepInvokes() {
    for (const auto& entry : invokes_)
        if (entry->dead) ListForSweep(entry->owner.id());
    SweepOwners();
    std::erase_if(invokes_, [](const auto& e) { return e->dead; });
}

}  // namespace fern::platform
