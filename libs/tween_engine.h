#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "libs/tween_args.h"
#include "libs/tween_control.h"
#include "libs/tween_curves.h"
#include "libs/tween_defaults.h"
#include "libs/tween_kinds.h"
#include "libs/tween_launches.h"
#include "libs/tween_path_spline.h"
#include "libs/tween_routes.h"
#include "libs/tween_table_list.h"
#include "libs/tween_updates.h"
#include "platform/audio/audio_source.h"
#include "platform/base/math.h"
#include "platform/base/rect.h"
#include "platform/base/statics.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::libs {

class TweenEngine;

// A tween family's write for the component's current fraction.
using TweenApplyStep = void (TweenEngine::*)();

// The tween engine: one component runs one tween, driven by its argument table. Launches (TweenLaunches)
// normalise a table, keep it in the process-wide list of active tables and add a component to the subject;
// the component finds its table, waits out the delay, prepares the family's start and end values once, and
// then applies the eased fraction every frame (every fixed step when the subject has a rigid body), sends
// its callbacks by method name, and loops or removes itself at the end of a pass.
//
// A value of the wrong kind under a key, an unknown family or variant, a table the component cannot find or
// a callback that is not a method name is logged, and that tween removes itself; nothing is thrown into a
// caller or the engine.
class TweenEngine : public platform::Behaviour,
                    public TweenCurves,
                    public TweenRoutes,
                    public TweenUpdates,
                    public TweenLaunches,
                    public TweenControl {
public:
    // The component's fields, read by the control functions and by the family steps.
    std::string tweenId;
    std::string family;
    std::string variant;
    TweenEaseKind curve = TweenDefaults::curve;
    float duration = TweenDefaults::duration;
    float wait = TweenDefaults::wait;
    TweenLoopKind repeat = TweenLoopKind::Once;
    bool running = false;
    bool paused = false;
    std::string label;
    float elapsed = 0.0f;
    float fraction = 0.0f;
    float waitStartedAt = 0.0f;
    bool useLocal = TweenDefaults::useLocal;
    bool restarting = false;
    bool reversed = false;
    bool resumeAfterWait = false;
    bool rigidBodyDriven = false;
    TweenArgs args{nullptr};
    platform::Space coords = TweenDefaults::coords;
    TweenEaseFunction easeFunction = nullptr;
    TweenApplyStep applyStep = nullptr;
    platform::Ref<platform::AudioSource> soundSource;
    // Target buffers: slot 0 start, 1 end, 2 current, 3 applied so far, 4 rotation at preparation.
    std::vector<platform::Vector3> triples;
    std::vector<platform::Vector2> pairs;
    std::vector<std::array<platform::Color, 3>> tintGrid;
    std::vector<float> scalars;
    std::vector<platform::Rect> boxes;
    std::optional<TweenPathSpline> routeSpline;
    platform::Vector3 preStep;
    platform::Vector3 postStep;
    TweenColorProperty shaderColour = TweenDefaults::shaderColour;
    float realTimeMark = 0.0f;
    bool unscaled = TweenDefaults::unscaled;
    platform::Ref<platform::Transform> cachedTransform;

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
    // place as well. Keys that differ only in case collide: TweenArgError.
    static TweenArgs NormaliseArgs(TweenArgs args);
    // Completes the table, makes it the newest active table and adds the component that runs it.
    static void StartTween(platform::GameObject* subject, TweenArgs args);
    static std::string GenerateTweenId();
    // Index of a family in the family dictionary, or -1.
    static int FamilyIndex(std::string_view familyName);

    // ---- engine messages ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnEnable() override;
    static void RegisterMethods(platform::MethodTable& table);

    // ---- operations of one tween ----
    void ReadArgs();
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
    void HandOverPosition();
    void HandOverRotation();
    void MoveByDifference(bool rotation);
    platform::Vector3 Punch() const;
    platform::Vector3 Jitter() const;
    void WriteTint(int column);

    static void RestoreProcessStart();
    inline static TweenTableList activeTables_;
    inline static platform::Ref<platform::GameObject> fadeLayer_;
    inline static std::uint64_t idState_ = 0;
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::libs
