/*
 * Prepares a tween to run: family, variant and the presence of a route select a row that pairs a
 * preparation with an apply step. PrepareTargets runs the preparation at once and stores the step
 * in applyStep for later. Preparations read the arguments and the object's present state; most
 * leave the start in slot 0 and the end in slot 1 of a list that suits the value type, while a
 * route fills a whole control list. Where a rate is supported, it replaces the duration once both
 * ends are known. A preparation that lacks something essential logs an error and removes the
 * tween.
 */
#include <array>
#include <cmath>
#include <cstddef>

#include "libs/tween_engine.h"
#include "libs/tween_holders.h"
#include "libs/tween_keys.h"
#include "platform/base/log.h"

namespace fern::libs {

using platform::Color;
using platform::Log;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {

// With and Without separate the two travel rows that share one family and variant; Any skips the
// route test.
enum class RouteNeed { Any, With, Without };

// The kinds of tween: which generator prepares a family and variant and which step then applies it.
struct Kind {
    std::string_view family;
    // Empty: any variant.
    std::string_view variant;
    RouteNeed route;
    void (TweenEngine::*prepare)();
    TweenApplyStep apply;
    // When true, PrepareTargets supplies the default curve if none has been chosen. Jitter, jolt
    // and chime rows do without one.
    bool usesCurve;
};

using E = TweenEngine;
using F = TweenFamilies;
using V = TweenVariants;

// The array size must equal the number of rows: too small does not compile, and too large leaves
// trailing rows with null function pointers. Rows can share an apply step when their preparations
// leave the same layout, as the three size rows do with ApplySize. No two rows match the same
// request, so their order is free.
constexpr std::array<Kind, 24> kKinds = {{
    {F::plainValue, V::scalar, RouteNeed::Any, &E::PrepareScalar, &E::ApplyScalar, true},
    {F::plainValue, V::pair, RouteNeed::Any, &E::PreparePair, &E::ApplyPair, true},
    {F::plainValue, V::triple, RouteNeed::Any, &E::PrepareTriple, &E::ApplyTriple, true},
    {F::plainValue, V::tint, RouteNeed::Any, &E::PrepareTintValue, &E::ApplyTintValue, true},
    {F::plainValue, V::box, RouteNeed::Any, &E::PrepareBox, &E::ApplyBox, true},
    {F::tint, V::goal, RouteNeed::Any, &E::PrepareTint, &E::ApplyTint, true},
    {F::sound, V::goal, RouteNeed::Any, &E::PrepareSound, &E::ApplySound, true},
    {F::travel, V::goal, RouteNeed::With, &E::PrepareRoute, &E::ApplyRoute, true},
    {F::travel, V::goal, RouteNeed::Without, &E::PrepareTravelGoal, &E::ApplyTravelGoal, true},
    {F::travel, V::relative, RouteNeed::Any, &E::PrepareTravelOffset, &E::ApplyTravelOffset, true},
    {F::travel, V::offset, RouteNeed::Any, &E::PrepareTravelOffset, &E::ApplyTravelOffset, true},
    {F::size, V::goal, RouteNeed::Any, &E::PrepareSizeGoal, &E::ApplySize, true},
    {F::size, V::relative, RouteNeed::Any, &E::PrepareSizeRelative, &E::ApplySize, true},
    {F::size, V::offset, RouteNeed::Any, &E::PrepareSizeOffset, &E::ApplySize, true},
    {F::spin, V::goal, RouteNeed::Any, &E::PrepareSpinGoal, &E::ApplySpinGoal, true},
    {F::spin, V::offset, RouteNeed::Any, &E::PrepareSpinOffset, &E::ApplySpinOffset, true},
    {F::spin, V::relative, RouteNeed::Any, &E::PrepareSpinRelative, &E::ApplySpinOffset, true},
    {F::jitter, V::place, RouteNeed::Any, &E::PrepareJitterPlace, &E::ApplyJitterPlace, false},
    {F::jitter, V::size, RouteNeed::Any, &E::PrepareJitterSize, &E::ApplyJitterSize, false},
    {F::jitter, V::turn, RouteNeed::Any, &E::PrepareJitterTurn, &E::ApplyJitterTurn, false},
    {F::jolt, V::place, RouteNeed::Any, &E::PrepareJoltPlace, &E::ApplyJoltPlace, false},
    {F::jolt, V::turn, RouteNeed::Any, &E::PrepareJoltTurn, &E::ApplyJoltTurn, false},
    {F::jolt, V::size, RouteNeed::Any, &E::PrepareJoltSize, &E::ApplyJoltSize, false},
    {F::face, V::goal, RouteNeed::Any, &E::PrepareFace, &E::ApplyFace, true},
}};

// Kept outside the table because the row search compares variants exactly, so an empty variant
// there would match only an empty request.
const Kind kChime{F::chime, {}, RouteNeed::Any, &E::PrepareChime, &E::ApplyChime, false};

// Returns a pointer to static data, or null when nothing matches. For a travel goal with a route
// the With row is taken; without one that row is skipped and the next, PrepareTravelGoal, is
// found.
const Kind* FindKind(std::string_view family, std::string_view variant, bool hasRoute) {
    if (family == F::chime) return &kChime;
    for (const Kind& kind : kKinds) {
        if (kind.family != family || kind.variant != variant) continue;
        if (kind.route == RouteNeed::With && !hasRoute) continue;
        if (kind.route == RouteNeed::Without && hasRoute) continue;
        return &kind;
    }
    return nullptr;
}

float Axis(Vector3 v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The conditional yields a reference to the chosen member, so the assignment changes the caller's
// vector. As in Axis, an index other than 0 or 1 means z.
void SetComponent(Vector3& v, int axis, float value) {
    (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
}

// The order must stay x, y, z, because the position in this array is the axis index given to Axis
// and SetComponent.
constexpr std::array<std::string_view, 3> kAxes = {TweenKeys::axisX, TweenKeys::axisY, TweenKeys::axisZ};

}  // namespace

void TweenEngine::PrepareTargets() {
    // Checked before the variant so that a wrong family gets its own message instead of being
    // reported as an unknown variant.
    if (FamilyIndex(family) < 0) {
        Log::Error("Tween: unknown family '" + family + "'; the tween is removed");
        RemoveAndDestroy();
        return;
    }
    const Kind* kind = FindKind(family, variant, args.Has(TweenKeys::route));
    if (!kind) {
        Log::Error("Tween: unknown variant '" + variant + "' of '" + family + "'; the tween is removed");
        RemoveAndDestroy();
        return;
    }
    // A tween its preparation refuses is already removed and never steps.
    (this->*kind->prepare)();
    applyStep = kind->apply;
    // A curve that is already set is kept; only a missing one is filled in.
    if (kind->usesCurve && !easeFunction) {
        Log::Warning("Tween: '" + family + "' needs a curve; the default curve is used");
        easeFunction = TweenEngine::CurveForKind(TweenDefaults::curve);
    }
}

// ---- shared pieces -----------------------------------------------------------------------------------

// The tween's own object's transform, which lives as long as the component.
Transform& TweenEngine::Subject() const {
    return *subject_;
}

// Reads through the same useLocal switch that SetPosition writes through, so a value taken here
// goes back into the same space.
Vector3 TweenEngine::Position() const {
    return useLocal ? Subject().localPosition() : Subject().position();
}

void TweenEngine::SetPosition(Vector3 position) {
    if (useLocal) {
        Subject().SetLocalPosition(position);
    } else {
        Subject().SetPosition(position);
    }
}

Vector3 TweenEngine::EulerAngles() const {
    return useLocal ? Subject().localEulerAngles() : Subject().eulerAngles();
}

void TweenEngine::SetRotation(Vector3 angles) {
    if (useLocal) {
        Subject().SetLocalRotation(platform::Quaternion::Euler(angles));
    } else {
        Subject().SetRotation(platform::Quaternion::Euler(angles));
    }
}

// A value under the key wins over the axis keys, which are then not looked at. Without it, axes
// that are not given keep their start: from (1, 2, 3) with only y = 5 the end is (1, 5, 3).
Vector3 TweenEngine::TargetFrom(std::string_view key, Vector3 start) const {
    Vector3 end = start;
    if (const TweenValue* value = args.Find(key)) {
        // An empty reference fails this test and the next one too, so the end stays equal to the
        // start. For a live target the key decides which of its properties is read.
        if (const auto* target = value->GetIf<platform::Ref<Transform>>(); target && *target) {
            const Transform& t = **target;
            end = key == TweenKeys::place ? t.position()
                                          : (key == TweenKeys::size ? t.localScale() : t.eulerAngles());
        } else if (const Vector3* point = value->GetIf<Vector3>()) {
            end = *point;
        }
        return end;
    }
    for (int axis = 0; axis < 3; ++axis)
        if (const float* part = args.GetIfPresent<float>(kAxes[static_cast<std::size_t>(axis)]))
            SetComponent(end, axis, *part);
    return end;
}

// Gives an amount to add, not an end point, so it begins from a default vector where TargetFrom
// begins from the start. A whole delta takes precedence over single axes.
Vector3 TweenEngine::Change() const {
    if (args.Has(TweenKeys::delta)) return args.Get<Vector3>(TweenKeys::delta);
    Vector3 change;
    for (int axis = 0; axis < 3; ++axis)
        if (const float* part = args.GetIfPresent<float>(kAxes[static_cast<std::size_t>(axis)]))
            SetComponent(change, axis, *part);
    return change;
}

// Axes that are not given keep their size, as if multiplied by 1: (2, 2, 2) with only x = 3
// becomes (6, 2, 2). A delta scales all three at once.
Vector3 TweenEngine::Multiplied(Vector3 start) const {
    if (args.Has(TweenKeys::delta)) return Vector3::Scale(start, args.Get<Vector3>(TweenKeys::delta));
    Vector3 end = start;
    for (int axis = 0; axis < 3; ++axis)
        if (const float* part = args.GetIfPresent<float>(kAxes[static_cast<std::size_t>(axis)]))
            SetComponent(end, axis, Axis(start, axis) * *part);
    return end;
}

// Converts a speed into a duration: distance 10 at rate 4 gives 2.5. Call it after both ends are
// final. The distance is in the units of the tweened value, so a spin's rate counts degrees.
void TweenEngine::ApplyRate(float distance) {
    const float* rate = args.GetIfPresent<float>(TweenKeys::rate);
    if (!rate) return;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // rates; the duration then stays as it was.
    if (!(*rate > 0.0f)) {
        Log::Warning("Tween: a rate of zero or less is ignored");
        return;
    }
    duration = distance / *rate;
}

// Makes the end point the thing to face, replacing any facing already in the arguments. It reads
// triples[1], so the end must be set first.
void TweenEngine::FollowRouteEnd() {
    if (args.GetOr(TweenKeys::followRoute, false)) args.Set(TweenKeys::facing, triples[1]);
}

// ---- value tweens --------------------------------------------------------------------------------------

void TweenEngine::PrepareScalar() {
    // Assigning the whole list also clears values from an earlier preparation. The third slot is
    // not filled here.
    scalars.assign(3, 0.0f);
    scalars[0] = args.Get<float>(TweenKeys::origin);
    scalars[1] = args.Get<float>(TweenKeys::goal);
    // The absolute difference keeps the duration positive for falling values: 8 to 3 at rate 2
    // takes 2.5.
    ApplyRate(std::fabs(scalars[1] - scalars[0]));
}

void TweenEngine::PreparePair() {
    pairs.assign(3, Vector2{});
    pairs[0] = args.Get<Vector2>(TweenKeys::origin);
    pairs[1] = args.Get<Vector2>(TweenKeys::goal);
    ApplyRate(Vector3::Distance(Vector3(pairs[0]), Vector3(pairs[1])));
}

void TweenEngine::PrepareTriple() {
    triples.assign(3, Vector3{});
    triples[0] = args.Get<Vector3>(TweenKeys::origin);
    triples[1] = args.Get<Vector3>(TweenKeys::goal);
    ApplyRate(Vector3::Distance(triples[0], triples[1]));
}

void TweenEngine::PrepareTintValue() {
    // One row holds start, end and a third colour, the same shape PrepareTint builds for each
    // colour of an object. No rate is applied to colours, so the duration stays as set.
    tintGrid.assign(1, {Color::clear(), Color::clear(), Color::clear()});
    tintGrid[0][0] = args.Get<Color>(TweenKeys::origin);
    tintGrid[0][1] = args.Get<Color>(TweenKeys::goal);
}

void TweenEngine::PrepareBox() {
    boxes.assign(3, platform::Rect{});
    boxes[0] = args.Get<platform::Rect>(TweenKeys::origin);
    boxes[1] = args.Get<platform::Rect>(TweenKeys::goal);
}

// ---- colour and sound ----------------------------------------------------------------------------------

void TweenEngine::PrepareTint() {
    const std::vector<Color> current = TweenHolders::Colours(*gameObject(), shaderColour);
    tintGrid.clear();
    // Start and end both begin as the current colour, so parts that the arguments leave out do not
    // change.
    for (const Color colour : current)
        tintGrid.push_back({colour, colour, Color::clear()});
    // An object without colours still gets one row, so the grid is never empty after this.
    if (tintGrid.empty()) tintGrid.push_back({Color::clear(), Color::clear(), Color::clear()});
    for (auto& row : tintGrid) {
        row[1] = TweenHolders::WithParts(args, row[1]);
        // Alpha is set after the other parts and so overrides theirs. Delta is read here as an
        // alpha value and beats opacity: with delta 0.2 and opacity 0.8 the end alpha is 0.2.
        if (const float* alpha = args.GetIfPresent<float>(TweenKeys::delta)) {
            row[1].a = *alpha;
        } else if (const float* opacity = args.GetIfPresent<float>(TweenKeys::opacity)) {
            row[1].a = *opacity;
        }
    }
}

void TweenEngine::PrepareSound() {
    platform::AudioSource* source = TweenHolders::Source(args, *gameObject());
    if (!source) {
        Log::Error("Tween: no audio source to tween; the tween is removed");
        RemoveAndDestroy();
        return;
    }
    soundSource = source;
    pairs.assign(3, Vector2{});
    // Volume travels in x and pitch in y. The end starts as a copy, so giving only one of them
    // leaves the other steady.
    pairs[0] = {source->volume, source->pitch};
    pairs[1] = pairs[0];
    if (const float* loudness = args.GetIfPresent<float>(TweenKeys::loudness)) pairs[1].x = *loudness;
    if (const float* tone = args.GetIfPresent<float>(TweenKeys::tone)) pairs[1].y = *tone;
}

void TweenEngine::PrepareChime() {
    platform::AudioSource* source = TweenHolders::Source(args, *gameObject());
    // Unlike PrepareSound, a missing source is created here, with playOnAwake off so that it does
    // not start by itself.
    if (!source) {
        source = gameObject()->AddComponent<platform::AudioSource>();
        source->playOnAwake = false;
    }
    soundSource = source;
    const TweenClip* clip = args.GetIfPresent<TweenClip>(TweenKeys::soundClip);
    if (!clip || !*clip) {
        Log::Error("Tween: a chime needs a sound clip; the tween is removed");
        RemoveAndDestroy();
        return;
    }
    source->clip = *clip;
    if (const float* tone = args.GetIfPresent<float>(TweenKeys::tone)) source->pitch = *tone;
    if (const float* loudness = args.GetIfPresent<float>(TweenKeys::loudness)) source->volume = *loudness;
    // Has to follow the pitch assignment, because pitch changes the playing time: a clip of length
    // 3 at pitch 1.5 lasts 2.
    duration = (*clip)->length / source->pitch;
}

// ---- travel, size, spin, face --------------------------------------------------------------------------

void TweenEngine::PrepareRoute() {
    std::vector<Vector3> route;
    // Dereferenced without a check because this preparation is chosen only when the route key is
    // present.
    const TweenValue& value = *args.Find(TweenKeys::route);
    if (const TweenPoints* points = value.GetIf<TweenPoints>()) {
        if (*points) route = **points;
    } else {
        const TweenTransforms& transforms = args.Get<TweenTransforms>(TweenKeys::route);
        std::vector<Transform*> raw;
        if (transforms)
            for (const auto& point : *transforms)
                raw.push_back(point.get());
        route = TweenEngine::RoutePositions(raw);
    }
    // Counts what is left after missing transforms were dropped. Null lists also end here, as an
    // empty route. The neighbour arithmetic below relies on at least two points.
    if (route.size() < 2) {
        Log::Error("Tween: a route needs two points or more; the tween is removed");
        RemoveAndDestroy();
        return;
    }
    const Vector3 here = Subject().position();
    // The current position becomes an extra first point, unless the subject already stands on the
    // route's start or fromCurrent is false.
    const bool lead = !TweenPathSpline::SamePoint(here, route[0]) && args.GetOr(TweenKeys::fromCurrent, true);
    std::vector<Vector3> control;
    control.reserve(route.size() + 3);
    // Placeholder for the outer control point, which can be computed only once its neighbours are
    // in the list.
    control.push_back({});
    if (lead) control.push_back(here);
    control.insert(control.end(), route.begin(), route.end());
    control.push_back({});
    const std::size_t last = control.size() - 1;
    // Mirrors the second point through the first: with x values 0 and 2 the outer point gets -2.
    // The far end works the same way, so 5 then 7 gives 9.
    control[0] = control[1] + (control[1] - control[2]);
    control[last] = control[last - 1] + (control[last - 1] - control[last - 2]);
    // A closed route takes its outer points from the opposite end so the curve runs smoothly
    // through the join. For A, B, C, A the point before the first A becomes C and the one after
    // the last A becomes B.
    if (TweenPathSpline::SamePoint(control[1], control[last - 1])) {
        control[0] = control[last - 2];
        control[last] = control[2];
    }
    triples = control;
    routeSpline.emplace(control);
    // The two outer points only shape the curve and are not travelled, so they are cut off before
    // measuring.
    if (args.Has(TweenKeys::rate))
        ApplyRate(TweenPathSpline::RouteLength(std::vector<Vector3>(control.begin() + 1, control.end() - 1)));
}

void TweenEngine::PrepareTravelGoal() {
    triples.assign(3, Vector3{});
    triples[0] = Position();
    triples[1] = TargetFrom(TweenKeys::place, triples[0]);
    FollowRouteEnd();
    ApplyRate(Vector3::Distance(triples[0], triples[1]));
}

void TweenEngine::PrepareTravelOffset() {
    // Works in world space whatever useLocal says. Beyond start and end, slot 3 holds a second
    // copy of the start and slot 4 the starting angles.
    triples.assign(6, Vector3{});
    triples[4] = Subject().eulerAngles();
    triples[0] = Subject().position();
    triples[1] = triples[0] + Change();
    triples[3] = triples[0];
    FollowRouteEnd();
    ApplyRate(Vector3::Distance(triples[0], triples[1]));
}

void TweenEngine::PrepareSizeGoal() {
    triples.assign(3, Vector3{});
    triples[0] = Subject().localScale();
    triples[1] = TargetFrom(TweenKeys::size, triples[0]);
    ApplyRate(Vector3::Distance(triples[0], triples[1]));
}

void TweenEngine::PrepareSizeRelative() {
    triples.assign(3, Vector3{});
    triples[0] = Subject().localScale();
    // Relative multiplies where PrepareSizeOffset adds: a size of 2 with 1.5 ends at 3 here and at
    // 3.5 there.
    triples[1] = Multiplied(triples[0]);
    ApplyRate(Vector3::Distance(triples[0], triples[1]));
}

void TweenEngine::PrepareSizeOffset() {
    triples.assign(3, Vector3{});
    triples[0] = Subject().localScale();
    triples[1] = triples[0] + Change();
    ApplyRate(Vector3::Distance(triples[0], triples[1]));
}

void TweenEngine::PrepareSpinGoal() {
    triples.assign(3, Vector3{});
    triples[0] = EulerAngles();
    triples[1] = TargetFrom(TweenKeys::turn, triples[0]);
    // Replaces the end with what AngleLerp gives at fraction 1, before the distance is taken, so a
    // rate is measured against the end the tween really uses.
    triples[1] = {AngleLerp(triples[0].x, triples[1].x, 1.0f), AngleLerp(triples[0].y, triples[1].y, 1.0f),
                  AngleLerp(triples[0].z, triples[1].z, 1.0f)};
    ApplyRate(Vector3::Distance(triples[0], triples[1]));
}

void TweenEngine::PrepareSpinOffset() {
    triples.assign(5, Vector3{});
    triples[0] = Subject().eulerAngles();
    triples[3] = triples[0];
    // The sum is not passed through AngleLerp, so turns beyond a full circle survive: 0 plus 720
    // stays 720.
    triples[1] = triples[0] + Change();
    ApplyRate(Vector3::Distance(triples[0], triples[1]));
}

void TweenEngine::PrepareSpinRelative() {
    triples.assign(4, Vector3{});
    triples[0] = Subject().eulerAngles();
    triples[3] = triples[0];
    // The change is given in full turns: 0.5 adds 180 degrees, so 90 becomes 270. A rate still
    // counts degrees.
    triples[1] = triples[0] + Change() * 360.0f;
    ApplyRate(Vector3::Distance(triples[0], triples[1]));
}

void TweenEngine::PrepareFace() {
    triples.assign(3, Vector3{});
    triples[0] = Subject().eulerAngles();
    if (!args.Has(TweenKeys::facing)) {
        Log::Error("Tween: a face tween needs something to face; the tween is removed");
        RemoveAndDestroy();
        return;
    }
    // Finds the end angles by really turning the object, reading the result and turning it back.
    // Without the restore the object would already be facing its goal before the first step.
    TweenHolders::LookAtFacing(args, Subject());
    triples[1] = Subject().eulerAngles();
    Subject().SetEulerAngles(triples[0]);
    // The axis filter comes before AngleLerp and the rate so that both work on the final angles.
    triples[1] = TweenHolders::KeepOnlyAxis(args, triples[1], triples[0]);
    triples[1] = {AngleLerp(triples[0].x, triples[1].x, 1.0f), AngleLerp(triples[0].y, triples[1].y, 1.0f),
                  AngleLerp(triples[0].z, triples[1].z, 1.0f)};
    ApplyRate(Vector3::Distance(triples[0], triples[1]));
}

// ---- shake and punch -----------------------------------------------------------------------------------

void TweenEngine::PrepareJitterPlace() {
    triples.assign(3, Vector3{});
    triples[0] = Position();
    // Slot 1 holds the strength on each axis, not an end position, so it is not added to the
    // start. The jitter and jolt preparations share this layout and ignore a rate.
    triples[1] = Change();
}

void TweenEngine::PrepareJitterSize() {
    triples.assign(3, Vector3{});
    triples[0] = Subject().localScale();
    triples[1] = Change();
}

void TweenEngine::PrepareJitterTurn() {
    triples.assign(3, Vector3{});
    triples[0] = Subject().eulerAngles();
    triples[1] = Change();
}

void TweenEngine::PrepareJoltPlace() {
    triples.assign(5, Vector3{});
    // The starting angles go into slot 4, the same place PrepareTravelOffset keeps them.
    triples[4] = Subject().eulerAngles();
    triples[0] = Subject().position();
    triples[1] = Change();
}

void TweenEngine::PrepareJoltTurn() {
    triples.assign(4, Vector3{});
    triples[0] = Subject().eulerAngles();
    triples[1] = Change();
}

void TweenEngine::PrepareJoltSize() {
    triples.assign(3, Vector3{});
    triples[0] = Subject().localScale();
    triples[1] = Change();
}

}  // namespace fern::libs
