/*
 * Eases an object's colour, sound, rotation, scale, position or facing one step nearer its target
 * per call, so a caller repeats the call each frame. The short forms pack their values into a
 * table and call the table forms, which run their bodies through RunUpdate. A body reads the
 * object's current state, works out a target from the table and writes a smoothed value back. No
 * progress is stored here between calls, so the target may change from frame to frame. The scalar,
 * pair, triple and box updates take no object or table and return the new value.
 */
#include "libs/tween_engine.h"

#include <string>

#include "libs/tween_engine.h"
#include "libs/tween_holders.h"
#include "libs/tween_keys.h"
#include "platform/base/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/time/time.h"

namespace fern::libs {

using platform::Color;
using platform::GameObject;
using platform::Log;
using platform::Mathf;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {

using K = TweenKeys;

// Runs one update on its normalised table; bad input ends the call with a log line.
template <class Body>
void RunUpdate(std::string_view what, GameObject* subject, const TweenArgs& args, bool normalise,
               Body&& body) {
    if (!subject || !args) {
        Log::Error("Tween " + std::string(what) + ": no object or no table; nothing changes");
        return;
    }
    try {
        // Done inside the try, so a TweenArgError from normalising is logged too. OpacityUpdate
        // skips this step because it hands its table to TintUpdate, which normalises it.
        TweenArgs table = normalise ? TweenEngine::NormaliseArgs(args) : args;
        body(table);
    } catch (const TweenArgError& error) {
        // Other exceptions pass through to the caller. Whatever the body wrote before the throw
        // stays written.
        Log::Error("Tween " + std::string(what) + " on '" + subject->name() + "': " + error.what());
    }
}

// The factor applies to a `duration` from the table only; stepTime is used as it stands.
float SmoothingTime(const TweenArgs& args) {
    if (const float* duration = args.GetIfPresent<float>(K::duration))
        return *duration * TweenDefaults::stepTimeFactor;
    return TweenDefaults::stepTime;
}

// The velocity starts at zero and is dropped on return, so no speed carries over from one frame to
// the next.
float Smooth(float current, float target, float time) {
    float velocity = 0.0f;
    return Mathf::SmoothDamp(current, target, velocity, time, platform::Time::deltaTime());
}

// Takes the short way round: from 350 towards 10 it moves up through 360, a gap of 20, where
// Smooth would go down across a gap of 340.
float SmoothAngle(float current, float target, float time) {
    float velocity = 0.0f;
    return Mathf::SmoothDampAngle(current, target, velocity, time, platform::Time::deltaTime());
}

Vector3 SmoothVector(Vector3 current, Vector3 target, float time) {
    return {Smooth(current.x, target.x, time), Smooth(current.y, target.y, time),
            Smooth(current.z, target.z, time)};
}

Vector3 SmoothAngles(Vector3 current, Vector3 target, float time) {
    return {SmoothAngle(current.x, target.x, time), SmoothAngle(current.y, target.y, time),
            SmoothAngle(current.z, target.z, time)};
}

// Target under the key (an object's scale or position, or a vector), else the current value with axis
// overrides.
Vector3 Target(const TweenArgs& args, std::string_view key, Vector3 current) {
    // A value under the key shuts out the axis keys even when it can't be used: an empty reference
    // or another kind of value gives back the current vector, so the object stays put.
    if (const TweenValue* value = args.Find(key)) {
        if (const auto* target = value->GetIf<platform::Ref<Transform>>(); target && *target)
            return key == K::size ? (*target)->localScale() : (*target)->position();
        if (const Vector3* point = value->GetIf<Vector3>()) return *point;
        return current;
    }
    Vector3 target = current;
    // Axes the table leaves out hold their current value: from (1, 2, 3) with only `axisy` at 5
    // the target is (1, 5, 3).
    if (const float* x = args.GetIfPresent<float>(K::axisX)) target.x = *x;
    if (const float* y = args.GetIfPresent<float>(K::axisY)) target.y = *y;
    if (const float* z = args.GetIfPresent<float>(K::axisZ)) target.z = *z;
    return target;
}

bool UpdatesUseLocal(const TweenArgs& args) {
    return args.GetOr(K::useLocal, TweenDefaults::useLocal);
}

}  // namespace

// Covers the fraction speed * deltaTime of the remaining gap: from 0 towards 10 at speed 2 with a
// frame of 0.1 s it gives 2, then 3.6. A product of 1 lands on the target and a greater one passes
// it, so the speed has to suit the longest frame.
float TweenEngine::ScalarUpdate(float current, float target, float speed) {
    return current + (target - current) * speed * platform::Time::deltaTime();
}

Vector2 TweenEngine::PairUpdate(Vector2 current, Vector2 target, float speed) {
    return {ScalarUpdate(current.x, target.x, speed), ScalarUpdate(current.y, target.y, speed)};
}

Vector3 TweenEngine::TripleUpdate(Vector3 current, Vector3 target, float speed) {
    return {ScalarUpdate(current.x, target.x, speed), ScalarUpdate(current.y, target.y, speed),
            ScalarUpdate(current.z, target.z, speed)};
}

platform::Rect TweenEngine::BoxUpdate(platform::Rect current, platform::Rect target, float speed) {
    return {ScalarUpdate(current.x, target.x, speed), ScalarUpdate(current.y, target.y, speed),
            ScalarUpdate(current.width, target.width, speed),
            ScalarUpdate(current.height, target.height, speed)};
}

// Unless `withchildren` is false, each child gets the table through its own TintUpdate, which goes
// on to its children in turn. A TweenArgError in a child is caught by that child's RunUpdate, so
// its siblings and its parent still take their step.
void TweenEngine::TintUpdate(GameObject* subject, TweenArgs args) {
    RunUpdate("tint update", subject, args, true, [subject](TweenArgs& table) {
        if (table.GetOr(K::withChildren, true))
            for (Transform* child : subject->transform()->children())
                TintUpdate(child->gameObject(), table);
        // Each object eases from its own colour. One without a colour holder has still passed the
        // call on to its children; the clear start only stands in for the sums, and nothing is
        // written.
        const std::optional<Color> current = TweenHolders::MainColour(*subject);
        const Color start = current.value_or(Color::clear());
        const Color target = TweenHolders::WithParts(table, start);
        const float time = SmoothingTime(table);
        const Color smoothed{Smooth(start.r, target.r, time), Smooth(start.g, target.g, time),
                             Smooth(start.b, target.b, time), Smooth(start.a, target.a, time)};
        if (current) TweenHolders::WriteMainColour(*subject, smoothed);
    });
}

void TweenEngine::TintUpdate(GameObject* subject, Color colour, float time) {
    TintUpdate(subject, TweenEngine::MakeArgs({K::tint, colour, K::duration, time}));
}

// Fills in the alpha part and leaves the rest to TintUpdate, so each object keeps its own red,
// green and blue unless the table names them. If the table also has `tint`, WithParts returns that
// colour and the opacity has no effect.
void TweenEngine::OpacityUpdate(GameObject* subject, TweenArgs args) {
    RunUpdate("opacity update", subject, args, false, [subject](TweenArgs& table) {
        if (!table.Has(K::opacity)) {
            Log::Error("Tween opacity update: the table has no 'opacity'; nothing changes");
            return;
        }
        table.Set(K::alphaPart, *table.Find(K::opacity));
        TintUpdate(subject, table);
    });
}

void TweenEngine::OpacityUpdate(GameObject* subject, float alpha, float time) {
    OpacityUpdate(subject, TweenEngine::MakeArgs({K::opacity, alpha, K::duration, time}));
}

void TweenEngine::SoundUpdate(GameObject* subject, TweenArgs args) {
    RunUpdate("sound update", subject, args, true, [subject](TweenArgs& table) {
        platform::AudioSource* source = TweenHolders::Source(table, *subject);
        if (!source) {
            Log::Error("Tween sound update: '" + subject->name() + "' has no audio source; nothing changes");
            return;
        }
        const float time = SmoothingTime(table);
        // A value the table leaves out defaults to the source's present one, so a table with
        // `loudness` alone doesn't change the pitch.
        const float volume = table.GetOr(K::loudness, source->volume);
        const float pitch = table.GetOr(K::tone, source->pitch);
        source->volume = SmoothAngle(source->volume, volume, time);
        source->pitch = SmoothAngle(source->pitch, pitch, time);
    });
}

void TweenEngine::SoundUpdate(GameObject* subject, float volume, float pitch, float time) {
    SoundUpdate(subject, TweenEngine::MakeArgs({K::loudness, volume, K::tone, pitch, K::duration, time}));
}

void TweenEngine::SpinUpdate(GameObject* subject, TweenArgs args) {
    RunUpdate("spin update", subject, args, true, [subject](TweenArgs& table) {
        Transform& t = *subject->transform();
        // World angles, kept apart from `current`, which may be local: the Rigidbody branch
        // restores the transform with them.
        const Vector3 before = t.eulerAngles();
        const bool local = UpdatesUseLocal(table);
        const Vector3 current = local ? t.localEulerAngles() : t.eulerAngles();
        Vector3 target;
        if (const TweenValue* turn = table.Find(K::turn)) {
            if (const auto* other = turn->GetIf<platform::Ref<Transform>>(); other && *other) {
                target = (*other)->eulerAngles();
            } else if (const Vector3* angles = turn->GetIf<Vector3>()) {
                target = *angles;
            }
        }
        const Vector3 smoothed = SmoothAngles(current, target, SmoothingTime(table));
        local ? t.SetLocalEulerAngles(smoothed) : t.SetEulerAngles(smoothed);
        // Writing the angles and reading them back lets the transform turn local ones into world
        // ones. With a Rigidbody the transform then returns to its old rotation and the body is
        // asked to make the turn; without one the direct write stands.
        if (auto* body = subject->GetComponent<platform::Rigidbody>()) {
            const Vector3 after = t.eulerAngles();
            t.SetEulerAngles(before);
            body->MoveRotation(platform::Quaternion::Euler(after));
        }
    });
}

void TweenEngine::SpinUpdate(GameObject* subject, Vector3 rotation, float time) {
    SpinUpdate(subject, TweenEngine::MakeArgs({K::turn, rotation, K::duration, time}));
}

void TweenEngine::SizeUpdate(GameObject* subject, TweenArgs args) {
    RunUpdate("size update", subject, args, true, [subject](TweenArgs& table) {
        Transform& t = *subject->transform();
        const Vector3 current = t.localScale();
        t.SetLocalScale(SmoothVector(current, Target(table, K::size, current), SmoothingTime(table)));
    });
}

void TweenEngine::SizeUpdate(GameObject* subject, Vector3 scale, float time) {
    SizeUpdate(subject, TweenEngine::MakeArgs({K::size, scale, K::duration, time}));
}

void TweenEngine::TravelUpdate(GameObject* subject, TweenArgs args) {
    RunUpdate("travel update", subject, args, true, [subject](TweenArgs& table) {
        Transform& t = *subject->transform();
        const Vector3 before = t.position();
        const bool local = UpdatesUseLocal(table);
        const Vector3 current = local ? t.localPosition() : t.position();
        const Vector3 smoothed =
            SmoothVector(current, Target(table, K::place, current), SmoothingTime(table));
        // Replaces any `facing` the caller gave with the point this step is about to reach.
        if (table.GetOr(K::followRoute, false)) table.Set(K::facing, smoothed);
        // Has to come before the move: LookAt turns from where the object stands, and after the
        // move it could already be on the point it should look at. FaceUpdate has its own
        // RunUpdate, so a TweenArgError there is logged and the move goes on.
        if (table.Has(K::facing)) FaceUpdate(subject, table);
        local ? t.SetLocalPosition(smoothed) : t.SetPosition(smoothed);
        // The same exchange as in SpinUpdate, with world positions. Only the position is put back,
        // so a turn made by FaceUpdate stays on the transform.
        if (auto* body = subject->GetComponent<platform::Rigidbody>()) {
            const Vector3 after = t.position();
            t.SetPosition(before);
            body->MovePosition(after);
        }
    });
}

void TweenEngine::TravelUpdate(GameObject* subject, Vector3 position, float time) {
    TravelUpdate(subject, TweenEngine::MakeArgs({K::place, position, K::duration, time}));
}

// Uses the transform itself to find the wanted angles: it turns fully to the target, the angles
// are read, and the old ones are put back before easing between the two. An empty object reference
// turns nothing, so both sets of angles are equal and the object keeps its rotation.
void TweenEngine::FaceUpdate(GameObject* subject, TweenArgs args) {
    RunUpdate("face update", subject, args, true, [subject](TweenArgs& table) {
        float time = TweenDefaults::stepTime;
        // `facetime` wins over `duration`. TravelUpdate passes its own table on, so a move with
        // just a `duration` of 2 turns with 2 * 0.15 = 0.3 before the factor.
        if (const float* faceTime = table.GetIfPresent<float>(K::faceTime)) {
            time = *faceTime * TweenDefaults::stepTimeFactor;
        } else if (const float* duration = table.GetIfPresent<float>(K::duration)) {
            time = *duration * 0.15f * TweenDefaults::stepTimeFactor;
        }
        Transform& t = *subject->transform();
        const Vector3 start = t.eulerAngles();
        if (!table.Has(K::facing)) {
            Log::Error("Tween face update: the table has nothing to face; nothing changes");
            return;
        }
        TweenHolders::LookAtFacing(table, t);
        const Vector3 looking = t.eulerAngles();
        t.SetEulerAngles(start);
        t.SetEulerAngles(SmoothAngles(start, looking, time));
        // Applied after the easing: the named axis keeps its eased angle and the other two go back
        // to `start`.
        if (table.Has(K::onlyAxis))
            t.SetEulerAngles(TweenHolders::KeepOnlyAxis(table, t.eulerAngles(), start));
    });
}

void TweenEngine::FaceUpdate(GameObject* subject, Vector3 point, float time) {
    FaceUpdate(subject, TweenEngine::MakeArgs({K::facing, point, K::duration, time}));
}

}  // namespace fern::libs
