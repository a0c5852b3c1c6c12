/*
 * Runs coroutines and delayed calls on behalf of behaviours. A routine's entry is owned by the id
 * map and filed by id in the list or timer heap that suits its wait; a pass gathers candidates,
 * visits them in start order, and resumes them or files them again. Delayed calls sit in a heap by
 * due time. Ending or cancelling only marks an entry dead, and its memory goes later, once the
 * per-owner lists, which hold raw pointers, have dropped it.
 */
#include "platform/time/routine_scheduler.h"

#include <algorithm>
#include <functional>
#include <memory>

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

// Must keep its address while its coroutine lives, because the promises of the routine and of
// those nested in it point at the state member. The id map therefore holds it by unique_ptr.
struct RoutineScheduler::RoutineEntry {
    std::uint64_t id = 0;
    Ref<Behaviour> owner;
    std::string name;
    WaitState state;
    // The outermost frame, which this entry owns and destroys. What gets resumed is state.leaf,
    // the innermost one.
    Routine::Handle root;
    // Counts the routine's waits, so a timer left from an earlier one is known for stale.
    std::uint64_t serial = 0;
    bool running = false;
    // Set when an end is asked for while the coroutine's own code is on the stack; Resume carries
    // it out afterwards.
    bool stopRequested = false;
    // The coroutine frame is gone and the entry only waits for the sweep.
    bool dead = false;
    // Listed where its wait is looked at (and not taken out by the running pass).
    bool waiting = false;
};

// Owned in turn by the heap, a scratch buffer of RunInvokes or the graveyard, while the owner's
// list keeps a raw pointer to it throughout.
struct RoutineScheduler::InvokeEntry {
    Ref<Behaviour> owner;
    std::string name;
    double due = 0.0;
    // Zero or less means a single call.
    float repeatRate = 0.0f;
    std::uint64_t seq = 0;
    // The frame it was asked for in, which keeps it from being called in that same frame.
    std::uint64_t frame = 0;
    bool dead = false;
    // Tells Kill whether to count the entry in deadInvokes_, which covers only those still in the
    // heap.
    bool inHeap = false;
};

namespace {

// Orders heaps with the earliest first, ties by id or sequence (both unique), so the order is total.
struct LaterTimer {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        // The standard heap functions keep the greatest element in front, so "later" takes the
        // place of "less" to bring the earliest there.
        return a.at != b.at ? a.at > b.at : a.id > b.id;
    }
};

struct LaterInvoke {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return a->due != b->due ? a->due > b->due : a->seq > b->seq;
    }
};

}  // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

// Destroys all coroutine frames while their entries still exist, then empties the containers. The
// id counter is not set back, so a handle from before cannot match a routine started afterwards.
void RoutineScheduler::Clear() {
    // In the order they started, as the frames they hold were made.
    std::vector<RoutineEntry*> entries;
    entries.reserve(byId_.size());
    for (auto& [id, entry] : byId_)
        entries.push_back(entry.get());
    std::sort(entries.begin(), entries.end(),
              [](const RoutineEntry* a, const RoutineEntry* b) { return a->id < b->id; });
    for (RoutineEntry* entry : entries)
        if (entry->root) entry->root.destroy();
    byId_.clear();
    invokes_.clear();
    deadInvokes_ = 0;
    graveyard_.clear();
    byOwner_.clear();
    ownersToSweep_.clear();
    waitersOf_.clear();
    nextFrame_.clear();
    untilWaits_.clear();
    endOfFrame_.clear();
    scaledTimers_.clear();
    unscaledTimers_.clear();
    staleTimers_ = 0;
    doomed_.clear();
    ended_.clear();
}

const RoutineScheduler::OwnerWork* RoutineScheduler::WorkOf(const Behaviour& owner) const {
    auto found = byOwner_.find(KeyOf(owner.id()));
    return found == byOwner_.end() ? nullptr : &found->second;
}

// The flag keeps an owner from being listed twice, however many of its entries end before the
// sweep.
void RoutineScheduler::ListForSweep(ObjectId owner) {
    auto found = byOwner_.find(KeyOf(owner));
    if (found == byOwner_.end() || found->second.listedForSweep) return;
    found->second.listedForSweep = true;
    ownersToSweep_.push_back(found->first);
}

// Takes dead entries out of the owners' lists. It reads each entry's dead flag through a raw
// pointer, so it has to run before those entries are freed.
void RoutineScheduler::SweepOwners() {
    for (std::uint64_t key : ownersToSweep_) {
        auto found = byOwner_.find(key);
        if (found == byOwner_.end()) continue;
        OwnerWork& work = found->second;
        std::erase_if(work.routines, [](const RoutineEntry* e) { return e->dead; });
        std::erase_if(work.invokes, [](const InvokeEntry* e) { return e->dead; });
        work.listedForSweep = false;
        // Dropping idle owners lets NoteDoomed return at once when no behaviour has any work.
        if (work.routines.empty() && work.invokes.empty()) byOwner_.erase(found);
    }
    ownersToSweep_.clear();
}

RoutineScheduler::RoutineEntry* RoutineScheduler::FindRoutine(std::uint64_t id) const {
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second.get();
}

// ---- coroutines ----------------------------------------------------------------------------------------

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    // On refusal the routine parameter still owns the coroutine, so its frame is destroyed without
    // having run.
    if (!CanRun(&owner)) {
        Log::Warning("Coroutine '" + name + "' not started: its object is inactive or destroyed");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutineId_++;
    entry->owner = Ref<Behaviour>(&owner);
    entry->name = std::move(name);
    // Ownership of the frame passes to the entry here; from now on End or Clear destroys it.
    entry->root = routine.release();
    entry->root.promise().state = &entry->state;
    entry->state.leaf = entry->root;
    RoutineEntry& ref = *entry;
    // The entry is listed under its owner and its id before the first segment runs, so code in
    // that segment can already stop it or ask about it.
    byOwner_[KeyOf(owner.id())].routines.push_back(&ref);
    byId_.emplace(ref.id, std::move(entry));
    const RoutineHandle handle{ref.id};
    // The routine may finish inside this call, in which case the handle returned is already that
    // of an ended one.
    Resume(ref);
    return handle;
}

// Stops a routine for good, or asks for it when it is on the stack, since a coroutine that is
// executing must not be destroyed. The entry itself stays in the map until SweepRoutines, so
// references held by callers remain valid.
void RoutineScheduler::End(RoutineEntry& entry) {
    if (entry.dead) return;
    if (entry.running) {
        entry.stopRequested = true;
        return;
    }
    entry.root.destroy();
    entry.root = {};
    entry.dead = true;
    // The timer is left in its heap and merely counted, as finding it there would mean a search.
    // An entry already taken out by the running pass has waiting false and no timer left to count.
    if (entry.waiting &&
        (entry.state.kind == WaitKind::ScaledSeconds || entry.state.kind == WaitKind::UnscaledSeconds))
        ++staleTimers_;
    entry.waiting = false;
    ended_.push_back(entry.id);
}

// Runs the coroutine to its next wait or its end, then files, ends or wakes accordingly. The old
// wait is wiped first, so whatever the state holds afterwards was written during this run.
void RoutineScheduler::Resume(RoutineEntry& entry) {
    if (entry.dead || entry.running) return;
    entry.running = true;
    entry.waiting = false;
    entry.state.kind = WaitKind::None;
    entry.state.until = nullptr;
    entry.state.awaited = 0;
    // Resumes the innermost frame; if that finishes, control may pass up through its parents
    // before this call returns.
    entry.state.leaf.resume();
    entry.running = false;
    // A routine that was told to stop is left out, since it is ended just below.
    if (entry.state.kind == WaitKind::Routine && !entry.stopRequested)
        waitersOf_[entry.state.awaited].push_back(entry.id);
    // Waiters are woken only by a proper finish. An error in the outermost routine sets finished
    // as well as faulted, so testing finished alone would wake them after a failure.
    const bool completed = entry.state.finished && !entry.state.faulted && !entry.stopRequested;
    if (entry.state.finished || entry.state.faulted || entry.stopRequested) {
        End(entry);
    } else {
        Register(entry);
    }
    // Comes after End, so the waiters already see this routine as no longer running, and they go
    // on within this call instead of a frame later.
    if (completed) ResumeWaitersOf(entry.id);
}

void RoutineScheduler::Register(RoutineEntry& entry) {
    // A timer filed with serial 3 is ignored once the entry has moved on to 4, even if the new
    // wait is of the same kind.
    ++entry.serial;
    entry.waiting = true;
    switch (entry.state.kind) {
        case WaitKind::NextFrame:
            nextFrame_.push_back(entry.id);
            break;
        case WaitKind::Until:
            untilWaits_.push_back(entry.id);
            break;
        case WaitKind::EndOfFrame:
            endOfFrame_.push_back(entry.id);
            break;
        case WaitKind::ScaledSeconds:
        case WaitKind::UnscaledSeconds: {
            std::vector<Timer>& timers =
                entry.state.kind == WaitKind::ScaledSeconds ? scaledTimers_ : unscaledTimers_;
            timers.push_back({entry.state.resumeAt, entry.id, entry.serial});
            std::push_heap(timers.begin(), timers.end(), LaterTimer{});
            break;
        }
        default:
            // Waiting for another routine's handle: resumed from there.
            entry.waiting = false;
            break;
    }
}

void RoutineScheduler::ResumeWaitersOf(std::uint64_t id) {
    auto listed = waitersOf_.find(id);
    if (listed == waitersOf_.end()) return;
    // The list is moved out before anything is resumed, because a resumed waiter may await another
    // routine and so change this map.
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
        // A waiter whose object has been switched off meanwhile is ended, not kept for later.
        if (!CanRun(waiter.owner.get())) {
            End(waiter);
            continue;
        }
        Resume(waiter);
    }
}

// An id that is unknown or already swept is ignored.
void RoutineScheduler::Stop(RoutineHandle handle) {
    if (RoutineEntry* entry = FindRoutine(handle.id)) End(*entry);
}

// Without a name, all of the owner's routines are stopped. End only marks entries, so the list
// does not shrink under the loop.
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

// Puts the owner's routines up for a visit, where the CanRun check ends them if it fails. Without
// this, one waiting on a long timer or on another routine would keep its frame until that wait
// came up.
void RoutineScheduler::NoteDoomed(const Behaviour& owner) {
    if (byOwner_.empty()) return;
    const OwnerWork* work = WorkOf(owner);
    if (!work) return;
    for (const RoutineEntry* entry : work->routines) {
        if (entry->dead) continue;
        doomed_.push_back(entry->id);
        // During a pass, ids still ahead join it at once: with passAt_ 5 and passBound_ 9, id 7 is
        // visited in this pass, while id 3 has had its turn and is left to doomed_ for the next.
        if (inPass_ && entry->id > passAt_ && entry->id < passBound_) {
            visits_.push_back(entry->id);
            std::push_heap(visits_.begin(), visits_.end(), std::greater<>{});
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle) return false;
    const RoutineEntry* entry = FindRoutine(handle.id);
    // A routine told to stop counts as not running even while its code is still on the stack.
    return entry && !entry->dead && !entry->stopRequested;
}

std::size_t RoutineScheduler::routineCount() const {
    // Ended entries stay in the map until the sweep, so its size would count too many.
    return static_cast<std::size_t>(
        std::count_if(byId_.begin(), byId_.end(), [](const auto& e) { return !e.second->dead; }));
}

bool RoutineScheduler::Due(const RoutineEntry& entry, bool endOfFrame, std::uint64_t frame,
                           std::uint64_t pass) const {
    const WaitState& wait = entry.state;
    // End-of-frame waits compare passes, not frames, so one registered during this pass is left
    // for a later one.
    if (endOfFrame) return wait.kind == WaitKind::EndOfFrame && wait.registeredPass < pass;
    // Holds every other wait to a later frame. WaitForSeconds(0) has a resume time that is already
    // reached, yet it is not due in the frame that registered it.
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
            // The result is assigned inside the guarded call, so a predicate that does not return
            // leaves it false, as does an empty one.
            Guarded("WaitUntil", [&] { met = wait.until && wait.until(); });
            return met;
        }
        default:
            // Reached by a routine that awaits another and was visited through doomed_; it is not
            // resumed from here.
            return false;
    }
}

// Moves the ids of a list to the visits. Clearing waiting marks an entry as taken, so a repeated
// id is skipped and the pass knows to file it again if it is not due.
void RoutineScheduler::TakeList(std::vector<std::uint64_t>& list) {
    for (std::uint64_t id : list) {
        RoutineEntry* entry = FindRoutine(id);
        if (!entry || entry->dead || !entry->waiting) continue;
        entry->waiting = false;
        visits_.push_back(id);
    }
    list.clear();
}

bool RoutineScheduler::TimerValid(const Timer& timer, WaitKind kind) const {
    const RoutineEntry* entry = FindRoutine(timer.id);
    return entry && !entry->dead && entry->waiting && entry->serial == timer.serial &&
           entry->state.kind == kind;
}

void RoutineScheduler::TakeDueTimers(std::vector<Timer>& timers, double now) {
    // The two heaps are told apart by address, since a timer does not store its kind.
    const WaitKind kind = &timers == &scaledTimers_ ? WaitKind::ScaledSeconds : WaitKind::UnscaledSeconds;
    // The front is the earliest, so the first timer that is not due ends the search.
    while (!timers.empty() && timers.front().at <= now) {
        const Timer timer = timers.front();
        std::pop_heap(timers.begin(), timers.end(), LaterTimer{});
        timers.pop_back();
        if (!TimerValid(timer, kind)) {
            // The timer's routine ended or moved on; it has now left the heap, so it no longer
            // counts as stale.
            if (staleTimers_ > 0) --staleTimers_;
            continue;
        }
        FindRoutine(timer.id)->waiting = false;
        visits_.push_back(timer.id);
    }
}

void RoutineScheduler::CompactTimers() {
    // Rebuilds only when more than 64 timers are stale and they make up over half of both heaps:
    // of 200 timers, 100 stale ones are left alone and 101 are cleared.
    if (staleTimers_ <= 64 || staleTimers_ * 2 <= scaledTimers_.size() + unscaledTimers_.size()) return;
    std::erase_if(scaledTimers_, [this](const Timer& t) { return !TimerValid(t, WaitKind::ScaledSeconds); });
    std::erase_if(unscaledTimers_,
                  [this](const Timer& t) { return !TimerValid(t, WaitKind::UnscaledSeconds); });
    // Erasing from the middle breaks the heap order, so both heaps are built anew.
    std::make_heap(scaledTimers_.begin(), scaledTimers_.end(), LaterTimer{});
    std::make_heap(unscaledTimers_.begin(), unscaledTimers_.end(), LaterTimer{});
    staleTimers_ = 0;
}

void RoutineScheduler::CollectVisits(bool endOfFrame) {
    visits_.clear();
    if (endOfFrame) {
        TakeList(endOfFrame_);
    } else {
        CompactTimers();
        TakeList(nextFrame_);
        TakeList(untilWaits_);
        TakeDueTimers(scaledTimers_, Time::timeExact());
        TakeDueTimers(unscaledTimers_, Time::unscaledTimeExact());
    }
    // Doomed ids join either kind of pass. They may repeat ids collected above, which RunRoutines
    // skips.
    visits_.insert(visits_.end(), doomed_.begin(), doomed_.end());
    doomed_.clear();
    // With greater as the order, the smallest id, the routine started first, is in front.
    std::make_heap(visits_.begin(), visits_.end(), std::greater<>{});
}

void RoutineScheduler::RunRoutines(bool endOfFrame, std::uint64_t pass) {
    const auto frame = static_cast<std::uint64_t>(Time::frameCount());
    CollectVisits(endOfFrame);
    // In the order they started, each at most once; those started during the pass wait for the next one.
    inPass_ = true;
    passAt_ = 0;
    // Ids are handed out in rising order, so any at or above this bound belong to routines started
    // during the pass.
    passBound_ = nextRoutineId_;
    while (!visits_.empty()) {
        std::pop_heap(visits_.begin(), visits_.end(), std::greater<>{});
        const std::uint64_t id = visits_.back();
        visits_.pop_back();
        // Equal ids come out of the heap one after another, so this also drops duplicates.
        if (id <= passAt_ || id >= passBound_) continue;
        passAt_ = id;
        RoutineEntry* found = FindRoutine(id);
        if (!found) continue;
        RoutineEntry& entry = *found;
        if (entry.dead || entry.running) continue;
        if (!CanRun(entry.owner.get())) {
            End(entry);
            continue;
        }
        if (Due(entry, endOfFrame, frame, pass)) {
            Resume(entry);
        } else if (!entry.waiting) {
            // Taken off its list but not due, such as a predicate that is still false, so it is
            // filed again. One visited through doomed_ alone is still listed and must not be filed
            // twice.
            Register(entry);
        }
    }
    inPass_ = false;
    // Entries are freed only after the loop, as Resume and its callers hold references to them.
    SweepRoutines();
}

void RoutineScheduler::SweepRoutines() {
    if (ended_.empty()) return;
    for (std::uint64_t id : ended_) {
        const RoutineEntry* entry = FindRoutine(id);
        if (!entry) continue;
        // Those still waiting for a routine that ended without finishing wait on, as before, for nothing.
        waitersOf_.erase(id);
        ListForSweep(entry->owner.id());
    }
    // Must precede the erasing below, because the owners' lists point into the entries that it
    // frees.
    SweepOwners();
    for (std::uint64_t id : ended_)
        byId_.erase(id);
    ended_.clear();
}

// ---- delayed calls -------------------------------------------------------------------------------------

void RoutineScheduler::PushInvoke(std::unique_ptr<InvokeEntry> entry) {
    entry->inHeap = true;
    invokes_.push_back(std::move(entry));
    std::push_heap(invokes_.begin(), invokes_.end(), LaterInvoke{});
}

std::unique_ptr<RoutineScheduler::InvokeEntry> RoutineScheduler::PopInvoke() {
    std::pop_heap(invokes_.begin(), invokes_.end(), LaterInvoke{});
    std::unique_ptr<InvokeEntry> entry = std::move(invokes_.back());
    invokes_.pop_back();
    entry->inHeap = false;
    // The entry is leaving the heap, so it no longer counts towards the compaction threshold.
    if (entry->dead) --deadInvokes_;
    return entry;
}

// Marks a delayed call as cancelled without moving it, so this can be called while walking an
// owner's list.
void RoutineScheduler::Kill(InvokeEntry& entry) {
    if (entry.dead) return;
    entry.dead = true;
    if (entry.inHeap) ++deadInvokes_;
    ListForSweep(entry.owner.id());
}

void RoutineScheduler::CompactInvokes() {
    if (deadInvokes_ <= 64 || deadInvokes_ * 2 <= invokes_.size()) return;
    // The owners' lists have to let go of the dead entries before the next line frees them.
    SweepOwners();
    std::erase_if(invokes_, [](const auto& e) { return e->dead; });
    std::make_heap(invokes_.begin(), invokes_.end(), LaterInvoke{});
    deadInvokes_ = 0;
}

void RoutineScheduler::AddInvoke(Behaviour& owner, std::string_view name, float seconds, float repeatRate) {
    auto entry = std::make_unique<InvokeEntry>();
    entry->owner = Ref<Behaviour>(&owner);
    entry->name = std::string(name);
    // Due in scaled time. A delay of zero or less is due at once, but the frame check in
    // RunInvokes still holds it until a later frame.
    entry->due = Time::timeExact() + static_cast<double>(seconds);
    entry->repeatRate = repeatRate;
    entry->seq = nextInvokeSeq_++;
    entry->frame = static_cast<std::uint64_t>(Time::frameCount());
    byOwner_[KeyOf(owner.id())].invokes.push_back(entry.get());
    PushInvoke(std::move(entry));
}

void RoutineScheduler::CancelInvokes(const Behaviour& owner, std::optional<std::string_view> name) {
    // Leaves the entries in the list, where HasInvoke passes over the dead ones until the next
    // sweep.
    if (const OwnerWork* work = WorkOf(owner))
        for (InvokeEntry* entry : work->invokes)
            if (!name || entry->name == *name) Kill(*entry);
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

// Pops everything due before calling anything, because a called method may add or cancel delayed
// calls. Those that repeat go back into the heap at the end.
void RoutineScheduler::RunInvokes() {
    const auto frame = static_cast<std::uint64_t>(Time::frameCount());
    const double now = Time::timeExact();
    CompactInvokes();
    // Never re-entered (a called method cannot run the scheduler), so these buffers serve every frame. The
    // heap gives the due ones in order of due time, then of asking.
    std::vector<std::unique_ptr<InvokeEntry>>& due = dueScratch_;
    std::vector<std::unique_ptr<InvokeEntry>>& later = laterScratch_;
    while (!invokes_.empty() && invokes_.front()->due <= now) {
        std::unique_ptr<InvokeEntry> entry = PopInvoke();
        if (entry->dead) {
            graveyard_.push_back(std::move(entry));
        } else if (entry->frame >= frame) {
            // Asked for in this very frame: the next one at the earliest.
            later.push_back(std::move(entry));
        } else {
            due.push_back(std::move(entry));
        }
    }
    // Put back only after the loop: they are still due, so pushing them inside it would pop them
    // again without end.
    for (auto& entry : later)
        PushInvoke(std::move(entry));
    later.clear();
    for (const auto& entry : due) {
        // Cancelled by a method called earlier in this batch.
        if (entry->dead) continue;
        Behaviour* owner = entry->owner.get();
        if (entry->repeatRate > 0.0f) {
            // Counted from the old due time, not from now, so lateness does not add up: due 1.0
            // with rate 0.5, called at 1.2, is next due at 1.5. A call several periods behind
            // catches up by one call per frame.
            entry->due += static_cast<double>(entry->repeatRate);
        } else {
            // Marked dead before the call, so the method no longer finds itself pending and can
            // ask for a new call under the same name.
            Kill(*entry);
        }
        // Switching the object or the component off holds no delayed call, as on the device; one meant for a
        // component that is gone or going is dropped.
        if (!Alive(owner)) {
            Kill(*entry);
            continue;
        }
        if (!owner->CallMethod(entry->name)) {
            Log::Warning("Invoke: no method named '" + entry->name + "' on '" + owner->gameObject()->name() +
                         "'");
            Kill(*entry);
        }
    }
    for (auto& entry : due) {
        if (entry->dead) {
            // Kept alive here because the owner's list still points at it.
            graveyard_.push_back(std::move(entry));
        } else {
            PushInvoke(std::move(entry));
        }
    }
    due.clear();
    if (graveyard_.empty()) return;
    // Once the owners' lists have dropped their pointers, the graveyard can free the entries.
    SweepOwners();
    graveyard_.clear();
}

}  // namespace fern::platform
