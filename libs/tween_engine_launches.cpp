/*
 * Turns launch requests into tables that the engine can start. A short form packs its arguments
 * into a table and calls a table form; that goes through Launch, which checks and normalises the
 * table before the launch's own steps run and StartTween takes over. Launches from a value share a
 * pattern: read the current state, move the subject to the given value at once, and store the old
 * state as the goal, so the tween leads back. That order matters, since the move overwrites what
 * was read.
 */
#include "libs/tween_engine.h"

#include <string>
#include <utility>

#include "libs/tween_engine.h"
#include "libs/tween_holders.h"
#include "libs/tween_keys.h"
#include "platform/base/log.h"

namespace fern::libs {

using platform::Color;
using platform::GameObject;
using platform::Log;
using platform::Transform;
using platform::Vector3;

namespace {

using K = TweenKeys;
using F = TweenFamilies;
using V = TweenVariants;

// Normalises the table and runs the launch's own steps on it; bad input ends the launch with a log line.
template <class Body>
void Launch(std::string_view what, GameObject* subject, TweenArgs args, Body&& body) {
    // Checked before the try block because the catch handler reads the subject's name.
    if (!subject) {
        Log::Error("Tween " + std::string(what) + ": no object to tween; nothing starts");
        return;
    }
    if (!args) {
        Log::Error("Tween " + std::string(what) + ": no argument table; nothing starts");
        return;
    }
    // Covers both the normalising and the body, so a launch step can give up by throwing
    // TweenArgError; other exception types pass through to the caller.
    try {
        // Handed on, so a table only this launch holds is normalised where it is instead of copied.
        TweenArgs table = TweenEngine::NormaliseArgs(std::move(args));
        body(table);
    } catch (const TweenArgError& error) {
        Log::Error("Tween " + std::string(what) + " on '" + subject->name() + "': " + error.what() +
                   "; nothing starts");
    }
}

// Final step of the launches that don't stamp the table themselves. Family and variant go in
// before StartTween, whatever the caller put under those keys; an empty variant writes nothing,
// which the chime relies on.
void Begin(GameObject* subject, TweenArgs& args, std::string_view family, std::string_view variant) {
    args.Set(K::family, family);
    if (!variant.empty()) args.Set(K::variant, variant);
    TweenEngine::StartTween(subject, args);
}

// Used by the value, tint and sound launches; a curve the caller named stays.
void CurveWhenAbsent(TweenArgs& args, TweenEaseKind kind) {
    if (!args.Has(K::curve)) args.Set(K::curve, kind);
}

// A launch short form: one keyed value and a time.
TweenArgs Pair(std::string_view key, TweenValue value, float time) {
    TweenArgs table;
    table.Add(std::string(key), std::move(value));
    table.Add(std::string(K::duration), time);
    return table;
}

// Puts a Transform under `key` aside as its position, rotation and scale under `place`, `turn`, `size`.
void SpreadTransform(TweenArgs& args, std::string_view key) {
    // A missing key, a value of another type or an empty reference leaves the table as it was, so
    // plain vectors pass through.
    const auto* target = args.Find(key) ? args.Find(key)->GetIf<platform::Ref<Transform>>() : nullptr;
    if (!target || !*target) return;
    // Refers to the Transform itself, because one of the sets below replaces the table entry that
    // `target` points into.
    const Transform& t = **target;
    args.Set(K::place, t.position());
    args.Set(K::turn, t.eulerAngles());
    args.Set(K::size, t.localScale());
}

// The value a from-launch jumps to: an object's value, a vector, or the current value with axis overrides.
template <class Of>
Vector3 FromValue(const TweenArgs& args, std::string_view key, Vector3 current, Of valueOf) {
    // A value under the key shuts out the axis overrides, even when its type can't be used; then
    // the current value comes back and the subject doesn't jump.
    if (const TweenValue* value = args.Find(key)) {
        if (const auto* target = value->GetIf<platform::Ref<Transform>>(); target && *target)
            return valueOf(**target);
        if (const Vector3* point = value->GetIf<Vector3>()) return *point;
        return current;
    }
    // With current (1, 2, 3) and just a y override of 5, the result is (1, 5, 3).
    Vector3 from = current;
    if (const float* x = args.GetIfPresent<float>(K::axisX)) from.x = *x;
    if (const float* y = args.GetIfPresent<float>(K::axisY)) from.y = *y;
    if (const float* z = args.GetIfPresent<float>(K::axisZ)) from.z = *z;
    return from;
}

// Launches the same tint on each direct child. The child's launch calls this again with its own
// table, so the whole subtree is reached. Children take part unless withChildren is false.
void TintChildren(GameObject* subject, const TweenArgs& args, void (*launch)(GameObject*, TweenArgs)) {
    if (!args.GetOr(K::withChildren, true)) return;
    for (Transform* child : subject->transform()->children()) {
        // Each child gets its own copy, so the mark set here and the edits in the child's launch
        // don't reach the parent's table or a sibling's.
        TweenArgs copy = args.Copy();
        copy.Set(K::childCopy, true);
        launch(child->gameObject(), copy);
    }
}

bool UseLocal(const TweenArgs& args) {
    return args.GetOr(K::useLocal, TweenDefaults::useLocal);
}

}  // namespace

// ---- short forms -------------------------------------------------------------------------------------

void TweenEngine::Warmup(GameObject* subject) {
    // A relative travel of zero length and zero duration: it runs the complete launch path while
    // asking for no movement.
    TravelRelative(subject, Vector3::zero(), 0.0f);
}

void TweenEngine::ScreenFadeFrom(float amount, float time) {
    if (!TweenEngine::fadeLayer()) {
        Log::Error("Tween screen fade: there is no camera-fade object; add one first");
        return;
    }
    // The fade amount goes under the delta key, where TintFromWithArgs reads a number as the alpha
    // to start from.
    ScreenFadeFromWithArgs(Pair(K::delta, amount, time));
}

void TweenEngine::ScreenFadeTo(float amount, float time) {
    if (!TweenEngine::fadeLayer()) {
        Log::Error("Tween screen fade: there is no camera-fade object; add one first");
        return;
    }
    ScreenFadeToWithArgs(Pair(K::delta, amount, time));
}

void TweenEngine::OpacityFrom(GameObject* subject, float alpha, float time) {
    OpacityFromWithArgs(subject, Pair(K::opacity, alpha, time));
}
void TweenEngine::OpacityTo(GameObject* subject, float alpha, float time) {
    OpacityToWithArgs(subject, Pair(K::opacity, alpha, time));
}
void TweenEngine::TintFrom(GameObject* subject, Color colour, float time) {
    TintFromWithArgs(subject, Pair(K::tint, colour, time));
}
void TweenEngine::TintTo(GameObject* subject, Color colour, float time) {
    TintToWithArgs(subject, Pair(K::tint, colour, time));
}
void TweenEngine::SoundFrom(GameObject* subject, float volume, float pitch, float time) {
    // Two values and a time are more than Pair can hold, so keys and values are listed in turn.
    SoundFromWithArgs(subject,
                      TweenEngine::MakeArgs({K::loudness, volume, K::tone, pitch, K::duration, time}));
}
void TweenEngine::SoundTo(GameObject* subject, float volume, float pitch, float time) {
    SoundToWithArgs(subject, TweenEngine::MakeArgs({K::loudness, volume, K::tone, pitch, K::duration, time}));
}
void TweenEngine::Chime(GameObject* subject, TweenClip clip, float delay) {
    // The delay goes under the wait key, and no duration is given.
    ChimeWithArgs(subject, TweenEngine::MakeArgs({K::soundClip, std::move(clip), K::wait, delay}));
}
void TweenEngine::FaceFrom(GameObject* subject, Vector3 point, float time) {
    FaceFromWithArgs(subject, Pair(K::facing, point, time));
}
void TweenEngine::FaceTowards(GameObject* subject, Vector3 point, float time) {
    FaceTowardsWithArgs(subject, Pair(K::facing, point, time));
}
void TweenEngine::TravelTo(GameObject* subject, Vector3 position, float time) {
    TravelToWithArgs(subject, Pair(K::place, position, time));
}
void TweenEngine::TravelFrom(GameObject* subject, Vector3 position, float time) {
    TravelFromWithArgs(subject, Pair(K::place, position, time));
}
void TweenEngine::TravelOffset(GameObject* subject, Vector3 amount, float time) {
    // The offset and relative short forms build identical tables; what separates them is the
    // variant set by the table form.
    TravelOffsetWithArgs(subject, Pair(K::delta, amount, time));
}
void TweenEngine::TravelRelative(GameObject* subject, Vector3 amount, float time) {
    TravelRelativeWithArgs(subject, Pair(K::delta, amount, time));
}
void TweenEngine::SizeTo(GameObject* subject, Vector3 scale, float time) {
    SizeToWithArgs(subject, Pair(K::size, scale, time));
}
void TweenEngine::SizeFrom(GameObject* subject, Vector3 scale, float time) {
    SizeFromWithArgs(subject, Pair(K::size, scale, time));
}
void TweenEngine::SizeOffset(GameObject* subject, Vector3 amount, float time) {
    SizeOffsetWithArgs(subject, Pair(K::delta, amount, time));
}
void TweenEngine::SizeRelative(GameObject* subject, Vector3 amount, float time) {
    SizeRelativeWithArgs(subject, Pair(K::delta, amount, time));
}
void TweenEngine::SpinTo(GameObject* subject, Vector3 rotation, float time) {
    SpinToWithArgs(subject, Pair(K::turn, rotation, time));
}
void TweenEngine::SpinFrom(GameObject* subject, Vector3 rotation, float time) {
    SpinFromWithArgs(subject, Pair(K::turn, rotation, time));
}
void TweenEngine::SpinOffset(GameObject* subject, Vector3 amount, float time) {
    SpinOffsetWithArgs(subject, Pair(K::delta, amount, time));
}
void TweenEngine::SpinRelative(GameObject* subject, Vector3 amount, float time) {
    SpinRelativeWithArgs(subject, Pair(K::delta, amount, time));
}
void TweenEngine::Shake(GameObject* subject, Vector3 amount, float time) {
    ShakeWithArgs(subject, Pair(K::delta, amount, time));
}
void TweenEngine::ShakeSize(GameObject* subject, Vector3 amount, float time) {
    ShakeSizeWithArgs(subject, Pair(K::delta, amount, time));
}
void TweenEngine::ShakeTurn(GameObject* subject, Vector3 amount, float time) {
    ShakeTurnWithArgs(subject, Pair(K::delta, amount, time));
}
void TweenEngine::Jolt(GameObject* subject, Vector3 amount, float time) {
    JoltWithArgs(subject, Pair(K::delta, amount, time));
}
void TweenEngine::JoltTurn(GameObject* subject, Vector3 amount, float time) {
    JoltTurnWithArgs(subject, Pair(K::delta, amount, time));
}
void TweenEngine::JoltSize(GameObject* subject, Vector3 amount, float time) {
    JoltSizeWithArgs(subject, Pair(K::delta, amount, time));
}

// ---- table forms -------------------------------------------------------------------------------------

void TweenEngine::TweenValueWithArgs(GameObject* subject, TweenArgs args) {
    Launch("value", subject, std::move(args), [subject](TweenArgs& table) {
        // All three keys are checked first, so the lookup of origin below can be dereferenced
        // without a null check.
        if (!table.Has(K::onStep) || !table.Has(K::origin) || !table.Has(K::goal)) {
            Log::Error("Tween value: 'onstep', 'origin' and 'goal' are all needed; nothing starts");
            return;
        }
        const TweenValue& origin = *table.Find(K::origin);
        // The type of origin alone picks the variant; the goal's type is not compared here. A type
        // outside the five below is logged and starts nothing.
        std::string_view variant;
        if (origin.Holds<platform::Vector2>()) {
            variant = V::pair;
        } else if (origin.Holds<Vector3>()) {
            variant = V::triple;
        } else if (origin.Holds<platform::Rect>()) {
            variant = V::box;
        } else if (origin.Holds<float>()) {
            variant = V::scalar;
        } else if (origin.Holds<Color>()) {
            variant = V::tint;
        } else {
            Log::Error("Tween value: 'origin' is not a number, vector, rectangle or colour; nothing starts");
            return;
        }
        table.Set(K::family, F::plainValue);
        table.Set(K::variant, variant);
        CurveWhenAbsent(table, TweenDefaults::launchCurve);
        TweenEngine::StartTween(subject, table);
    });
}

void TweenEngine::TintFromWithArgs(GameObject* subject, TweenArgs args) {
    Launch("tint from", subject, std::move(args), [subject](TweenArgs& table) {
        // Comes before the table is changed: further down, the tint becomes this subject's old
        // colour and an alpha key may be removed, while the children need the caller's values.
        TintChildren(subject, table, &TintFromWithArgs);
        CurveWhenAbsent(table, TweenDefaults::launchCurve);
        // An object without a main colour counts as clear, and clear then becomes its goal.
        const Color starting = TweenHolders::MainColour(*subject).value_or(Color::clear());
        Color from = TweenHolders::WithParts(table, starting);
        // A number under delta is taken as alpha ahead of opacity. The used key is removed once
        // its value is copied, so StartTween doesn't find the starting alpha beside the goal
        // colour. With an old alpha of 1 and opacity 0, alpha 0 is written now and the goal keeps
        // 1.
        if (const float* alpha = table.GetIfPresent<float>(K::delta)) {
            from.a = *alpha;
            table.Remove(K::delta);
        } else if (const float* opacity = table.GetIfPresent<float>(K::opacity)) {
            from.a = *opacity;
            table.Remove(K::opacity);
        }
        TweenHolders::WriteMainColour(*subject, from);
        table.Set(K::tint, starting);
        Begin(subject, table, F::tint, V::goal);
    });
}

// No colour is written at launch; unlike in the from form, the table's tint is already the goal.
void TweenEngine::TintToWithArgs(GameObject* subject, TweenArgs args) {
    Launch("tint to", subject, std::move(args), [subject](TweenArgs& table) {
        TintChildren(subject, table, &TintToWithArgs);
        CurveWhenAbsent(table, TweenDefaults::launchCurve);
        Begin(subject, table, F::tint, V::goal);
    });
}

// Opacity launches run as tint launches, so their tweens carry the tint family and are matched by
// kind under it.
void TweenEngine::OpacityFromWithArgs(GameObject* subject, TweenArgs args) {
    TintFromWithArgs(subject, std::move(args));
}

void TweenEngine::OpacityToWithArgs(GameObject* subject, TweenArgs args) {
    TintToWithArgs(subject, std::move(args));
}

void TweenEngine::ScreenFadeFromWithArgs(TweenArgs args) {
    GameObject* layer = TweenEngine::fadeLayer();
    // Checked here as well as in the short form, because this one can be called directly and
    // Launch would just report a missing object.
    if (!layer) {
        Log::Error("Tween screen fade: there is no camera-fade object; add one first");
        return;
    }
    TintFromWithArgs(layer, std::move(args));
}

void TweenEngine::ScreenFadeToWithArgs(TweenArgs args) {
    GameObject* layer = TweenEngine::fadeLayer();
    if (!layer) {
        Log::Error("Tween screen fade: there is no camera-fade object; add one first");
        return;
    }
    TintToWithArgs(layer, std::move(args));
}

void TweenEngine::SoundFromWithArgs(GameObject* subject, TweenArgs args) {
    Launch("sound from", subject, std::move(args), [subject](TweenArgs& table) {
        // The source is needed at once, since its volume and pitch are changed during the launch
        // and not left to the tween.
        platform::AudioSource* source = TweenHolders::Source(table, *subject);
        if (!source) {
            Log::Error("Tween sound from: '" + subject->name() + "' has no audio source; nothing starts");
            return;
        }
        const float volume = source->volume;
        const float pitch = source->pitch;
        // With volume 1 now and loudness 0 given, the source drops to 0 and the goal becomes 1. A
        // value not given keeps its current level, so that part starts and ends the same.
        source->volume = table.GetOr(K::loudness, volume);
        source->pitch = table.GetOr(K::tone, pitch);
        table.Set(K::loudness, volume);
        table.Set(K::tone, pitch);
        CurveWhenAbsent(table, TweenDefaults::launchCurve);
        Begin(subject, table, F::sound, V::goal);
    });
}

// Doesn't look for an audio source, and leaves volume and pitch as they are at launch.
void TweenEngine::SoundToWithArgs(GameObject* subject, TweenArgs args) {
    Launch("sound to", subject, std::move(args), [subject](TweenArgs& table) {
        CurveWhenAbsent(table, TweenDefaults::launchCurve);
        Begin(subject, table, F::sound, V::goal);
    });
}

void TweenEngine::ChimeWithArgs(GameObject* subject, TweenArgs args) {
    // The empty variant means that Begin adds just the family to the table.
    Launch("chime", subject, std::move(args),
           [subject](TweenArgs& table) { Begin(subject, table, F::chime, {}); });
}

void TweenEngine::FaceFromWithArgs(GameObject* subject, TweenArgs args) {
    Launch("face from", subject, std::move(args), [subject](TweenArgs& table) {
        Transform& t = *subject->transform();
        // Must be read before LookAtFacing turns the subject. It becomes the goal, and
        // KeepOnlyAxis gets it beside the new angles. The tween then runs as a spin back to it,
        // not under the face family.
        const Vector3 noted = t.eulerAngles();
        TweenHolders::LookAtFacing(table, t);
        if (table.Has(K::onlyAxis))
            t.SetEulerAngles(TweenHolders::KeepOnlyAxis(table, t.eulerAngles(), noted));
        table.Set(K::turn, noted);
        Begin(subject, table, F::spin, V::goal);
    });
}

void TweenEngine::FaceTowardsWithArgs(GameObject* subject, TweenArgs args) {
    Launch("face", subject, std::move(args), [subject](TweenArgs& table) {
        const TweenValue* facing = table.Find(K::facing);
        const auto* target = facing ? facing->GetIf<platform::Ref<Transform>>() : nullptr;
        // A target's position and angles are copied into the table at launch, next to the facing
        // entry, which stays. A facing of another type is passed on unchanged.
        if (target && *target) {
            table.Set(K::place, (*target)->position());
            table.Set(K::turn, (*target)->eulerAngles());
        }
        Begin(subject, table, F::face, V::goal);
    });
}

void TweenEngine::TravelToWithArgs(GameObject* subject, TweenArgs args) {
    Launch("travel to", subject, std::move(args), [subject](TweenArgs& table) {
        // Runs before Begin so that StartTween finds a plain position under place even when a
        // Transform was given.
        SpreadTransform(table, K::place);
        Begin(subject, table, F::travel, V::goal);
    });
}

void TweenEngine::TravelFromWithArgs(GameObject* subject, TweenArgs args) {
    Launch("travel from", subject, std::move(args), [subject](TweenArgs& table) {
        Transform& t = *subject->transform();
        const bool local = UseLocal(table);
        // Binds the coordinate space once, so the route branch and the single-point branch write
        // through the same setter.
        const auto place = [&t, local](Vector3 p) { local ? t.SetLocalPosition(p) : t.SetPosition(p); };
        const Vector3 current = local ? t.localPosition() : t.position();
        if (const TweenValue* value = table.Find(K::route)) {
            // Both accepted route forms, points and Transforms, are brought to one list of
            // positions, so the table ends up with points whichever was given.
            std::vector<Vector3> route;
            if (const TweenPoints* points = value->GetIf<TweenPoints>()) {
                if (*points) route = **points;
            } else {
                std::vector<Transform*> raw;
                if (const TweenTransforms& transforms = table.Get<TweenTransforms>(K::route))
                    for (const auto& point : *transforms)
                        raw.push_back(point.get());
                route = TweenEngine::RoutePositions(raw);
            }
            // Must come before front() and back(), which are undefined on an empty vector. Launch
            // catches the error and logs it.
            if (route.empty()) throw TweenArgError("the route has no points");
            if (!TweenPathSpline::SamePoint(route.back(), t.position())) route.push_back(current);
            // The subject starts at the first point, and the finished list then replaces the
            // caller's route entry.
            place(route.front());
            table.Set(K::route, TweenValue::Points(std::move(route)));
        } else {
            place(FromValue(table, K::place, current, [](const Transform& o) { return o.position(); }));
            // A subject at (0, 0, 0) given (5, 0, 0) now stands at 5 on x and travels back to 0.
            table.Set(K::place, current);
        }
        Begin(subject, table, F::travel, V::goal);
    });
}

void TweenEngine::TravelOffsetWithArgs(GameObject* subject, TweenArgs args) {
    // Moves nothing at launch; the caller's delta goes on as normalised, and the variant tells
    // StartTween which kind of travel it is.
    Launch("travel offset", subject, std::move(args),
           [subject](TweenArgs& table) { Begin(subject, table, F::travel, V::offset); });
}

void TweenEngine::TravelRelativeWithArgs(GameObject* subject, TweenArgs args) {
    Launch("travel relative", subject, std::move(args),
           [subject](TweenArgs& table) { Begin(subject, table, F::travel, V::relative); });
}

void TweenEngine::SizeToWithArgs(GameObject* subject, TweenArgs args) {
    Launch("size to", subject, std::move(args), [subject](TweenArgs& table) {
        SpreadTransform(table, K::size);
        Begin(subject, table, F::size, V::goal);
    });
}

void TweenEngine::SizeFromWithArgs(GameObject* subject, TweenArgs args) {
    Launch("size from", subject, std::move(args), [subject](TweenArgs& table) {
        Transform& t = *subject->transform();
        // Read before the scale is overwritten, or the goal would equal the start and nothing
        // would move. Local scale is used throughout, so useLocal is not asked.
        const Vector3 current = t.localScale();
        t.SetLocalScale(
            FromValue(table, K::size, current, [](const Transform& o) { return o.localScale(); }));
        table.Set(K::size, current);
        Begin(subject, table, F::size, V::goal);
    });
}

void TweenEngine::SizeOffsetWithArgs(GameObject* subject, TweenArgs args) {
    Launch("size offset", subject, std::move(args),
           [subject](TweenArgs& table) { Begin(subject, table, F::size, V::offset); });
}

void TweenEngine::SizeRelativeWithArgs(GameObject* subject, TweenArgs args) {
    Launch("size relative", subject, std::move(args),
           [subject](TweenArgs& table) { Begin(subject, table, F::size, V::relative); });
}

void TweenEngine::SpinToWithArgs(GameObject* subject, TweenArgs args) {
    Launch("spin to", subject, std::move(args), [subject](TweenArgs& table) {
        SpreadTransform(table, K::turn);
        Begin(subject, table, F::spin, V::goal);
    });
}

void TweenEngine::SpinFromWithArgs(GameObject* subject, TweenArgs args) {
    Launch("spin from", subject, std::move(args), [subject](TweenArgs& table) {
        Transform& t = *subject->transform();
        // One flag picks both the getter for the old angles and the setter below.
        const bool local = UseLocal(table);
        const Vector3 current = local ? t.localEulerAngles() : t.eulerAngles();
        const Vector3 from =
            FromValue(table, K::turn, current, [](const Transform& o) { return o.eulerAngles(); });
        local ? t.SetLocalEulerAngles(from) : t.SetEulerAngles(from);
        table.Set(K::turn, current);
        Begin(subject, table, F::spin, V::goal);
    });
}

void TweenEngine::SpinOffsetWithArgs(GameObject* subject, TweenArgs args) {
    Launch("spin offset", subject, std::move(args),
           [subject](TweenArgs& table) { Begin(subject, table, F::spin, V::offset); });
}

void TweenEngine::SpinRelativeWithArgs(GameObject* subject, TweenArgs args) {
    Launch("spin relative", subject, std::move(args),
           [subject](TweenArgs& table) { Begin(subject, table, F::spin, V::relative); });
}

void TweenEngine::ShakeWithArgs(GameObject* subject, TweenArgs args) {
    // The three shakes share the jitter family, and the variant says whether place, size or turn
    // is meant. Nothing is changed at launch.
    Launch("shake", subject, std::move(args),
           [subject](TweenArgs& table) { Begin(subject, table, F::jitter, V::place); });
}

void TweenEngine::ShakeSizeWithArgs(GameObject* subject, TweenArgs args) {
    Launch("shake size", subject, std::move(args),
           [subject](TweenArgs& table) { Begin(subject, table, F::jitter, V::size); });
}

void TweenEngine::ShakeTurnWithArgs(GameObject* subject, TweenArgs args) {
    Launch("shake turn", subject, std::move(args),
           [subject](TweenArgs& table) { Begin(subject, table, F::jitter, V::turn); });
}

void TweenEngine::JoltWithArgs(GameObject* subject, TweenArgs args) {
    Launch("jolt", subject, std::move(args), [subject](TweenArgs& table) {
        // Set without a check, so a curve the caller named is replaced, unlike in the launches
        // that use CurveWhenAbsent. The turn and size jolts do the same.
        table.Set(K::curve, TweenEaseKind::NoCurve);
        Begin(subject, table, F::jolt, V::place);
    });
}

void TweenEngine::JoltTurnWithArgs(GameObject* subject, TweenArgs args) {
    Launch("jolt turn", subject, std::move(args), [subject](TweenArgs& table) {
        table.Set(K::curve, TweenEaseKind::NoCurve);
        Begin(subject, table, F::jolt, V::turn);
    });
}

void TweenEngine::JoltSizeWithArgs(GameObject* subject, TweenArgs args) {
    Launch("jolt size", subject, std::move(args), [subject](TweenArgs& table) {
        table.Set(K::curve, TweenEaseKind::NoCurve);
        Begin(subject, table, F::jolt, V::size);
    });
}

}  // namespace fern::libs
