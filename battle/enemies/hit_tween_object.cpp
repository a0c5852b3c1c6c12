/*
 * Carries one hit record across the field and gives it to the heroes its trigger touches. Launch
 * has to run first: it stores the record, empties the list of heroes struck and starts the tween
 * from the origin to x = -30. The trigger callback then does the hitting while the object moves,
 * and the end of the tween destroys the game object.
 */
#include "battle/enemies/hit_tween_object.h"

#include <algorithm>

#include "battle/effects/camera_shaker.h"
#include "battle/heroes/hero_unit.h"
#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/tags.h"
#include "platform/objects/engine.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using platform::Vector3;

void HitTweenObject::Launch(const core::HitInfo& launched) {
    CameraShaker::ShakeSmall();
    core::AudioHub::PlaySfx(BattleNames::sweepClip, core::SfxVolume{1.0f}, core::SfxPitch{1.0f}, false, 0.0f);
    hit = launched;
    struck_.clear();
    transform()->SetPosition(Vector3::zero());
    platform::Tweens::To(transform(), sweepSeconds, "position", Vector3{sweepEndX, 0.0f, 0.0f},
                         {.onComplete = [this] { SelfDestroy(); }});
}

void HitTweenObject::OnTriggerEnter2D(platform::Collider2D* other) {
    if (!other) return;
    platform::GameObject* object = other->gameObject();
    if (!object->CompareTag(core::Tags::hero) || AlreadyHit(object)) return;
    HeroUnit* hero = object->GetComponent<HeroUnit>();
    if (!hero) return;
    // Listed before the hit is delivered, so a trigger raised while the hero reacts already finds
    // it here.
    struck_.emplace_back(object);
    hero->ReceiveHit(hit);
}

bool HitTweenObject::AlreadyHit(const platform::GameObject* hero) const {
    return std::any_of(struck_.begin(), struck_.end(),
                       [hero](const platform::Ref<platform::GameObject>& struck) { return struck == hero; });
}

void HitTweenObject::SelfDestroy() {
    platform::Destroy(gameObject());
}

}  // namespace fern::battle
