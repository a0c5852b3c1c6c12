/*
 * Holds one process-wide list of live tweens and moves it forward once a frame. Making a tween
 * ends in Adopt, which finishes it on the spot or appends it to the list; Step then advances the
 * listed tweens by the frame's time and sweeps out the finished ones. The calls that kill, pause,
 * play or query share ForEach and differ in the predicate and the action they hand it. A killed
 * tween stays listed until the sweep, so the walkers skip finished entries.
 */
#include "platform/tween/tweens.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/time/time.h"
#include "platform/tween/tweener.h"

namespace fern::platform {

namespace {

struct Kit {
    // Creation order. Finished tweens leave at the end of a step, so the list never shrinks under a step.
    std::vector<std::shared_ptr<Tween>> tweens;
    // True while Step walks the list; ResetKit reads it to know whether the list may be emptied.
    bool stepping = false;
};

Kit& TheKit() {
    // Never deleted, so the list stays usable whatever order static objects are destroyed in at
    // exit.
    static auto* kit = new Kit();
    return *kit;
}

void ResetKit() {
    Kit& kit = TheKit();
    for (const auto& tween : kit.tweens)
        tween->Kill();
    // A reset from inside a step leaves the entries in place, because Step still indexes up to the
    // count it took; its closing sweep removes them.
    if (!kit.stepping) kit.tweens.clear();
}

const bool tweensReset = Statics::Register(&ResetKit);

// A missing component gives the empty id, which OnTarget turns into a predicate that matches
// nothing.
ObjectId TargetId(Object* target) {
    const Component* component = Tweener::TargetOf(target);
    return component ? component->id() : ObjectId{};
}

// The loop holds iterators into the list, so an action must not add tweens.
template <class Match, class Action>
int ForEach(Match match, Action action) {
    int reached = 0;
    for (const auto& tween : TheKit().tweens) {
        if (tween->finished() || !match(*tween)) continue;
        action(*tween);
        ++reached;
    }
    return reached;
}

auto OnTarget(Object* target) {
    return [id = TargetId(target)](const Tween& tween) { return id && tween.Involves(id); };
}

// The predicate keeps a view, not a copy, so it must be used while the caller's text is alive. An
// empty id matches nothing, which keeps it from reaching the tweens that were given no id.
auto WithId(std::string_view id) {
    return [id](const Tween& tween) { return !id.empty() && tween.id() == id; };
}

void KillOne(Tween& tween) {
    tween.Kill();
}
void PauseOne(Tween& tween) {
    tween.SetPaused(true);
}
void PlayOne(Tween& tween) {
    tween.SetPaused(false);
}

}  // namespace

TweenHandle Tweens::Adopt(std::unique_ptr<Tween> made) {
    if (!made) return {};
    std::shared_ptr<Tween> tween = std::move(made);
    // With no delay this completes the tween here and the caller gets an empty handle; with a
    // delay it is still unfinished and joins the list.
    if (tween->duration() <= 0.0) tween->Advance(0.0);
    if (tween->finished()) return {};
    TheKit().tweens.push_back(tween);
    return TweenHandle(tween);
}

TweenHandle Tweens::To(Object* target, float duration, std::string_view property, const PropertyValue& end,
                       TweenParams params) {
    return Adopt(Tweener::Create(target, duration, property, end, std::move(params), Tweener::Mode::To));
}

TweenHandle Tweens::From(Object* target, float duration, std::string_view property, const PropertyValue& from,
                         TweenParams params) {
    return Adopt(Tweener::Create(target, duration, property, from, std::move(params), Tweener::Mode::From));
}

TweenHandle Tweens::Shake(Object* target, float duration, std::string_view property,
                          const PropertyValue& offset, float amplitude, float period, TweenParams params) {
    // These four settings replace the caller's; the rest of params is kept. Being relative, an
    // offset of 0.2 on a value of 1 starts at 1.2 and swings back to 1.
    params.ease = EaseType::EaseOutElastic;
    params.amplitude = amplitude;
    params.period = period;
    params.relative = true;
    return From(target, duration, property, offset, std::move(params));
}

TweenHandle Tweens::Start(TweenSequence sequence) {
    return Adopt(sequence.Release());
}

int Tweens::Kill(Object* target) {
    return ForEach(OnTarget(target), KillOne);
}
int Tweens::Kill(std::string_view id) {
    return ForEach(WithId(id), KillOne);
}
int Tweens::KillAll() {
    return ForEach([](const Tween&) { return true; }, KillOne);
}
int Tweens::Pause(Object* target) {
    return ForEach(OnTarget(target), PauseOne);
}
int Tweens::Pause(std::string_view id) {
    return ForEach(WithId(id), PauseOne);
}
int Tweens::Play(Object* target) {
    return ForEach(OnTarget(target), PlayOne);
}
int Tweens::Play(std::string_view id) {
    return ForEach(WithId(id), PlayOne);
}

bool Tweens::IsTweening(Object* target) {
    return ForEach(
               [match = OnTarget(target)](const Tween& tween) { return tween.IsTweening() && match(tween); },
               [](Tween&) {}) > 0;
}

bool Tweens::IsTweening(std::string_view id) {
    return ForEach([match = WithId(id)](const Tween& tween) { return tween.IsTweening() && match(tween); },
                   [](Tween&) {}) > 0;
}

int Tweens::Count() {
    return ForEach([](const Tween&) { return true; }, [](Tween&) {});
}

void Tweens::Step() {
    Kit& kit = TheKit();
    const double seconds = static_cast<double>(Time::deltaTime());
    kit.stepping = true;
    // Tweens made by callbacks during the step are appended past `count` and wait for the next frame.
    const std::size_t count = kit.tweens.size();
    // Indexed, because a callback that makes a tween may reallocate the vector.
    for (std::size_t i = 0; i < count; ++i)
        kit.tweens[i]->Advance(seconds);
    kit.stepping = false;
    std::erase_if(kit.tweens, [](const std::shared_ptr<Tween>& tween) { return tween->finished(); });
}

}  // namespace fern::platform
