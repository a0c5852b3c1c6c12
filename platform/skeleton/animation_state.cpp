/*
 * Plays animations on numbered tracks, each with a current entry and a queue of followers. Update
 * moves each track's time forward, raises its events in time order and hands over to the queued
 * entry once its start time is reached. Handlers may change the tracks while an event is being
 * raised, so the code checks afterwards that its entry is still current. Removed entries wait in
 * retired_ until the next Update, which keeps the raw pointers given to callers usable until then.
 */
#include "platform/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace fern::platform {

// Shares ownership of the skeleton data because animation_ is a plain pointer found through it;
// the entry can therefore outlive a Reset to other data.
TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation& animation, int trackIndex,
                       bool loopAnimation)
    : loop(loopAnimation),
      endTime(animation.duration),
      data_(std::move(data)),
      animation_(&animation),
      trackIndex_(trackIndex) {}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

void AnimationState::Warn(std::string_view what) const {
    Log::Warning("AnimationState of '" + (data_ ? data_->name : std::string("(no skeleton data)")) +
                 "': " + std::string(what));
}

AnimationState::EntryPtr AnimationState::MakeEntry(int trackIndex, std::string_view animationName,
                                                   bool loop) {
    if (trackIndex < 0 || trackIndex >= kMaxTracks) {
        Warn("track " + std::to_string(trackIndex) + " is out of range; '" + std::string(animationName) +
             "' not played");
        return nullptr;
    }
    const Animation* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!animation) {
        Warn("no animation named '" + std::string(animationName) + "'; nothing changes");
        return nullptr;
    }
    if (tracks_.size() <= static_cast<std::size_t>(trackIndex))
        tracks_.resize(static_cast<std::size_t>(trackIndex) + 1);
    EntryPtr entry(new TrackEntry(data_, *animation, trackIndex, loop));
    // Marks an entry made by a handler during an update, so that UpdateTrack does not advance it
    // in that same update. Without this, a handler on track 0 that starts an animation on track 1
    // would see it move at once.
    entry->bornIn_ = updating_ ? updates_ : 0;
    return entry;
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    EntryPtr entry = MakeEntry(trackIndex, animationName, loop);
    if (!entry) return nullptr;
    Discard(tracks_[static_cast<std::size_t>(trackIndex)].queue);
    Install(trackIndex, entry);
    return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                         float delay) {
    EntryPtr entry = MakeEntry(trackIndex, animationName, loop);
    if (!entry) return nullptr;
    entry->delay = delay;
    Track& track = tracks_[static_cast<std::size_t>(trackIndex)];
    // With nothing playing there is no entry to measure the delay from, so the new one starts
    // immediately.
    if (!track.current) {
        Install(trackIndex, entry);
        return entry.get();
    }
    track.queue.push_back(entry);
    // Only the front of the queue has a start time, since it depends on the current entry. Later
    // ones are resolved when they reach the front.
    if (track.queue.size() == 1) ResolveNext(trackIndex);
    return entry.get();
}

// Makes the entry current after ending the old one. Setting ended_ before the raise keeps a
// handler that changes this track from raising End again. If the handler did change it, its choice
// wins: the new entry is retired and the result is false.
bool AnimationState::Install(int index, const EntryPtr& entry) {
    const std::size_t at = static_cast<std::size_t>(index);
    EntryPtr old = tracks_[at].current;
    if (old && !old->ended_) {
        old->ended_ = true;
        End.Raise(*this, index);
        if (tracks_[at].current != old) {
            retired_.push_back(entry);
            return false;
        }
    }
    // Repeated after End, whose handler may have queued more.
    Discard(tracks_[at].queue);
    if (old) retired_.push_back(std::move(old));
    tracks_[at].current = entry;
    Start.Raise(*this, index);
    return true;
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return;
    const std::size_t at = static_cast<std::size_t>(trackIndex);
    Discard(tracks_[at].queue);
    EntryPtr old = tracks_[at].current;
    if (!old) return;
    if (!old->ended_) {
        old->ended_ = true;
        End.Raise(*this, trackIndex);
        if (tracks_[at].current != old) return;
    }
    Discard(tracks_[at].queue);
    tracks_[at].current = nullptr;
    retired_.push_back(std::move(old));
}

void AnimationState::ClearTracks() {
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        ClearTrack(static_cast<int>(i));
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<std::size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<std::size_t>(trackIndex)].current.get();
}

std::string AnimationState::ToString() const {
    std::string text;
    for (const Track& track : tracks_) {
        if (!track.current) continue;
        if (!text.empty()) text += ", ";
        text += track.current->animationName();
    }
    return text;
}

void AnimationState::Reset(std::shared_ptr<const SkeletonData> data) {
    // Entries dropped here raise no End.
    for (Track& track : tracks_) {
        Discard(track.queue);
        if (track.current) retired_.push_back(std::move(track.current));
    }
    tracks_.clear();
    data_ = std::move(data);
}

void AnimationState::Discard(std::deque<EntryPtr>& queue) {
    for (EntryPtr& entry : queue)
        retired_.push_back(std::move(entry));
    queue.clear();
}

bool AnimationState::IsCurrent(int index, const EntryPtr& entry) const {
    // The bounds check matters after a handler called Reset, which empties tracks_.
    const std::size_t at = static_cast<std::size_t>(index);
    return at < tracks_.size() && tracks_[at].current == entry;
}

void AnimationState::ResolveNext(int index) {
    Track& track = tracks_[static_cast<std::size_t>(index)];
    if (!track.current || track.queue.empty()) return;
    TrackEntry& next = *track.queue.front();
    const TrackEntry& previous = *track.current;
    if (next.delay > 0.0f) {
        next.startAt_ = next.delay;
        return;
    }
    // A delay of zero or less counts from the end of the current pass. For a loop of length 2 at
    // time 5, the pass ends at (floor(2.5) + 1) * 2 = 6, so a delay of -0.5 starts the next entry
    // at 5.5.
    double passEnd = previous.endTime;
    if (previous.loop && passEnd > 0.0) passEnd = (std::floor(previous.time / passEnd) + 1.0) * passEnd;
    next.startAt_ = passEnd + static_cast<double>(next.delay);
}

void AnimationState::Update(float delta) {
    if (updating_) {
        Warn("Update from inside one of its own callbacks is ignored");
        return;
    }
    // Comes after the nested-call check, so entries retired during an update stay alive for its
    // handlers.
    retired_.clear();
    const float scaled = delta * timeScale;
    if (!(scaled > 0.0f)) return;
    struct Scope {
        bool& flag;
        ~Scope() { flag = false; }
    } scope{updating_};
    updating_ = true;
    ++updates_;
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        UpdateTrack(static_cast<int>(i), static_cast<double>(scaled));
}

// Carries unused time into the next entry. With delta 0.5, time 1.8, entry scale 2 and a follower
// due at 2.0, the entry uses 0.2 / 2 = 0.1 and the follower advances by 0.4 at its own scale.
void AnimationState::UpdateTrack(int index, double delta) {
    EntryPtr entry = tracks_[static_cast<std::size_t>(index)].current;
    while (entry) {
        const double entryScale = entry->timeScale;
        if (entry->bornIn_ == updates_ || !(entryScale > 0.0)) return;
        const double from = entry->time;
        if (!Advance(index, entry, from + delta * entryScale)) return;
        const Track& track = tracks_[static_cast<std::size_t>(index)];
        if (!track.queue.empty() && track.queue.front()->startAt_ <= entry->time) {
            const double used = (entry->time - from) / entryScale;
            delta = used < delta ? delta - used : 0.0;
            if (!Transition(index, entry)) return;
            entry = tracks_[static_cast<std::size_t>(index)].current;
            continue;
        }
        // With a follower still waiting, a finished entry stays current and its time runs on past
        // endTime until that start is reached.
        if (!entry->loop && entry->time >= entry->endTime && track.queue.empty()) Finish(index, entry);
        return;
    }
}

// Stops the entry at the follower's start time, but never moves its time back. On a tie the moment
// itself goes first, unless atMomentToo is set.
bool AnimationState::NextDueBefore(int index, TrackEntry& entry, double moment, bool atMomentToo) const {
    const Track& track = tracks_[static_cast<std::size_t>(index)];
    if (track.queue.empty()) return false;
    const double startAt = track.queue.front()->startAt_;
    if (!(startAt < moment) && !(atMomentToo && startAt == moment)) return false;
    if (startAt > entry.time) entry.time = startAt;
    return true;
}

// Fires the entry's moments (events, pass ends) from its time up to `target`, stopping early where the
// queued entry takes over. False when a handler replaced or cleared the entry.
bool AnimationState::Advance(int index, const EntryPtr& entry, double target) {
    const double from = entry->time;
    // The first advance includes its starting time, so events at time 0 fire. Later ones exclude
    // it, so an event on which the last update ended is not raised twice.
    const bool fromStart = !entry->begun_;
    entry->begun_ = true;
    const auto due = [&](double moment) { return fromStart ? moment >= from : moment > from; };
    const double length = entry->endTime;
    // A loop of zero length is treated as a single pass, which avoids dividing by zero and looping
    // without end.
    const bool looping = entry->loop && length > 0.0;
    const std::vector<AnimationEvent>& events = entry->animation_->events;

    double pass = 0.0;
    if (looping) {
        // One pass early, so a time that rounds onto a pass boundary cannot skip that pass's end.
        pass = std::max(0.0, std::floor(from / length) - 1.0);
        const double last = std::floor(target / length);
        if (last - pass > kMaxPassesPerUpdate) {
            Warn("'" + entry->animationName() + "' loops too often in one frame; earlier loops are skipped");
            pass = last - kMaxPassesPerUpdate;
        }
    }
    for (;; pass += 1.0) {
        const double start = looping ? pass * length : 0.0;
        for (const AnimationEvent& event : events) {
            const double moment = start + static_cast<double>(event.time);
            // Relies on the events being sorted by time.
            if (moment > target) break;
            if (!due(moment)) continue;
            // Time 0 of a later pass belongs to that pass: an entry due at its start takes over first.
            const bool opensPass = looping && pass > 0.0 && event.time <= 0.0f;
            if (NextDueBefore(index, *entry, moment, opensPass)) return true;
            entry->time = moment;
            Event.Raise(*this, index, event);
            if (!IsCurrent(index, entry)) return false;
        }
        const double end = start + length;
        if (end > target) break;
        if (due(end)) {
            // For a follower due exactly at the pass end, Complete is raised first and the
            // handover comes after it.
            if (NextDueBefore(index, *entry, end)) return true;
            entry->time = end;
            Complete.Raise(*this, index, static_cast<int>(pass) + 1);
            if (!IsCurrent(index, entry)) return false;
        }
        if (!looping) break;
    }
    if (NextDueBefore(index, *entry, target)) return true;
    entry->time = target;
    return true;
}

bool AnimationState::Transition(int index, const EntryPtr& entry) {
    if (!entry->ended_) {
        entry->ended_ = true;
        End.Raise(*this, index);
        if (!IsCurrent(index, entry)) return false;
    }
    Track& track = tracks_[static_cast<std::size_t>(index)];
    if (track.queue.empty()) {
        Finish(index, entry);
        return false;
    }
    EntryPtr next = track.queue.front();
    track.queue.pop_front();
    retired_.push_back(entry);
    track.current = next;
    // Must follow the change of current, because the new front's start is measured on the new
    // entry's time.
    ResolveNext(index);
    Start.Raise(*this, index);
    return IsCurrent(index, next);
}

void AnimationState::Finish(int index, const EntryPtr& entry) {
    if (!entry->ended_) {
        entry->ended_ = true;
        End.Raise(*this, index);
        if (!IsCurrent(index, entry)) return;
    }
    Track& track = tracks_[static_cast<std::size_t>(index)];
    retired_.push_back(entry);
    track.current = nullptr;
    // An End handler that called AddAnimation found the entry still current and so queued its
    // animation. That one starts now, whatever its delay.
    if (track.queue.empty()) return;
    EntryPtr next = track.queue.front();
    track.queue.pop_front();
    track.current = next;
    ResolveNext(index);
    Start.Raise(*this, index);
}

}  // namespace fern::platform
