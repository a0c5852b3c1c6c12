/*
 * Snaps the icon to an enlarged size when its own currency changes, then lets it settle back.
 */
#include "widgets/currency_icon_bounce.h"

#include "core/save_store.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

using platform::Tweens;
using platform::Vector3;

void CurrencyIconBounce::OnEnable() {
    core::SaveStore::CurrencyChanged.Add(this, &CurrencyIconBounce::OnCurrencyChanged);
}

void CurrencyIconBounce::OnDisable() {
    core::SaveStore::CurrencyChanged.Remove(this, &CurrencyIconBounce::OnCurrencyChanged);
}

void CurrencyIconBounce::OnCurrencyChanged(core::CurrencyKind changed) {
    if (static_cast<int>(changed) != kind) return;
    // An earlier settle tween would otherwise pull the scale down while the icon should be holding
    // its new size.
    Tweens::Kill(transform());
    transform()->SetLocalScale(Vector3::one() * bounceScale);
    // The icon holds 1.5 times its size for 0.5 seconds and is back to normal at 0.85.
    Tweens::To(transform(), settleSeconds, "localScale", Vector3::one(),
               {.ease = platform::EaseType::EaseOutBounce, .delay = settleDelay});
}

}  // namespace fern::ui
