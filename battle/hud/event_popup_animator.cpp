/*
 * Slides a panel in at the start and out again at the victory pose, and in between cross-fades two
 * graphics as the player and enemy phases alternate. Both phase handlers go through FadePanel,
 * which replaces whatever fade a graphic was still running.
 */
#include "battle/hud/event_popup_animator.h"

#include "core/game_events.h"
#include "core/game_utils.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::GameEvents;
using platform::EaseType;
using platform::Tweens;
using platform::Vector3;

void EventPopupAnimator::Awake() {
    if (!panel) panel = transform();
    // Read before Start moves the panel. This is a world position, so the way out tweens
    // "position", while the way in aims at the local zero point.
    homePosition = panel->position();
}

void EventPopupAnimator::Start() {
    if (panel)
        Tweens::To(panel.get(), slideSeconds, "localPosition", Vector3::zero(),
                   {.ease = EaseType::EaseOutSine});
}

void EventPopupAnimator::OnEnable() {
    GameEvents::PlayerPhaseStarted.Add(this, &EventPopupAnimator::ShowFirst);
    GameEvents::EnemyPhaseStarted.Add(this, &EventPopupAnimator::ShowSecond);
    GameEvents::StageClearStep.Add(this, &EventPopupAnimator::OnStageClearStep);
}

void EventPopupAnimator::OnDisable() {
    GameEvents::PlayerPhaseStarted.Remove(this, &EventPopupAnimator::ShowFirst);
    GameEvents::EnemyPhaseStarted.Remove(this, &EventPopupAnimator::ShowSecond);
    GameEvents::StageClearStep.Remove(this, &EventPopupAnimator::OnStageClearStep);
}

void EventPopupAnimator::ShowFirst() {
    FadePanel(firstGraphic.get(), true);
    FadePanel(secondGraphic.get(), false);
}

void EventPopupAnimator::ShowSecond() {
    // While the first graphic's colour is still fading, the enemy phase changes nothing, and the
    // switch is not made up for later.
    if (firstGraphic && Tweens::IsTweening(firstGraphic.get())) return;
    FadePanel(firstGraphic.get(), false);
    FadePanel(secondGraphic.get(), true);
}

void EventPopupAnimator::OnStageClearStep(core::ClearStep step) {
    if (step != core::ClearStep::VictoryPose || !panel) return;
    Tweens::To(panel.get(), slideSeconds, "position", homePosition, {.ease = EaseType::EaseInSine});
}

void EventPopupAnimator::FadePanel(platform::Graphic* graphic, bool show) {
    if (!graphic) return;
    platform::Transform* shape = graphic->transform();
    Tweens::Kill(graphic);
    // Colour runs on the graphic and scale on its transform, so each has its own tween to stop.
    Tweens::Kill(shape);
    if (show) {
        Tweens::To(graphic, showColourSeconds, "color", core::GameUtils::WithAlpha(graphic->color(), 1.0f));
        // The scale jumps to popScale first, so that showing shrinks the graphic into place;
        // hiding runs the other way, growing it back to popScale as it fades.
        shape->SetLocalScale(Vector3::one() * popScale);
        Tweens::To(shape, showScaleSeconds, "localScale", Vector3::one(), {.ease = EaseType::EaseOutBack});
    } else {
        Tweens::To(graphic, hideSeconds, "color", core::GameUtils::WithAlpha(graphic->color(), 0.0f));
        Tweens::To(shape, hideSeconds, "localScale", Vector3::one() * popScale,
                   {.ease = EaseType::EaseInBack});
    }
}

}  // namespace fern::battle
