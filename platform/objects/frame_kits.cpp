/*
 * Runs the per-frame work of the kits from one constant table of phase, name and plain function
 * pointer. Run picks the rows of the phase it is given and passes each to Guarded, so rows sharing
 * a phase keep their table order, while the order between phases is set by the calls to Run.
 */
#include "platform/objects/frame_kits.h"

#include "platform/audio/audio_source.h"
#include "platform/base/guarded.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/services/services.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tweens.h"
#include "platform/web/web_request.h"

namespace fern::platform {

namespace {

struct KitStep {
    KitPhase phase;
    const char* name;
    void (*step)();
};

// In frame order.
constexpr KitStep kKitSteps[] = {
    {KitPhase::Physics, "Rigid-body moves", &Rigidbody::Simulate},
    {KitPhase::Physics, "Physics step", &Physics2D::Simulate},
    {KitPhase::Services, "Service answers", &Services::DeliverPending},
    {KitPhase::Services, "Web request answers", &WebRequests::DeliverDone},
    {KitPhase::PointerInput, "Pointer input", &Input::RunPointerPhase},
    {KitPhase::Tweens, "Tween step", &Tweens::Step},
    {KitPhase::Skeletons, "Skeleton step", &SkeletonAnimation::StepAll},
    {KitPhase::Audio, "Audio step", &AudioSource::StepAll},
};

}  // namespace

void FrameKits::Run(KitPhase phase) {
    // KitPhase::Services matches two rows, so pending service answers are delivered before
    // finished web requests.
    for (const KitStep& kit : kKitSteps)
        if (kit.phase == phase) Guarded(kit.name, kit.step);
}

}  // namespace fern::platform
