/*
 * Animates a fill image toward each new value and drives an effect that marks the bar as full. The
 * effect is created once, kept inactive, and its active flag doubles as the memory of whether the
 * full state was already announced.
 */
#include "battle/hud/charge_bar.h"

#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using platform::Tweens;
using platform::Vector3;

namespace {

constexpr float kFullVolume = 0.75f;
constexpr float kFullPitch = 1.5f;

}  // namespace

void ChargeBar::Awake() {
    platform::GameObject* prefab = platform::Resources::LoadPrefab(BattleNames::chargeFullPrefab);
    if (!prefab) return;
    platform::GameObject* effect =
        platform::Instantiate(prefab, transform()->position(), platform::Quaternion::identity(), transform());
    effect->transform()->SetLocalScale(Vector3::one());
    effect->SetActive(false);
    fullEffect = effect;
}

void ChargeBar::SetValue(float value) {
    if (!fill) return;
    Tweens::To(fill.get(), fillSeconds, "fillAmount", value);
    // Without the prefab the bar still fills, only without the effect and its sound.
    if (!fullEffect) return;
    // Going from 0.5 to 1 pops the effect; a following 1.2 does not pop it again, and 0.6 leaves
    // it showing. Only 0 or less hides it and so allows the next pop.
    if (value >= 1.0f && !fullEffect->activeSelf()) {
        PopFullEffect();
    } else if (value <= 0.0f) {
        fullEffect->SetActive(false);
    }
}

void ChargeBar::PopFullEffect() {
    fullEffect->SetActive(true);
    Tweens::Kill(fullEffect.get());
    fullEffect->transform()->SetLocalScale(Vector3::one() * popScale);
    Tweens::To(fullEffect.get(), popSeconds, "localScale", Vector3::one(),
               {.ease = platform::EaseType::EaseInSine});
    core::AudioHub::PlaySfx(BattleNames::chargeFullClip, core::SfxVolume{kFullVolume},
                            core::SfxPitch{kFullPitch}, false, 0.0f);
}

}  // namespace fern::battle
