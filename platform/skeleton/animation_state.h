#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/signal.h"
#include "platform/skeleton/skeleton_data.h"

namespace fern::platform {

// One animation playing (or queued) on a track of an animation state.
class TrackEntry {
public:
    const Animation& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    const std::string& ToString() const { return animation_->name; }
    int trackIndex() const { return trackIndex_; }

    bool loop = false;
    // Track time since the entry started, not wrapped at loops. Summed in double like the engine's clock, so
    // a moment at t fires in the frame a WaitForSeconds(t) started with the entry ends.
    double time = 0.0;
    float timeScale = 1.0f;
    // Length of one pass; the animation's duration.
    float endTime = 0.0f;
    float delay = 0.0f;

private:
    friend class AnimationState;
    TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation& animation, int trackIndex,
               bool loop);

    std::shared_ptr<const SkeletonData> data_;
    const Animation* animation_;
    int trackIndex_;
    // For the entry next in line: the previous entry's time at which this one takes over.
    double startAt_ = 0.0;
    bool begun_ = false;
    bool ended_ = false;
    std::uint64_t bornIn_ = 0;
};

// Plays animations of one skeleton on numbered tracks and reports what happens.
//
// Time. Update(delta) advances each track by delta × timeScale × the entry's timeScale. A delta of 0 or less
// after scaling (time scale 0, a frozen unit) freezes the whole state: nothing advances, nothing fires. An
// entry whose own time scale is 0 or less is frozen likewise. An entry plays passes of `endTime` seconds:
// one for a non-looping entry, for ever for a looping one.
//
// What fires within one Update, per track in track order, in time order (a frame that spans several moments
// fires every one of them, across loop wraps too):
//   - Event(state, track, event) when the entry's time reaches a keyed event; an entry's first Update
//     includes time 0;
//   - Complete(state, track, loopCount) at the end of each pass (loopCount = passes completed); events keyed
//     at the very end of a pass fire before it, events at 0 of the next pass after it;
//   - when a queued entry is due: End(state, track) for the entry that played, then Start(state, track) for
//     the queued one, which goes on with the rest of the frame's time; a looping entry handed over at the
//     end of a pass fires that pass's Complete but not the events at time 0 of the pass that never plays;
//   - a non-looping entry with nothing queued ends after its pass: Complete, then End; the track is empty.
// So a one-shot attack with the idle loop queued behind it, finishing in a frame, gives: the attack's events
// due in that frame, Complete, End, Start (idle), then idle's events in the rest of the frame.
// In every callback the entry concerned is the track's current entry: GetCurrent(track) and ToString() show
// it, in End too (an entry is replaced once the End handlers have returned), and in Start the newcomer;
// the other tracks' entries join the text in track order ("attack, overlay"). So a handler that acts when
// ToString() names its attack can end a turn in Complete (each pass of the attack) or in End (when the
// queued idle takes over, or when something replaces the attack), and one that sets an animation inside
// End puts it in place of the queued idle.
//
// Queueing. AddAnimation queues behind the track's last entry (the current one or the last queued). A delay
// above 0 counts seconds of the previous entry's track time from its start. A delay of 0 or less means the
// end of the previous entry's pass in progress when the queued entry becomes next in line (a queued
// previous entry: its first pass), moved earlier by the delay. On an empty track the entry starts at once.
// SetAnimation discards the track's queue, ends the current entry (End) and starts the new one (Start);
// setting the animation that plays restarts it. ClearTrack discards the queue and ends the current entry.
//
// Calls from inside a callback take effect at once, and the state gives way to them:
//   - a handler that replaces or clears the entry being stepped (in Event, Complete, End or Start) stops
//     it: that entry fires nothing further, no stale event or Complete;
//   - a handler of the End caused by SetAnimation or ClearTrack that sets or clears the same track stands;
//     the call that caused the End is dropped (its entry is never current);
//   - entries queued from inside those End handlers go with the discarded queue; an entry queued from the
//     End of an entry that finished by itself starts at once;
//   - an entry made inside a callback becomes current (its Start fires) at once but first advances in the
//     next Update. End fires at most once per entry. Update from inside a callback is ignored.
//
// A TrackEntry pointer stays valid while the entry is current or queued and until the state's next Update
// after the entry ended or was discarded.
class AnimationState {
public:
    static constexpr int kMaxTracks = 16;
    // A frame that spans more passes of a looping entry than this skips the earlier ones (bad data, such as
    // a near-zero duration, must not hang the frame).
    static constexpr int kMaxPassesPerUpdate = 1000;

    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Null (and a log line) for an unknown animation or a track index outside 0 .. kMaxTracks - 1.
    TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    TrackEntry* AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    void ClearTrack(int trackIndex);
    void ClearTracks();
    TrackEntry* GetCurrent(int trackIndex) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float delta);
    // The animation names of the tracks' current entries, joined by ", "; empty tracks add nothing.
    std::string ToString() const;
    // Drops every track without callbacks and takes the rebuilt skeleton's data; handlers stay subscribed.
    void Reset(std::shared_ptr<const SkeletonData> data);

    float timeScale = 1.0f;

    Signal<AnimationState&, int> Start;
    Signal<AnimationState&, int> End;
    Signal<AnimationState&, int, int> Complete;
    Signal<AnimationState&, int, const AnimationEvent&> Event;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    using EntryPtr = std::shared_ptr<TrackEntry>;

    EntryPtr MakeEntry(int trackIndex, std::string_view animationName, bool loop);
    bool Install(int index, const EntryPtr& entry);
    void ResolveNext(int index);
    void UpdateTrack(int index, double delta);
    bool Advance(int index, const EntryPtr& entry, double target);
    // Whether the queued entry takes over before `moment` (or at it, for a moment that opens a new pass).
    bool NextDueBefore(int index, TrackEntry& entry, double moment, bool atMomentToo = false) const;
    bool Transition(int index, const EntryPtr& entry);
    void Finish(int index, const EntryPtr& entry);
    bool IsCurrent(int index, const EntryPtr& entry) const;
    void Discard(std::deque<EntryPtr>& queue);
    void Warn(std::string_view what) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    // Entries that ended or were discarded, kept alive until the next Update for pointers handed out.
    std::vector<EntryPtr> retired_;
    std::uint64_t updates_ = 0;
    bool updating_ = false;
};

}  // namespace fern::platform
