/*
 * Turns a tween's current fraction into eased values and writes them to the subject, its sound
 * source or the argument table. A step reads the start and end from slots 0 and 1 of its buffers,
 * leaves the current value in slot 2 and relies on preparation having filled them. Moves and turns
 * that a rigid body may carry note the transform before and after the write, then hand the
 * difference to the body. Difference-based steps also use slot 3, so they depend on the steps
 * before them.
 */
#include <cmath>
#include <cstddef>

#include "libs/tween_engine.h"
#include "libs/tween_holders.h"
#include "libs/tween_keys.h"
#include "platform/base/random.h"
#include "platform/physics/rigidbody.h"

namespace fern::libs {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

// ---- shared pieces -------------------------------------------------------------------------------------

float TweenEngine::Eased(float a, float b) const {
    // The curve is called without a null check, so one must be selected before a step runs. The
    // result is not clamped: back and elastic curves can pass either end.
    return easeFunction(a, b, fraction);
}

Vector3 TweenEngine::Eased(Vector3 a, Vector3 b) const {
    return {Eased(a.x, b.x), Eased(a.y, b.y), Eased(a.z, b.z)};
}

Color TweenEngine::Eased(Color a, Color b) const {
    return {Eased(a.r, b.r), Eased(a.g, b.g), Eased(a.b, b.b), Eased(a.a, b.a)};
}

// Only a step a rigid body carries is handed over, so only such a tween notes where its step began and
// ended.
void TweenEngine::NotePosition(Vector3& into) const {
    if (rigidBodyDriven) into = Subject().position();
}

// Angles share preStep and postStep with positions, so one step can hand over a move or a turn,
// not both.
void TweenEngine::NoteRotation(Vector3& into) const {
    if (rigidBodyDriven) into = Subject().eulerAngles();
}

// The physics engine moves a body during its own step: the transform goes back to where it was and the
// body is asked to move there.
void TweenEngine::HandOverPosition() {
    if (!rigidBodyDriven) return;
    Subject().SetPosition(preStep);
    if (auto* body = GetComponent<platform::Rigidbody>()) body->MovePosition(postStep);
}

void TweenEngine::HandOverRotation() {
    if (!rigidBodyDriven) return;
    Subject().SetEulerAngles(preStep);
    if (auto* body = GetComponent<platform::Rigidbody>())
        body->MoveRotation(platform::Quaternion::Euler(postStep));
}

// Moves or turns by what the eased change adds since the last step, so the subject carries exactly the
// eased change whatever else moves it. While the subject faces something, a move keeps to the axes it had
// when the tween was prepared.
void TweenEngine::MoveByDifference(bool rotation) {
    // Slot 3 holds the total applied so far. If the eased change was 2 at the last step and is 5
    // now, the subject moves by 3.
    const Vector3 step = triples[2] - triples[3];
    if (rotation) {
        Subject().Rotate(step, coords);
    } else if (TableHasFacing()) {
        const Vector3 facingAngles = Subject().eulerAngles();
        // In local space a translation follows the current rotation, so the prepared rotation is
        // put in place for the move and the facing rotation is restored after it.
        Subject().SetEulerAngles(triples[4]);
        Subject().Translate(step, coords);
        Subject().SetEulerAngles(facingAngles);
    } else {
        Subject().Translate(step, coords);
    }
    triples[3] = triples[2];
}

// The random range shrinks as the tween proceeds: a strength of 2 at fraction 0.75 gives offsets
// between -0.5 and 0.5, and at fraction 1 the offset is 0.
Vector3 TweenEngine::Jitter() const {
    const float k = 1.0f - fraction;
    const Vector3 s = triples[1];
    const float x = platform::Random::Range(-s.x * k, s.x * k);
    const float y = platform::Random::Range(-s.y * k, s.y * k);
    const float z = platform::Random::Range(-s.z * k, s.z * k);
    return {x, y, z};
}

// PunchCurve is given a positive amplitude, so a strength of -3 takes the curve for 3 and negates
// it. An axis with strength 0 keeps what slot 2 already held.
Vector3 TweenEngine::Punch() const {
    Vector3 swing = triples[2];
    const Vector3 s = triples[1];
    const auto part = [this](float strength, float& out) {
        if (strength > 0.0f) {
            out = PunchCurve(strength, fraction);
        } else if (strength < 0.0f) {
            out = -PunchCurve(std::fabs(strength), fraction);
        }
    };
    part(s.x, swing.x);
    part(s.y, swing.y);
    part(s.z, swing.z);
    return swing;
}

// Column 0 is the start, 1 the end and 2 the current colour; the colours are passed on in row
// order.
void TweenEngine::WriteTint(int column) {
    std::vector<Color> colours;
    colours.reserve(tintGrid.size());
    for (const auto& row : tintGrid)
        colours.push_back(row[static_cast<std::size_t>(column)]);
    TweenHolders::WriteColours(*gameObject(), shaderColour, colours);
}

// ---- value tweens --------------------------------------------------------------------------------------

void TweenEngine::ApplyScalar() {
    scalars[2] = Eased(scalars[0], scalars[1]);
    // The exact end is sent at fraction 1 because a curve may not land on it: an exponential ease
    // from 0 to 1024 stops at 1023. Slot 2 still keeps the eased value.
    args.Set(TweenKeys::onStepArg, fraction == 1.0f ? scalars[1] : scalars[2]);
}

void TweenEngine::ApplyPair() {
    pairs[2] = {Eased(pairs[0].x, pairs[1].x), Eased(pairs[0].y, pairs[1].y)};
    args.Set(TweenKeys::onStepArg, fraction == 1.0f ? pairs[1] : pairs[2]);
}

void TweenEngine::ApplyTriple() {
    triples[2] = Eased(triples[0], triples[1]);
    args.Set(TweenKeys::onStepArg, fraction == 1.0f ? triples[1] : triples[2]);
}

void TweenEngine::ApplyTintValue() {
    // A colour value tween uses row 0 alone, so preparation must have made at least one row.
    tintGrid[0][2] = Eased(tintGrid[0][0], tintGrid[0][1]);
    args.Set(TweenKeys::onStepArg, fraction == 1.0f ? tintGrid[0][1] : tintGrid[0][2]);
}

void TweenEngine::ApplyBox() {
    const platform::Rect a = boxes[0];
    const platform::Rect b = boxes[1];
    boxes[2] = {Eased(a.x, b.x), Eased(a.y, b.y), Eased(a.width, b.width), Eased(a.height, b.height)};
    args.Set(TweenKeys::onStepArg, fraction == 1.0f ? boxes[1] : boxes[2]);
}

// ---- colour and sound ----------------------------------------------------------------------------------

void TweenEngine::ApplyTint() {
    for (auto& row : tintGrid)
        row[2] = Eased(row[0], row[1]);
    WriteTint(2);
    // Replaces the eased colours with the exact end colours on the last step.
    if (fraction == 1.0f) WriteTint(1);
}

void TweenEngine::ApplySound() {
    pairs[2] = {Eased(pairs[0].x, pairs[1].x), Eased(pairs[0].y, pairs[1].y)};
    platform::AudioSource* source = soundSource.get();
    // The source may be gone by now; the tween then goes on without writing volume or pitch.
    if (!source) return;
    const Vector2 value = fraction == 1.0f ? pairs[1] : pairs[2];
    source->volume = value.x;
    source->pitch = value.y;
}

// A chime has no value to ease, so its step changes nothing.
void TweenEngine::ApplyChime() {}

// ---- travel, size, spin, face --------------------------------------------------------------------------

void TweenEngine::ApplyRoute() {
    NotePosition(preStep);
    const float t = easeFunction(0.0f, 1.0f, fraction);
    // Clamping keeps an overshooting curve on the route: an eased 1.1 is placed at the route's
    // end.
    SetPosition(routeSpline->Interp(platform::Mathf::Clamp01(t)));
    if (args.GetOr(TweenKeys::followRoute, false)) {
        const float lead = args.GetOr(TweenKeys::leadFraction, TweenDefaults::leadFraction);
        // The point ahead is capped before easing: fraction 0.95 with a lead of 0.1 looks at 1,
        // not 1.05. It is stored under `facing`, which the late update turns towards.
        const float ahead = easeFunction(0.0f, 1.0f, std::fmin(1.0f, fraction + lead));
        args.Set(TweenKeys::facing, routeSpline->Interp(platform::Mathf::Clamp01(ahead)));
    }
    NotePosition(postStep);
    HandOverPosition();
}

// Writes an absolute position, so a move made by other code between steps is overwritten, unlike
// in the offset form.
void TweenEngine::ApplyTravelGoal() {
    NotePosition(preStep);
    triples[2] = Eased(triples[0], triples[1]);
    SetPosition(triples[2]);
    if (fraction == 1.0f) SetPosition(triples[1]);
    NotePosition(postStep);
    HandOverPosition();
}

void TweenEngine::ApplyTravelOffset() {
    NotePosition(preStep);
    triples[2] = Eased(triples[0], triples[1]);
    // Slot 2 must hold the new eased change before this call, which applies only what was added
    // since slot 3.
    MoveByDifference(false);
    NotePosition(postStep);
    HandOverPosition();
}

void TweenEngine::ApplySize() {
    triples[2] = Eased(triples[0], triples[1]);
    Subject().SetLocalScale(triples[2]);
    if (fraction == 1.0f) Subject().SetLocalScale(triples[1]);
}

void TweenEngine::ApplyFace() {
    triples[2] = Eased(triples[0], triples[1]);
    SetRotation(triples[2]);
}

// Angles are eased per axis as plain numbers, so the end value stored at preparation decides which
// way round the turn goes.
void TweenEngine::ApplySpinGoal() {
    NoteRotation(preStep);
    triples[2] = Eased(triples[0], triples[1]);
    SetRotation(triples[2]);
    if (fraction == 1.0f) SetRotation(triples[1]);
    NoteRotation(postStep);
    HandOverRotation();
}

void TweenEngine::ApplySpinOffset() {
    NoteRotation(preStep);
    triples[2] = Eased(triples[0], triples[1]);
    MoveByDifference(true);
    NoteRotation(postStep);
    HandOverRotation();
}

// ---- shake and punch -----------------------------------------------------------------------------------

void TweenEngine::ApplyJitterPlace() {
    triples[2] = Jitter();
    // Noted before the return to the start, so a body is moved from its last shaken place straight
    // to the new one.
    NotePosition(preStep);
    // Going back to the start first keeps the random offsets from adding up over the steps.
    SetPosition(triples[0]);
    SetPosition(Position() + triples[2]);
    NotePosition(postStep);
    HandOverPosition();
}

void TweenEngine::ApplyJitterSize() {
    triples[2] = Jitter();
    Subject().SetLocalScale(triples[0]);
    Subject().SetLocalScale(triples[0] + triples[2]);
}

void TweenEngine::ApplyJitterTurn() {
    triples[2] = Jitter();
    NoteRotation(preStep);
    // Rotate adds to the current rotation, so the starting angles are restored before the new
    // offset is applied.
    Subject().SetEulerAngles(triples[0]);
    Subject().Rotate(triples[2], coords);
    NoteRotation(postStep);
    HandOverRotation();
}

void TweenEngine::ApplyJoltPlace() {
    triples[2] = Punch();
    NotePosition(preStep);
    // The swing is a total displacement, applied as differences: a swing of 2 and then 0.5 moves
    // by 2 and then by -1.5. As the curve settles at 0, the moves cancel out by the end.
    MoveByDifference(false);
    NotePosition(postStep);
    HandOverPosition();
}

void TweenEngine::ApplyJoltTurn() {
    triples[2] = Punch();
    NoteRotation(preStep);
    MoveByDifference(true);
    NoteRotation(postStep);
    HandOverRotation();
}

void TweenEngine::ApplyJoltSize() {
    triples[2] = Punch();
    // The swing is added to the starting scale, not the current one, so no slot 3 bookkeeping is
    // needed.
    Subject().SetLocalScale(triples[0] + triples[2]);
}

}  // namespace fern::libs
