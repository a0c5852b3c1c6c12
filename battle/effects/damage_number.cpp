/*
 * Turns one hit record into animated text. Show picks the wording, colour and final scale from the
 * amount and kind, then PlayPopUp animates what was set, and the object is destroyed after its
 * lifetime. Awake has to run before Show, because it finds the text mesh and resets the scale.
 */
#include "battle/effects/damage_number.h"

#include <string>

#include "battle/effects/camera_shaker.h"
#include "battle/units/battle_names.h"
#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/text/number_format.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::HitInfo;
using platform::Color;
using platform::EaseType;
using platform::Vector3;

namespace {

constexpr Color kHealColour{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kCriticalColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kNumberPopSeconds = 0.2f;
constexpr float kHoldSeconds = 0.3f;
constexpr float kRiseSeconds = 0.35f;
constexpr float kRise = 1.5f;
// Counted from the start of the sequence: pop 0.2 plus hold 0.3, so the fade begins with the rise
// and outlasts it, ending at 1.0 s against 0.85 s.
constexpr float kFadeAt = 0.5f;
constexpr float kFadeSeconds = 0.5f;

std::string Signed(std::string_view prefix, int amount) {
    return std::string(prefix) + platform::NumberFormat::ToString(amount);
}

}  // namespace

void DamageNumber::Awake() {
    text = GetComponentInChildren<platform::Tk2dTextMesh>(true);
    targetScale = Vector3::one();
}

void DamageNumber::Show(const HitInfo& hit) {
    if (!text) {
        platform::Log::Warning("DamageNumber: no text mesh to show the number on");
        return;
    }
    // Tested before the kind, so a heal of 0 also reads as a miss, and a miss skips the critical
    // scale and shake.
    if (hit.amount <= 0) {
        ShowMiss();
    } else if (hit.kind == HitInfo::healKind) {
        ShowHeal(hit);
    } else {
        ShowDamage(hit);
    }
    PlayPopUp();
    platform::Destroy(gameObject(), lifetime);
}

void DamageNumber::ShowMiss() {
    text->SetText(std::string(BattleNames::missText));
    text->SetColor(Color::white());
}

void DamageNumber::ShowHeal(const HitInfo& hit) {
    text->SetColor(kHealColour);
    text->SetText(Signed(BattleNames::plusPrefix, hit.amount));
    if (hit.critical) targetScale = Vector3::one() * criticalScale;
}

void DamageNumber::ShowDamage(const HitInfo& hit) {
    text->SetText(Signed(BattleNames::minusPrefix, hit.amount));
    // An ordinary hit keeps the mesh's own colour and a scale of one.
    if (!hit.critical) return;
    text->SetColor(kCriticalColour);
    targetScale = Vector3::one() * criticalScale;
    CameraShaker::ShakeSmall();
}

void DamageNumber::PlayPopUp() {
    platform::Transform* self = transform();
    // Read before the alpha is zeroed below, since the fade-in has to return to it.
    const float ownAlpha = text->color().a;
    self->SetLocalScale(Vector3::one() * popScale);
    Color faded = text->color();
    faded.a = 0.0f;
    text->SetColor(faded);
    platform::TweenSequence sequence;
    sequence.Append(self, kNumberPopSeconds, "localScale", targetScale);
    sequence.Insert(0.0f, text.get(), kNumberPopSeconds, "alpha", ownAlpha);
    sequence.AppendInterval(kHoldSeconds);
    // The goal is worked out now, which holds because the earlier steps change only scale and
    // alpha.
    sequence.Append(self, kRiseSeconds, "position", self->position() + Vector3{0.0f, kRise, 0.0f},
                    {.ease = EaseType::EaseOutSine});
    sequence.Insert(kFadeAt, text.get(), kFadeSeconds, "alpha", 0.0f);
    platform::Tweens::Start(std::move(sequence));
}

}  // namespace fern::battle
