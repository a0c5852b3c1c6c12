#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/tween_args.h"
#include "libs/tween_defaults.h"
#include "libs/tween_kinds.h"
#include "libs/tween_path_spline.h"
#include "libs/tween_table_list.h"
#include "libs/tween_triples.h"
#include "platform/audio/audio_source.h"
#include "platform/base/math.h"
#include "platform/base/rect.h"
#include "platform/base/statics.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/render/texture_2d.h"

namespace fern::libs {

class TweenEngine;

// An easing curve: (start, end, progress) to the value written on a step.
using TweenEaseFunction = float (*)(float start, float end, float value);

// A tween family's write for the component's current fraction.
using TweenApplyStep = void (TweenEngine::*)();

// The tween engine: one component runs one tween, driven by its argument table. The launch functions
// normalise a table, keep it in the process-wide list of active tables and add a component to the subject;
// the component finds its table, waits out the delay, prepares the family's start and end values once, and
// then applies the eased fraction every frame (every fixed step when the subject has a rigid body), sends
// its callbacks by method name, and loops or removes itself at the end of a pass.
//
// A value of the wrong kind under a key, an unknown family or variant, a table the component cannot find or
// a callback that is not a method name is logged, and that tween removes itself; nothing is thrown into a
// caller or the engine.
class TweenEngine : public platform::Behaviour {
public:
    // The component's fields, read by the control functions and by the family steps. Those a step reads
    // come first, with the few private ones it reads among them, so that a step touches the component's
    // first three cache lines (it is allocated on a line boundary) and nothing else but its transform.
    bool running = false;
    bool reversed = false;
    bool rigidBodyDriven = false;
    bool unscaled = TweenDefaults::unscaled;
    bool useLocal = TweenDefaults::useLocal;

private:
    // Travel, shake and punch tweens turn towards `facing` in the late update.
    bool looksAtFacing_ = false;
    // Whether the table holds `onstep` and `facing`, as of the shape epoch noted (see RefreshTableKeys).
    bool hasOnStep_ = false;
    bool hasFacing_ = false;
    // The delay routine is waiting; a pause stopped it before it ended.
    bool waitingDelay_ = false;
    bool delayCut_ = false;
    // The object's transform, which lives as long as the component; noted when the component is attached.
    platform::Transform* subject_ = nullptr;
    std::uint64_t keysEpoch_ = 0;

public:
    platform::Space coords = TweenDefaults::coords;
    float fraction = 0.0f;
    float elapsed = 0.0f;
    float duration = TweenDefaults::duration;
    TweenEaseFunction easeFunction = nullptr;
    TweenApplyStep applyStep = nullptr;
    // Target buffers: slot 0 start, 1 end, 2 current, 3 applied so far, 4 rotation at preparation.
    TweenTriples triples;
    // Where a step a rigid body carries began and ended.
    platform::Vector3 preStep;
    platform::Vector3 postStep;
    // Real time at the last step, for a tween on unscaled time.
    float realTimeMark = 0.0f;
    TweenArgs args{nullptr};

    std::string tweenId;
    std::string family;
    std::string variant;
    TweenEaseKind curve = TweenDefaults::curve;
    float wait = TweenDefaults::wait;
    TweenLoopKind repeat = TweenLoopKind::Once;
    bool paused = false;
    std::string label;
    float waitStartedAt = 0.0f;
    bool restarting = false;
    bool resumeAfterWait = false;
    platform::Ref<platform::AudioSource> soundSource;
    std::vector<platform::Vector2> pairs;
    std::vector<std::array<platform::Color, 3>> tintGrid;
    std::vector<float> scalars;
    std::vector<platform::Rect> boxes;
    std::optional<TweenPathSpline> routeSpline;
    TweenColorProperty shaderColour = TweenDefaults::shaderColour;

    // Routine names, for starting and stopping by name.
    static constexpr std::string_view waitRoutineName = "TweenWait";
    static constexpr std::string_view repeatRoutineName = "TweenRepeat";

    // ---- process-wide state and the launch pipeline ----
    static const TweenTableList& activeTables() { return activeTables_; }
    static platform::GameObject* fadeLayer();
    static void SetFadeLayer(platform::GameObject* layer) { fadeLayer_ = layer; }
    static void ClearActiveTables() { activeTables_.Clear(); }

    // From alternating keys and values; null (and a log line) for an odd count or a key that is no text.
    static TweenArgs MakeArgs(std::vector<TweenValue> values);
    // A new table with lower-case keys and 32-bit float numbers; the given table's numbers are converted in
    // place as well. Keys that differ only in case collide: TweenArgError. A table handed over that no one
    // else holds is normalised where it is and returned, which no holder could tell from a copy.
    static TweenArgs NormaliseArgs(TweenArgs args);
    // Completes the table, makes it the newest active table and adds the component that runs it.
    static void StartTween(platform::GameObject* subject, TweenArgs args);
    static std::string GenerateTweenId();
    // Index of a family in the family dictionary, or -1.
    static int FamilyIndex(std::string_view familyName);

    // ---- easing curves ----
    // The tween engine's easing curves, pure functions in 32-bit floats. Most return start at 0 and end at 1;
    // the exponential ones fall short by a 1024th of the change, the back and elastic ones overshoot.
    static float Linear(float start, float end, float value);
    static float Spring(float start, float end, float value);
    static float QuadIn(float start, float end, float value);
    static float QuadOut(float start, float end, float value);
    static float QuadInOut(float start, float end, float value);
    static float CubicIn(float start, float end, float value);
    static float CubicOut(float start, float end, float value);
    static float CubicInOut(float start, float end, float value);
    static float QuartIn(float start, float end, float value);
    static float QuartOut(float start, float end, float value);
    static float QuartInOut(float start, float end, float value);
    static float QuintIn(float start, float end, float value);
    static float QuintOut(float start, float end, float value);
    static float QuintInOut(float start, float end, float value);
    static float SineIn(float start, float end, float value);
    static float SineOut(float start, float end, float value);
    static float SineInOut(float start, float end, float value);
    static float ExpoIn(float start, float end, float value);
    static float ExpoOut(float start, float end, float value);
    static float ExpoInOut(float start, float end, float value);
    static float CircIn(float start, float end, float value);
    static float CircOut(float start, float end, float value);
    static float CircInOut(float start, float end, float value);
    static float BounceIn(float start, float end, float value);
    static float BounceOut(float start, float end, float value);
    static float BounceInOut(float start, float end, float value);
    static float BackIn(float start, float end, float value);
    static float BackOut(float start, float end, float value);
    static float BackInOut(float start, float end, float value);
    static float ElasticIn(float start, float end, float value);
    static float ElasticOut(float start, float end, float value);
    static float ElasticInOut(float start, float end, float value);

    // Angles in degrees, the short way round: the end is first brought within 180 degrees of the start.
    static float AngleLerp(float start, float end, float value);
    // The punch's own swing: out towards the amplitude, back and forth, settling to exactly 0 at 1.
    static float PunchCurve(float amplitude, float value);

    // The curve a kind selects; none for NoCurve.
    static TweenEaseFunction CurveForKind(TweenEaseKind kind);

    // ---- launches ----
    // The entry points that start tweens. Each table form normalises the table, writes its family, variant
    // and defaults and starts the tween on the subject; each short form builds a two-entry table (time under
    // `duration`) and calls its table form. Bad input (no subject, a value of the wrong kind) is logged and
    // starts nothing; nothing is thrown into the caller.
    static void Warmup(platform::GameObject* subject);
    static void ScreenFadeFrom(float amount, float time);
    static void ScreenFadeTo(float amount, float time);
    static void OpacityFrom(platform::GameObject* subject, float alpha, float time);
    static void OpacityTo(platform::GameObject* subject, float alpha, float time);
    static void TintFrom(platform::GameObject* subject, platform::Color colour, float time);
    static void TintTo(platform::GameObject* subject, platform::Color colour, float time);
    static void SoundFrom(platform::GameObject* subject, float volume, float pitch, float time);
    static void SoundTo(platform::GameObject* subject, float volume, float pitch, float time);
    static void Chime(platform::GameObject* subject, TweenClip clip, float delay);
    static void FaceFrom(platform::GameObject* subject, platform::Vector3 point, float time);
    static void FaceTowards(platform::GameObject* subject, platform::Vector3 point, float time);
    static void TravelTo(platform::GameObject* subject, platform::Vector3 position, float time);
    static void TravelFrom(platform::GameObject* subject, platform::Vector3 position, float time);
    static void TravelOffset(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void TravelRelative(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void SizeTo(platform::GameObject* subject, platform::Vector3 scale, float time);
    static void SizeFrom(platform::GameObject* subject, platform::Vector3 scale, float time);
    static void SizeOffset(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void SizeRelative(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void SpinTo(platform::GameObject* subject, platform::Vector3 rotation, float time);
    static void SpinFrom(platform::GameObject* subject, platform::Vector3 rotation, float time);
    static void SpinOffset(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void SpinRelative(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void Shake(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void ShakeSize(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void ShakeTurn(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void Jolt(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void JoltTurn(platform::GameObject* subject, platform::Vector3 amount, float time);
    static void JoltSize(platform::GameObject* subject, platform::Vector3 amount, float time);

    static void TweenValueWithArgs(platform::GameObject* subject, TweenArgs args);
    static void TintFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void TintToWithArgs(platform::GameObject* subject, TweenArgs args);
    static void OpacityFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void OpacityToWithArgs(platform::GameObject* subject, TweenArgs args);
    static void ScreenFadeFromWithArgs(TweenArgs args);
    static void ScreenFadeToWithArgs(TweenArgs args);
    static void SoundFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SoundToWithArgs(platform::GameObject* subject, TweenArgs args);
    static void ChimeWithArgs(platform::GameObject* subject, TweenArgs args);
    static void FaceFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void FaceTowardsWithArgs(platform::GameObject* subject, TweenArgs args);
    static void TravelToWithArgs(platform::GameObject* subject, TweenArgs args);
    static void TravelFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void TravelOffsetWithArgs(platform::GameObject* subject, TweenArgs args);
    static void TravelRelativeWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SizeToWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SizeFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SizeOffsetWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SizeRelativeWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SpinToWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SpinFromWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SpinOffsetWithArgs(platform::GameObject* subject, TweenArgs args);
    static void SpinRelativeWithArgs(platform::GameObject* subject, TweenArgs args);
    static void ShakeWithArgs(platform::GameObject* subject, TweenArgs args);
    static void ShakeSizeWithArgs(platform::GameObject* subject, TweenArgs args);
    static void ShakeTurnWithArgs(platform::GameObject* subject, TweenArgs args);
    static void JoltWithArgs(platform::GameObject* subject, TweenArgs args);
    static void JoltTurnWithArgs(platform::GameObject* subject, TweenArgs args);
    static void JoltSizeWithArgs(platform::GameObject* subject, TweenArgs args);

    // ---- control and the camera-fade object ----
    // Acting on tweens already started: resume, pause, count and stop, for one subject (optionally with its
    // children, depth first), by kind filter or by label, or for all; and the screen-covering camera-fade
    // object the screen-fade launches tween.
    //
    // Kind filter: a tween matches when its family text followed by its variant text, cut to the filter's
    // length, equals the filter, ignoring ASCII case; a filter longer than both texts together matches
    // nothing. Labels compare exactly.
    //
    // A kind written as a literal would convert to `bool` before `std::string_view` and reach the children
    // form, so each control with both forms also takes a `const char*` kind.
    static void ResumeTweens(platform::GameObject* subject);
    static void ResumeTweens(platform::GameObject* subject, bool children);
    static void ResumeTweens(platform::GameObject* subject, std::string_view kind);
    static void ResumeTweens(platform::GameObject* subject, const char* kind);
    static void ResumeTweens(platform::GameObject* subject, std::string_view kind, bool children);
    static void ResumeTweens();
    static void ResumeTweens(std::string_view kind);
    static void PauseTweens(platform::GameObject* subject);
    static void PauseTweens(platform::GameObject* subject, bool children);
    static void PauseTweens(platform::GameObject* subject, std::string_view kind);
    static void PauseTweens(platform::GameObject* subject, const char* kind);
    static void PauseTweens(platform::GameObject* subject, std::string_view kind, bool children);
    static void PauseTweens();
    static void PauseTweens(std::string_view kind);
    static int CountTweens();
    static int CountTweens(std::string_view kind);
    static int CountTweens(platform::GameObject* subject);
    static int CountTweens(platform::GameObject* subject, std::string_view kind);
    static void StopTweens(platform::GameObject* subject);
    static void StopTweens(platform::GameObject* subject, bool children);
    static void StopTweens(platform::GameObject* subject, std::string_view kind);
    static void StopTweens(platform::GameObject* subject, const char* kind);
    static void StopTweens(platform::GameObject* subject, std::string_view kind, bool children);
    static void StopTweens(std::string_view kind);
    static void StopTweens();
    static void StopByLabel(std::string_view label);
    static void StopByLabel(platform::GameObject* subject, std::string_view label);
    static void StopByLabel(platform::GameObject* subject, std::string_view label, bool children);

    static platform::GameObject* ScreenFadeAdd(std::shared_ptr<const platform::Texture2D> texture, int depth);
    static platform::GameObject* ScreenFadeAdd(std::shared_ptr<const platform::Texture2D> texture);
    static platform::GameObject* ScreenFadeAdd();
    static void ScreenFadeSwap(std::shared_ptr<const platform::Texture2D> texture);
    static void ScreenFadeDepth(int depth);
    static void ScreenFadeRemove();
    static std::shared_ptr<platform::Texture2D> ScreenFillTexture(platform::Color colour);

    static bool MatchesKind(std::string_view family, std::string_view variant, std::string_view kind);

    // ---- routes ----
    // Route utilities of the tween engine: length of a smoothed route, the point at a fraction of it, putting
    // an object on it, and debug drawing of routes and straight segments. A route of transforms uses their
    // world positions at the time of the call.
    static float RouteLength(const std::vector<platform::Transform*>& route);
    static float RouteLength(const std::vector<platform::Vector3>& route);
    static platform::Vector3 RoutePoint(const std::vector<platform::Vector3>& route, float fraction);
    static platform::Vector3 RoutePoint(const std::vector<platform::Transform*>& route, float fraction);
    static void PlaceOnRoute(platform::GameObject* subject, const std::vector<platform::Vector3>& route,
                             float fraction);
    static void PlaceOnRoute(platform::GameObject* subject, const std::vector<platform::Transform*>& route,
                             float fraction);
    static void PlaceOnRoute(platform::Transform* subject, const std::vector<platform::Vector3>& route,
                             float fraction);
    static void PlaceOnRoute(platform::Transform* subject, const std::vector<platform::Transform*>& route,
                             float fraction);
    static std::vector<platform::Vector3> RouteControlPoints(const std::vector<platform::Vector3>& points);
    static platform::Vector3 RouteInterpolate(const std::vector<platform::Vector3>& control, float fraction);

    // Drawing methods: "gizmo" draws debug lines; "editoronly" exists only in the editor, so at run time each
    // segment logs an error instead; any other text draws nothing.
    static constexpr std::string_view gizmoMethod = "gizmo";
    static constexpr std::string_view editorOnlyMethod = "editoronly";

    static void DrawSegments(const std::vector<platform::Vector3>& points,
                             platform::Color colour = TweenDefaults::drawColour);
    static void DrawSegments(const std::vector<platform::Transform*>& points,
                             platform::Color colour = TweenDefaults::drawColour);
    static void DrawSegmentsGizmo(const std::vector<platform::Vector3>& points,
                                  platform::Color colour = TweenDefaults::drawColour);
    static void DrawSegmentsGizmo(const std::vector<platform::Transform*>& points,
                                  platform::Color colour = TweenDefaults::drawColour);
    static void DrawSegmentsEditorOnly(const std::vector<platform::Vector3>& points,
                                       platform::Color colour = TweenDefaults::drawColour);
    static void DrawSegmentsEditorOnly(const std::vector<platform::Transform*>& points,
                                       platform::Color colour = TweenDefaults::drawColour);
    static void DrawRoute(const std::vector<platform::Vector3>& points,
                          platform::Color colour = TweenDefaults::drawColour);
    static void DrawRoute(const std::vector<platform::Transform*>& points,
                          platform::Color colour = TweenDefaults::drawColour);
    static void DrawRouteGizmo(const std::vector<platform::Vector3>& points,
                               platform::Color colour = TweenDefaults::drawColour);
    static void DrawRouteGizmo(const std::vector<platform::Transform*>& points,
                               platform::Color colour = TweenDefaults::drawColour);
    static void DrawRouteEditorOnly(const std::vector<platform::Vector3>& points,
                                    platform::Color colour = TweenDefaults::drawColour);
    static void DrawRouteEditorOnly(const std::vector<platform::Transform*>& points,
                                    platform::Color colour = TweenDefaults::drawColour);
    static void DrawSegmentsWith(const std::vector<platform::Vector3>& points, platform::Color colour,
                                 std::string_view method);
    static void DrawRouteWith(const std::vector<platform::Vector3>& points, platform::Color colour,
                              std::string_view method);

    // World positions of the transforms, in order; a destroyed one is logged and left out.
    static std::vector<platform::Vector3> RoutePositions(const std::vector<platform::Transform*>& route);

    // ---- per-frame updates ----
    // Called once a frame by a caller, without any tween component: step a value towards a target at a speed,
    // or smooth a subject's colour, opacity, sound, rotation, scale, position or facing towards the targets
    // of a table. Every call smooths from rest; nothing is kept between calls.
    static float ScalarUpdate(float current, float target, float speed);
    static platform::Vector2 PairUpdate(platform::Vector2 current, platform::Vector2 target, float speed);
    static platform::Vector3 TripleUpdate(platform::Vector3 current, platform::Vector3 target, float speed);
    static platform::Rect BoxUpdate(platform::Rect current, platform::Rect target, float speed);

    static void TintUpdate(platform::GameObject* subject, TweenArgs args);
    static void TintUpdate(platform::GameObject* subject, platform::Color colour, float time);
    static void OpacityUpdate(platform::GameObject* subject, TweenArgs args);
    static void OpacityUpdate(platform::GameObject* subject, float alpha, float time);
    static void SoundUpdate(platform::GameObject* subject, TweenArgs args);
    static void SoundUpdate(platform::GameObject* subject, float volume, float pitch, float time);
    static void SpinUpdate(platform::GameObject* subject, TweenArgs args);
    static void SpinUpdate(platform::GameObject* subject, platform::Vector3 rotation, float time);
    static void SizeUpdate(platform::GameObject* subject, TweenArgs args);
    static void SizeUpdate(platform::GameObject* subject, platform::Vector3 scale, float time);
    static void TravelUpdate(platform::GameObject* subject, TweenArgs args);
    static void TravelUpdate(platform::GameObject* subject, platform::Vector3 position, float time);
    static void FaceUpdate(platform::GameObject* subject, TweenArgs args);
    static void FaceUpdate(platform::GameObject* subject, platform::Vector3 point, float time);

    // ---- engine messages ----
    void OnAttached() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnEnable() override;
    static void RegisterMethods(platform::MethodTable& table);

    // ---- operations of one tween ----
    void ReadArgs();
    void FindArgs();
    void SelectEaseFunction();
    void BeginPass();
    void DropDuplicates();
    void StepTween();
    void AdvanceFraction();
    void CompleteTween();
    void NextPass();
    void SendCallback(std::string_view key);
    void RestartWait();
    void RemoveAndDestroy();
    // What the pause and resume functions do to one component.
    void PauseTween();
    void ResumeTween();

    platform::Routine StartRoutine();
    platform::Routine WaitRoutine();
    platform::Routine RepeatRoutine();

    // ---- preparation (once per tween) ----
    void PrepareTargets();
    void PrepareScalar();
    void PreparePair();
    void PrepareTriple();
    void PrepareTintValue();
    void PrepareBox();
    void PrepareTint();
    void PrepareSound();
    void PrepareRoute();
    void PrepareTravelGoal();
    void PrepareTravelOffset();
    void PrepareSizeGoal();
    void PrepareSizeRelative();
    void PrepareSizeOffset();
    void PrepareSpinGoal();
    void PrepareSpinOffset();
    void PrepareSpinRelative();
    void PrepareJitterPlace();
    void PrepareJitterSize();
    void PrepareJitterTurn();
    void PrepareJoltPlace();
    void PrepareJoltTurn();
    void PrepareJoltSize();
    void PrepareFace();
    void PrepareChime();

    // ---- apply steps (every step) ----
    void ApplyScalar();
    void ApplyPair();
    void ApplyTriple();
    void ApplyTintValue();
    void ApplyBox();
    void ApplyTint();
    void ApplySound();
    void ApplyChime();
    void ApplyRoute();
    void ApplyTravelGoal();
    void ApplyTravelOffset();
    void ApplySize();
    void ApplyFace();
    void ApplySpinGoal();
    void ApplySpinOffset();
    void ApplyJitterPlace();
    void ApplyJitterSize();
    void ApplyJitterTurn();
    void ApplyJoltPlace();
    void ApplyJoltTurn();
    void ApplyJoltSize();

private:
    // Runs one part of the tween's life; a bad value ends the tween with a log line.
    template <class F>
    void Guarded(std::string_view what, F&& body);
    bool Steps() const;
    void StepOrComplete();
    void PutBackToStart();

    // Shared pieces of the preparation and the steps.
    platform::Transform& Subject() const;
    platform::Vector3 Position() const;
    void SetPosition(platform::Vector3 position);
    platform::Vector3 EulerAngles() const;
    void SetRotation(platform::Vector3 angles);
    platform::Vector3 TargetFrom(std::string_view key, platform::Vector3 start) const;
    platform::Vector3 Change() const;
    platform::Vector3 Multiplied(platform::Vector3 start) const;
    void ApplyRate(float distance);
    void FollowRouteEnd();
    platform::Vector3 Eased(platform::Vector3 a, platform::Vector3 b) const;
    platform::Color Eased(platform::Color a, platform::Color b) const;
    float Eased(float a, float b) const;
    void NotePosition(platform::Vector3& into) const;
    void NoteRotation(platform::Vector3& into) const;
    void HandOverPosition();
    void HandOverRotation();
    void MoveByDifference(bool rotation);
    platform::Vector3 Punch() const;
    platform::Vector3 Jitter() const;
    void WriteTint(int column);

    // What a step looks up in the table, looked up again only after a key was added to or removed from
    // some table.
    void RefreshTableKeys();
    bool TableHasOnStep();
    bool TableHasFacing();

    static void RestoreProcessStart();
    // The table of the launch whose component is being attached.
    inline static TweenArgs handedArgs_{nullptr};
    inline static TweenTableList activeTables_;
    inline static platform::Ref<platform::GameObject> fadeLayer_;
    inline static std::uint64_t idState_ = 0;
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::libs
