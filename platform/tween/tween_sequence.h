#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/objects/object.h"
#include "platform/objects/property_value.h"
#include "platform/tween/tween.h"

namespace fern::platform {

class SequencePlayback;

// Tweens and callbacks laid out on one timeline, built first and then handed to Tweens::Start:
//
//   TweenSequence sequence({.onComplete = ...});
//   sequence.Append(number, 0.4f, "position", to, {.ease = EaseType::EaseInQuad}).AppendInterval(1.6f);
//   sequence.Insert(2.0f, label, 1.0f, "color.a", 0.0f);
//   Tweens::Start(std::move(sequence));
//
// Append places a step at the current end of the sequence, Insert at a time of its own; either way the
// sequence lasts until its last step ends. A step's own ease, relative flag and callbacks apply; its delay,
// loops and id do not (its place on the timeline says when it plays). A step's tween reads its start value
// when the sequence reaches it, and keeps it for every later loop.
//
// Each forward loop fires every callback, and completes every step, exactly once when the sequence's time
// reaches it, zero-length ones included. A restart loop first puts the stepped properties back to their
// start values. A backward yoyo loop plays the steps back to their starts and fires neither the callbacks
// on the timeline nor the steps' own. The sequence's own params give its delay, loops, id and callbacks;
// its ease and relative flag are not used.
//
// A step whose target is destroyed is skipped; once every step's target is gone the sequence ends without a
// callback. Kill, Pause, Play and IsTweening by target reach the sequences with a step on that target.
class TweenSequence {
public:
    explicit TweenSequence(TweenParams params = {});
    TweenSequence(TweenSequence&& other) noexcept;
    TweenSequence& operator=(TweenSequence&& other) noexcept;
    ~TweenSequence();

    // A step that cannot be made is logged and keeps its place in time.
    TweenSequence& Append(Object* target, float duration, std::string_view property, const PropertyValue& end,
                          TweenParams params = {});
    TweenSequence& Insert(float time, Object* target, float duration, std::string_view property,
                          const PropertyValue& end, TweenParams params = {});
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float time, std::function<void()> callback);

    float duration() const;

private:
    friend struct Tweens;
    // The playing form, handed to the kit; the builder is empty afterwards.
    std::unique_ptr<Tween> Release();
    bool Usable(std::string_view what) const;
    void AddTween(double at, Object* target, float duration, std::string_view property,
                  const PropertyValue& end, TweenParams params);

    std::unique_ptr<SequencePlayback> playback_;
};

}  // namespace fern::platform
