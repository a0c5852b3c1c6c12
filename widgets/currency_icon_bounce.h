#pragma once

#include "core/currency_kind.h"
#include "platform/objects/behaviour.h"

namespace fern::ui {

// A currency icon that bounces when its currency changes. Tokens announce no change, so no icon of theirs
// ever bounces.
class CurrencyIconBounce : public platform::Behaviour {
public:
    static constexpr float bounceScale = 1.5f;
    static constexpr float settleDelay = 0.5f;
    static constexpr float settleSeconds = 0.35f;

    // The save store's numbering: 0 Coins, 1 Crystals, 2 Gems.
    int kind = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnCurrencyChanged(core::CurrencyKind changed);
};

}  // namespace fern::ui
