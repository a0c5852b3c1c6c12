/*
 * Builds a timeline of tweens and callbacks and plays it as a single Tween. TweenSequence adds
 * steps to a SequencePlayback, and Release sorts them, fixes the duration and hands the playback
 * over, after which the builder refuses further steps. In play, the base class's Advance calls
 * BeginLoop and Seek, which pass the position on to the steps. The steps' tweens are driven
 * directly through Begin and Seek, never through their own Advance, so their delay and loops have
 * no effect.
 */
#include "platform/tween/tween_sequence.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/tween/tweener.h"

namespace fern::platform {

namespace {

double Seconds(float value) {
    return value > 0.0f ? static_cast<double>(value) : 0.0;
}

}  // namespace

// The timeline of a sequence as the kit plays it.
class SequencePlayback final : public Tween {
public:
    explicit SequencePlayback(TweenParams params) : Tween(std::move(params)) {}

    void Add(double at, double length, std::unique_ptr<Tweener> tween, std::function<void()> callback) {
        steps_.push_back({at, length, std::move(tween), std::move(callback)});
        Extend(at + length);
    }
    // The end only moves outwards: with an end of 2.5, a step inserted at 1 for 0.3 s leaves it at
    // 2.5.
    void Extend(double end) { end_ = std::max(end_, end); }
    double end() const { return end_; }
    // Must run before playing: SeekForward's caller stops at the first step that lies ahead, and
    // Advance needs the duration.
    void Seal() {
        // Steps play in time order; steps at the same time in the order they were added.
        std::stable_sort(steps_.begin(), steps_.end(),
                         [](const Step& a, const Step& b) { return a.at < b.at; });
        SetDuration(end_);
    }

    bool Involves(ObjectId target) const override {
        return std::any_of(steps_.begin(), steps_.end(),
                           [target](const Step& step) { return step.tween && step.tween->Involves(target); });
    }

private:
    struct Step {
        double at = 0.0;
        double length = 0.0;
        std::unique_ptr<Tweener> tween;
        std::function<void()> callback;
        // The tween has read its start value; kept across loops.
        bool begun = false;
        // Done in the current loop: the callback fired, or the tween reached the loop's far end.
        bool reached = false;
    };

    // A sequence of callbacks and intervals alone has no target to lose, so it is not treated as
    // gone.
    bool TargetsGone() const override {
        bool anyTween = false;
        for (const Step& step : steps_) {
            if (!step.tween) continue;
            anyTween = true;
            if (!step.tween->TargetsGone()) return false;
        }
        return anyTween;
    }

    // Empty because each step reads its start value only when the sequence reaches it.
    void Begin() override {}

    void BeginLoop(bool forward) override {
        for (Step& step : steps_)
            step.reached = false;
        // A backward loop starts from the far end, where the properties already stand.
        if (!forward) return;
        // Latest first, so a property stepped twice ends at its earliest start.
        for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
            if (it->tween && it->begun) it->tween->Seek(0.0, true);
    }

    void Seek(double position, bool forward) override {
        if (forward) {
            for (Step& step : steps_) {
                // The steps are sorted by time, so the rest lie ahead too.
                if (step.at > position) break;
                if (!step.reached && SeekForward(step, position)) return;
            }
        } else {
            // Latest first, skipping steps that end before the position. A step at 1 lasting 0.5
            // is left alone at 1.75, shown at 0.25 of its length at 1.25, and put at its start
            // once the position is 1 or less.
            for (auto it = steps_.rbegin(); it != steps_.rend(); ++it)
                if (!it->reached && it->at + it->length >= position) SeekBackward(*it, position);
        }
    }

    // Returns true when the sequence was killed meanwhile.
    bool SeekForward(Step& step, double position) {
        if (!step.tween) {
            // Marked before the callback runs, so the step is not fired again in this loop.
            step.reached = true;
            return Fire(step.callback);
        }
        Tweener& tween = *step.tween;
        if (tween.TargetsGone()) {
            step.reached = true;
            // Only this step is skipped; false lets the later ones play on.
            return false;
        }
        if (!step.begun) {
            step.begun = true;
            tween.Begin();
            if (Fire(tween.params().onStart)) return true;
        }
        const double local = position - step.at;
        // A zero-length step passes this test as soon as it is reached, so it shows its end and
        // completes in the same call.
        if (local >= step.length) {
            step.reached = true;
            tween.Seek(step.length, true);
            return Fire(tween.params().onComplete);
        }
        tween.Seek(local, true);
        return Fire(tween.params().onUpdate);
    }

    // On the way back a tween plays towards its start; callbacks stay for the forward loops.
    void SeekBackward(Step& step, double position) {
        // A step that never began has no start value to go back to.
        if (!step.tween || !step.begun || step.tween->TargetsGone()) return;
        const double local = position - step.at;
        // At or before its start the step is written once more, with its start value, and then
        // rests until the next loop.
        step.reached = local <= 0.0;
        step.tween->Seek(local, false);
    }

    std::vector<Step> steps_;
    double end_ = 0.0;
};

TweenSequence::TweenSequence(TweenParams params)
    : playback_(std::make_unique<SequencePlayback>(std::move(params))) {}
// Defaulted here, where SequencePlayback is a complete type, as the unique_ptr needs that to
// destroy it.
TweenSequence::TweenSequence(TweenSequence&& other) noexcept = default;
TweenSequence& TweenSequence::operator=(TweenSequence&& other) noexcept = default;
TweenSequence::~TweenSequence() = default;

// The playback is null once the sequence was released or moved from; building calls then log and
// change nothing.
bool TweenSequence::Usable(std::string_view what) const {
    if (playback_) return true;
    Log::Warning("TweenSequence: " + std::string(what) + " on a sequence already started; ignored");
    return false;
}

void TweenSequence::AddTween(double at, Object* target, float duration, std::string_view property,
                             const PropertyValue& end, TweenParams params) {
    auto tween = Tweener::Create(target, duration, property, end, std::move(params), Tweener::Mode::To);
    if (tween) {
        // Read before the call, because the order in which arguments are evaluated is not
        // specified and the tween is moved in the same list.
        const double length = tween->duration();
        playback_->Add(at, length, std::move(tween), nullptr);
    } else {
        // The time is still taken up, so steps appended later keep their places.
        playback_->Extend(at + Seconds(duration));
    }
}

TweenSequence& TweenSequence::Append(Object* target, float duration, std::string_view property,
                                     const PropertyValue& end, TweenParams params) {
    if (Usable("Append")) AddTween(playback_->end(), target, duration, property, end, std::move(params));
    return *this;
}

TweenSequence& TweenSequence::Insert(float time, Object* target, float duration, std::string_view property,
                                     const PropertyValue& end, TweenParams params) {
    if (Usable("Insert")) AddTween(Seconds(time), target, duration, property, end, std::move(params));
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (Usable("AppendInterval")) playback_->Extend(playback_->end() + Seconds(seconds));
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    // A callback has no length and leaves the end where it is, so several appended in a row share
    // one time and fire in the order added.
    if (Usable("AppendCallback")) playback_->Add(playback_->end(), 0.0, nullptr, std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float time, std::function<void()> callback) {
    if (Usable("InsertCallback")) playback_->Add(Seconds(time), 0.0, nullptr, std::move(callback));
    return *this;
}

float TweenSequence::duration() const {
    return playback_ ? static_cast<float>(playback_->end()) : 0.0f;
}

std::unique_ptr<Tween> TweenSequence::Release() {
    if (!Usable("Start")) return nullptr;
    // Sealing comes first, since the move leaves playback_ null; that null is what Usable tests
    // afterwards.
    playback_->Seal();
    return std::move(playback_);
}

}  // namespace fern::platform
