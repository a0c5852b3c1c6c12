/*
 * Places a marker on the battle companion's slot and plays a short pop there. Refresh does all the
 * work: it runs once from Start and then on each CompanionChosen event while the component is
 * enabled. It reads the choice anew from CharacterProgress, so no state is kept here.
 */
#include "menus/companions/character_preview_tween.h"

#include <string>

#include "core/character_progress.h"
#include "core/companion_slot.h"
#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

using core::CharacterProgress;
using platform::Vector3;

namespace {

platform::GameObject* BattleSlotObject() {
    const int slot = CharacterProgress::GetBattleSlot();
    if (slot == 0) return nullptr;
    // The slot's scene object must bear the enum name of its CompanionSlot; if none is found,
    // Refresh hides the marker.
    return platform::GameObject::Find(platform::EnumName(static_cast<core::CompanionSlot>(slot)));
}

}  // namespace

void CharacterPreviewTween::Start() {
    Refresh();
}

void CharacterPreviewTween::OnEnable() {
    CharacterProgress::CompanionChosen.Add(this, &CharacterPreviewTween::Refresh);
}

void CharacterPreviewTween::OnDisable() {
    CharacterProgress::CompanionChosen.Remove(this, &CharacterPreviewTween::Refresh);
}

void CharacterPreviewTween::Refresh() {
    platform::GameObject* slot = CharacterProgress::GetBattleKind() != 0 ? BattleSlotObject() : nullptr;
    if (!slot) {
        // Scaling to zero hides the marker but leaves its object active, so it keeps listening for
        // the next choice.
        transform()->SetLocalScale(Vector3::zero());
        return;
    }
    transform()->SetLocalScale(Vector3::one());
    // Ends a pop still running from an earlier choice, which would otherwise drive the same scale
    // as the new one. The new pop goes from 1.2 to 1 in 0.35 seconds.
    platform::Tweens::Kill(transform());
    transform()->SetPosition(slot->transform()->position());
    transform()->SetLocalScale(Vector3::one() * popScale);
    platform::Tweens::To(transform(), popSeconds, "localScale", Vector3::one(),
                         {.ease = platform::EaseType::EaseOutBounce});
}

}  // namespace fern::ui
