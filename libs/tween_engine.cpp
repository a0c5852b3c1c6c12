#include "libs/tween_engine.h"

#include <utility>

#include "libs/tween_keys.h"
#include "libs/tween_text.h"
#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace fern::libs {

using platform::GameObject;
using platform::Log;

namespace {

constexpr std::array<std::string_view, 10> kFamilies = {
    TweenFamilies::plainValue, TweenFamilies::tint,  TweenFamilies::sound,  TweenFamilies::travel,
    TweenFamilies::size,       TweenFamilies::spin,  TweenFamilies::jitter, TweenFamilies::jolt,
    TweenFamilies::face,       TweenFamilies::chime,
};

// A fresh 64-bit value per call from the engine's own sequence (splitmix64), so ids neither read the clock
// nor take draws from the game's random numbers.
std::uint64_t NextIdBits(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// An enumeration key: its own kind as it is, a member name in any case, else the fallback with a warning.
template <class Kind>
Kind ReadKind(const TweenArgs& args, std::string_view key, Kind fallback,
              std::optional<Kind> (*parse)(std::string_view)) {
    const TweenValue* value = args.Find(key);
    if (!value) return fallback;
    if (const Kind* kind = value->GetIf<Kind>()) return *kind;
    if (const std::string* text = value->GetIf<std::string>())
        if (const std::optional<Kind> parsed = parse(*text)) return *parsed;
    Log::Warning("Tween: '" + std::string(key) + "' names no member; the default is used");
    return fallback;
}

}  // namespace

// ---- process-wide state and the launch pipeline ------------------------------------------------------

GameObject* TweenEngine::fadeLayer() {
    return fadeLayer_.get();
}

void TweenEngine::RestoreProcessStart() {
    activeTables_ = TweenTableList();
    fadeLayer_.reset();
    handedArgs_ = nullptr;
    idState_ = 0;
}

TweenArgs TweenEngine::MakeArgs(std::vector<TweenValue> values) {
    if (values.size() % 2 != 0) {
        Log::Error("Tween arguments: keys and values must come in pairs");
        return nullptr;
    }
    TweenArgs table;
    table.Reserve(values.size() / 2);
    try {
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) {
            const std::string* key = values[i].GetIf<std::string>();
            if (!key) throw TweenArgError("Tween arguments: a key is not a text");
            table.Add(*key, std::move(values[i + 1]));
        }
    } catch (const TweenArgError& error) {
        Log::Error(error.what());
        return nullptr;
    }
    return table;
}

TweenArgs TweenEngine::NormaliseArgs(TweenArgs args) {
    // By position: replacing a value keeps every entry where it is.
    const TweenArgs::Entries& entries = args.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [key, value] = entries[i];
        if (const int* whole = value.GetIf<int>()) args.Set(key, static_cast<float>(*whole));
        if (const double* wide = value.GetIf<double>()) args.Set(key, static_cast<float>(*wide));
    }
    // The launch adds its family, variant, id and subject.
    constexpr std::size_t kLaunchKeys = 4;
    if (args.Unshared()) {
        // No one else holds the table, so no one can tell it from a copy: it is normalised where it is.
        args.Reserve(entries.size() + kLaunchKeys);
        args.LowerKeys();
        return args;
    }
    TweenArgs result;
    result.Reserve(entries.size() + kLaunchKeys);
    for (const auto& [key, value] : entries)
        result.Add(TweenText::Lower(key), value);
    return result;
}

void TweenEngine::StartTween(GameObject* subject, TweenArgs args) {
    if (!subject) {
        Log::Error("Tween: no object to tween; nothing starts");
        return;
    }
    if (const TweenValue* id = args.Find(TweenKeys::tweenId); id && !id->Holds<std::string>()) {
        Log::Error("Tween: the tween id is not a text; nothing starts");
        return;
    }
    if (!args.Has(TweenKeys::tweenId)) args.Set(TweenKeys::tweenId, GenerateTweenId());
    if (!args.Has(TweenKeys::subject)) args.Set(TweenKeys::subject, subject);
    activeTables_.PushFront(args, args.Get<std::string>(TweenKeys::tweenId));
    // Handed over directly: on an inactive object the component wakes only at activation, when a later
    // launch's table would be the first in the list that names the subject.
    handedArgs_ = args;
    subject->AddComponent<TweenEngine>();
    handedArgs_ = nullptr;
}

std::string TweenEngine::GenerateTweenId() {
    const std::uint64_t high = NextIdBits(idState_);
    const std::uint64_t low = NextIdBits(idState_);
    // Version 4, variant 1, as a random GUID reads: 8-4-4-4-12 lower-case hex digits.
    std::string text(36, '-');
    std::size_t at = 0;
    const auto put = [&text, &at](std::uint64_t bits, int digits) {
        for (int i = digits - 1; i >= 0; --i)
            text[at++] = "0123456789abcdef"[(bits >> (4 * i)) & 0xF];
        ++at;
    };
    put(high >> 32, 8);
    put(high >> 16, 4);
    put(0x4000u | (high & 0xFFFu), 4);
    put(((low >> 48) & 0x3FFFu) | 0x8000u, 4);
    put(low, 12);
    return text;
}

int TweenEngine::FamilyIndex(std::string_view familyName) {
    for (std::size_t i = 0; i < kFamilies.size(); ++i)
        if (kFamilies[i] == familyName) return static_cast<int>(i);
    return -1;
}

// ---- engine messages ---------------------------------------------------------------------------------

template <class F>
void TweenEngine::Guarded(std::string_view what, F&& body) {
    try {
        body();
    } catch (const TweenArgError& error) {
        Log::Error("Tween " + std::string(what) + " on '" + name() + "': " + error.what() +
                   "; the tween is removed");
        RemoveAndDestroy();
    }
}

void TweenEngine::RegisterMethods(platform::MethodTable& table) {
    table.Coroutine(std::string(waitRoutineName), &TweenEngine::WaitRoutine);
    table.Coroutine(std::string(repeatRoutineName), &TweenEngine::RepeatRoutine);
}

// Also for a copy made by Instantiate, which would otherwise keep the original's transform.
void TweenEngine::OnAttached() {
    subject_ = transform();
    if (handedArgs_) args = std::exchange(handedArgs_, nullptr);
}

void TweenEngine::Awake() {
    Guarded("set-up", [this] { ReadArgs(); });
    realTimeMark = platform::Time::realtimeSinceStartup();
}

void TweenEngine::ReadArgs() {
    if (!args) FindArgs();
    if (!args) throw TweenArgError("no active table names this object as its subject");
    tweenId = args.GetOr<std::string>(TweenKeys::tweenId, {});
    family = args.GetOr<std::string>(TweenKeys::family, {});
    label = args.GetOr<std::string>(TweenKeys::label, {});
    variant = args.GetOr<std::string>(TweenKeys::variant, {});
    duration = args.GetOr(TweenKeys::duration, TweenDefaults::duration);
    rigidBodyDriven = GetComponent<platform::Rigidbody>() != nullptr;
    wait = args.GetOr(TweenKeys::wait, TweenDefaults::wait);
    shaderColour = ReadKind(args, TweenKeys::shaderColour, TweenDefaults::shaderColour,
                            &TweenKindNames::ParseColorProperty);
    repeat = ReadKind(args, TweenKeys::repeat, TweenLoopKind::Once, &TweenKindNames::ParseLoop);
    curve = ReadKind(args, TweenKeys::curve, TweenDefaults::curve, &TweenKindNames::ParseEase);
    coords = ReadKind(args, TweenKeys::coords, TweenDefaults::coords, &TweenKindNames::ParseSpace);
    looksAtFacing_ =
        family == TweenFamilies::travel || family == TweenFamilies::jitter || family == TweenFamilies::jolt;
    useLocal = args.GetOr(TweenKeys::useLocal, TweenDefaults::useLocal);
    unscaled = args.GetOr(TweenKeys::unscaled, TweenDefaults::unscaled);
    SelectEaseFunction();
    // A tween steps in the fixed updates or in the updates, never both, and looks at its facing point only
    // in the families that have one; the passes it has no use for leave it out.
    auto unused =
        static_cast<std::uint8_t>(rigidBodyDriven ? platform::kUpdateBit : platform::kFixedUpdateBit);
    if (!looksAtFacing_) unused = static_cast<std::uint8_t>(unused | platform::kLateUpdateBit);
    SkipFrameMessages(unused);
}

// A component attached without a launch handing it a table takes the newest one naming its object.
void TweenEngine::FindArgs() {
    for (const TweenArgs& table : activeTables_) {
        const TweenValue* owner = table.Find(TweenKeys::subject);
        const auto* object = owner ? owner->GetIf<platform::Ref<GameObject>>() : nullptr;
        if (object && object->get() == gameObject()) {
            args = table;
            return;
        }
    }
}

void TweenEngine::SelectEaseFunction() {
    if (TweenEaseFunction selected = TweenEngine::CurveForKind(curve)) easeFunction = selected;
}

void TweenEngine::Start() {
    if (!args) return;
    if (wait > 0.0f) {
        StartCoroutine(StartRoutine());
    } else {
        Guarded("start", [this] { BeginPass(); });
    }
}

// A delay stopped by a pause never lets this go on: the resumed delay begins the pass instead.
platform::Routine TweenEngine::StartRoutine() {
    const platform::RoutineHandle delay = StartCoroutine(waitRoutineName);
    co_await delay;
    Guarded("start", [this] { BeginPass(); });
}

platform::Routine TweenEngine::WaitRoutine() {
    waitStartedAt = platform::Time::time();
    waitingDelay_ = true;
    co_await platform::WaitForSeconds(wait);
    waitingDelay_ = false;
    if (resumeAfterWait) {
        resumeAfterWait = false;
        Guarded("start", [this] { BeginPass(); });
    }
}

void TweenEngine::BeginPass() {
    SendCallback(TweenKeys::onBegin);
    if (!restarting) {
        DropDuplicates();
        PrepareTargets();
    }
    if (!applyStep) return;
    if (family == TweenFamilies::chime) {
        if (platform::AudioSource* source = soundSource.get()) source->PlayOneShot(source->clip);
    }
    running = true;
}

// Only the subject's own tweens are looked at. Destroying is deferred, so the components stay in place
// while they are walked.
void TweenEngine::DropDuplicates() {
    for (const auto& component : gameObject()->components()) {
        auto* other = platform::ComponentCast<TweenEngine>(component.get());
        if (!other) continue;
        if (other->family == TweenFamilies::plainValue) return;
        if (!other->running || other->family != family) continue;
        if (other->variant != variant) return;
        if (other->args.Count() != args.Count()) {
            other->PutBackToStart();
            other->RemoveAndDestroy();
            return;
        }
        for (const auto& [key, value] : args.entries()) {
            const TweenValue* theirs = other->args.Find(key);
            if (!theirs || (!(*theirs == value) && key != TweenKeys::tweenId)) {
                other->PutBackToStart();
                other->RemoveAndDestroy();
                return;
            }
        }
        RemoveAndDestroy();
    }
}

// A shake that gives way to a newer one first puts its subject back where it started, so overlapping shakes
// never leave the subject off its place.
void TweenEngine::PutBackToStart() {
    if (family != TweenFamilies::jitter || triples.empty()) return;
    if (variant == TweenVariants::place) {
        SetPosition(triples[0]);
    } else if (variant == TweenVariants::size) {
        Subject().SetLocalScale(triples[0]);
    } else if (variant == TweenVariants::turn) {
        Subject().SetEulerAngles(triples[0]);
    }
}

// The engine sends no message to a component or object being destroyed, so a running tween is all it takes.
bool TweenEngine::Steps() const {
    return running;
}

void TweenEngine::StepOrComplete() {
    const bool unfinished = reversed ? fraction > 0.0f : fraction < 1.0f;
    if (unfinished) {
        StepTween();
    } else {
        CompleteTween();
    }
}

void TweenEngine::Update() {
    if (!Steps() || rigidBodyDriven) return;
    Guarded("step", [this] { StepOrComplete(); });
}

void TweenEngine::FixedUpdate() {
    if (!Steps() || !rigidBodyDriven) return;
    Guarded("step", [this] { StepOrComplete(); });
}

void TweenEngine::StepTween() {
    (this->*applyStep)();
    if (TableHasOnStep()) SendCallback(TweenKeys::onStep);
    AdvanceFraction();
}

void TweenEngine::RefreshTableKeys() {
    if (keysEpoch_ == TweenArgs::shapeEpoch()) return;
    keysEpoch_ = TweenArgs::shapeEpoch();
    hasOnStep_ = args.Has(TweenKeys::onStep);
    hasFacing_ = args.Has(TweenKeys::facing);
}

bool TweenEngine::TableHasOnStep() {
    RefreshTableKeys();
    return hasOnStep_;
}

bool TweenEngine::TableHasFacing() {
    RefreshTableKeys();
    return hasFacing_;
}

void TweenEngine::AdvanceFraction() {
    float step = platform::Time::deltaTime();
    if (unscaled) {
        const float now = platform::Time::realtimeSinceStartup();
        step = now - realTimeMark;
        realTimeMark = now;
    }
    elapsed += step;
    // A pass of no length is over at once, even in a frame where no time passes (0 / 0 would end it at its
    // start).
    const float done = duration > 0.0f ? elapsed / duration : 1.0f;
    fraction = reversed ? 1.0f - done : done;
}

void TweenEngine::CompleteTween() {
    running = false;
    fraction = fraction > 0.5f ? 1.0f : 0.0f;
    (this->*applyStep)();
    if (family == TweenFamilies::plainValue) SendCallback(TweenKeys::onStep);
    if (repeat != TweenLoopKind::Once) {
        NextPass();
    } else {
        RemoveAndDestroy();
    }
    SendCallback(TweenKeys::onEnd);
}

void TweenEngine::NextPass() {
    switch (repeat) {
        case TweenLoopKind::Restart:
            elapsed = 0.0f;
            fraction = 0.0f;
            (this->*applyStep)();
            StartCoroutine(repeatRoutineName);
            break;
        case TweenLoopKind::BackAndForth:
            reversed = !reversed;
            elapsed = 0.0f;
            StartCoroutine(repeatRoutineName);
            break;
        case TweenLoopKind::Once:
            break;
    }
}

platform::Routine TweenEngine::RepeatRoutine() {
    if (wait > 0.0f) {
        waitStartedAt = platform::Time::time();
        co_await platform::WaitForSeconds(wait);
    }
    restarting = true;
    Guarded("pass", [this] { BeginPass(); });
}

void TweenEngine::LateUpdate() {
    if (!Steps() || !looksAtFacing_ || !TableHasFacing()) return;
    Guarded("look", [this] { FaceUpdate(gameObject(), args); });
}

// Only a delay the pause cut short is waited again: a pass already under way goes on where it stopped, and
// beginning it again would send onbegin twice and let the duplicate check remove the tween itself.
void TweenEngine::OnEnable() {
    if (!paused) return;
    paused = false;
    if (wait > 0.0f && delayCut_) {
        delayCut_ = false;
        resumeAfterWait = true;
        RestartWait();
    }
}

void TweenEngine::RestartWait() {
    StartCoroutine(waitRoutineName);
}

// Only a delay still being waited is shortened, and only once: a running pass has no delay left to keep,
// and a second pause (a subject reached twice) must not count the waited time again.
void TweenEngine::PauseTween() {
    if (paused) return;
    if (wait > 0.0f && waitingDelay_) {
        wait -= platform::Time::time() - waitStartedAt;
        StopCoroutine(waitRoutineName);
        waitingDelay_ = false;
        delayCut_ = true;
    }
    paused = true;
    SetEnabled(false);
}

void TweenEngine::ResumeTween() {
    SetEnabled(true);
}

void TweenEngine::SendCallback(std::string_view key) {
    const TweenValue* method = args.Find(key);
    if (!method || args.Has(TweenKeys::childCopy)) return;
    const std::string base(key);
    GameObject* receiver = gameObject();
    if (const auto* named =
            args.GetIfPresent<platform::Ref<GameObject>>(base + std::string(TweenKeys::receiverSuffix)))
        receiver = named->get();
    const std::string* methodName = method->GetIf<std::string>();
    if (!methodName) {
        Log::Error("Tween: the callback '" + base + "' is not a method name; the tween is removed");
        RemoveAndDestroy();
        return;
    }
    if (!receiver) return;
    const TweenValue* argument = args.Find(base + std::string(TweenKeys::argSuffix));
    if (!argument || argument->IsNull()) {
        receiver->SendMessage(*methodName);
    } else {
        receiver->SendMessage(*methodName, argument->ToMessageArgument());
    }
}

void TweenEngine::RemoveAndDestroy() {
    activeTables_.RemoveFirstWithId(tweenId);
    platform::Destroy(this);
}

}  // namespace fern::libs
