/*
 * Plays the title intro as a chain of timed steps, starting from a time scale of zero. Awake
 * freezes time and hides the title, Start launches the walk tween, the skeleton's animations and
 * the title routine, and Update lets time run again step by step. An animation event marks the
 * landing, which holds the hero until ResumeRoutine lets go. The hold stops both the tween on this
 * object and the skeleton's own clock, and the two have to be released together.
 */
#include "menus/home/hero_entrance.h"

#include "battle/effects/camera_shaker.h"
#include "core/audio_hub.h"
#include "core/game_flags.h"
#include "platform/audio/audio_source.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "widgets/screen_scaler.h"

namespace fern::ui {

using platform::Tweens;
using platform::Vector3;

namespace {

bool HeroEntranceChinese() {
    return platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified;
}

}  // namespace

void HeroEntrance::Awake() {
    skeleton = GetComponentInChildren<platform::SkeletonAnimation>(true);
    // Zero scale hides the title without deactivating it; TitlePopRoutine gives it a size later.
    if (titlePanel) titlePanel->transform()->SetLocalScale(Vector3::zero());
    platform::Time::SetTimeScale(0.0f);
    // The language alone decides this one: the English build switch does not hold it back.
    if (chineseOnly) chineseOnly->SetActive(HeroEntranceChinese());
}

void HeroEntrance::Update() {
    // The step counts frames, not seconds: from 0 it takes about 20 updates to reach 1. This keeps
    // running afterwards, so a lower scale set elsewhere climbs back while this component is
    // enabled.
    const float scale = platform::Time::timeScale() + rampStep;
    platform::Time::SetTimeScale(scale >= 1.0f ? 1.0f : scale);
}

void HeroEntrance::Start() {
    if (HeroEntranceChinese() && !core::GameFlags::forceEnglish && titlePanel && chineseTitleSprite)
        if (auto* picture = titlePanel->GetComponentInChildren<platform::SpriteRenderer>(true))
            picture->SetSprite(chineseTitleSprite);
    if (skeleton) {
        platform::AnimationState& state = skeleton->state();
        // Subscribed before the walk is started, so an event early in that animation is heard too.
        state.Event.Add(this, &HeroEntrance::OnSkeletonEvent);
        listening_ = true;
        for (const auto& [slot, attachment] : outfit)
            skeleton->skeleton().SetAttachment(slot, attachment);
        state.SetAnimation(0, walkAnimation, false);
        // Queued on the same track behind the walk, which plays once, so the idle loop takes over
        // when it ends.
        state.AddAnimation(0, idleAnimation, true, 0.0f);
    } else {
        platform::Log::Warning("HeroEntrance on '" + name() + "': no hero skeleton among its children");
    }
    // Without a target the hero stays in place and the landing sound, tied to the tween's
    // completion, is not played.
    if (target)
        Tweens::To(gameObject(), walkSeconds, "position", target->position(),
                   {.ease = platform::EaseType::EaseOutSine, .onComplete = [this] { PlayLandingSound(); }});
    StartCoroutine(TitlePopRoutine());
}

void HeroEntrance::OnDisable() {
    // The flag limits the removal to a handler that Start really added; a missing skeleton leaves
    // it false.
    if (listening_ && skeleton) skeleton->state().Event.Remove(this, &HeroEntrance::OnSkeletonEvent);
    listening_ = false;
}

platform::Routine HeroEntrance::TitlePopRoutine() {
    co_await platform::WaitForSeconds{titleDelay};
    // Tested after the wait, since the panel may have gone in the meantime.
    if (!titlePanel) co_return;
    // The title jumps from 0 to 2, then shrinks to 1, or to 0.85 on a 4:3 screen.
    titlePanel->transform()->SetLocalScale(Vector3::one() * titleStartScale);
    const bool tablet = ScreenScaler::IsFourByThree(platform::Screen::width(), platform::Screen::height());
    // The title's completion is the one that does nothing; the walk-in's plays the landing sound.
    Tweens::To(titlePanel->transform(), titlePopSeconds, "localScale",
               Vector3::one() * (tablet ? tabletTitleScale : titleScale),
               {.ease = platform::EaseType::EaseInBack, .onComplete = [] {}});
}

void HeroEntrance::OnSkeletonEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    if (event.name != landingEvent) return;
    if (particles) particles->Play();
    battle::CameraShaker::ShakeSmall();
    core::AudioHub::PlaySfx(thudSound, core::SfxVolume(thudVolume), core::SfxPitch(thudPitch), false, 0.0f);
    if (auto* source = GetComponent<platform::AudioSource>()) source->Play();
    // Pauses the walk, which is keyed to this object; the title's tween is keyed to the panel's
    // transform. If the landing comes mid-walk, the hold also delays the landing sound.
    Tweens::Pause(gameObject());
    StartCoroutine(ResumeRoutine());
    if (skeleton) skeleton->timeScale = 0.0f;
}

platform::Routine HeroEntrance::ResumeRoutine() {
    co_await platform::WaitForSeconds{holdSeconds};
    // Undoes both halves of the hold, so that feet and movement start again in the same frame.
    if (skeleton) skeleton->timeScale = 1.0f;
    Tweens::Play(gameObject());
}

void HeroEntrance::PlayLandingSound() {
    core::AudioHub::PlaySfx(landingSound, core::SfxVolume(landingVolume), core::SfxPitch(1.0f), false, 0.0f);
}

void HeroEntrance::RegisterMethods(platform::MethodTable& table) {
    table.Method("PlayLandingSound", &HeroEntrance::PlayLandingSound);
    table.Coroutine("TitlePopRoutine", &HeroEntrance::TitlePopRoutine);
    table.Coroutine("ResumeRoutine", &HeroEntrance::ResumeRoutine);
}

}  // namespace fern::ui
