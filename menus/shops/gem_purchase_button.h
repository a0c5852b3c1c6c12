#pragma once

#include <string_view>

#include "platform/objects/behaviour.h"

namespace fern::ui {

// Exchanges Gems for Coins or Crystals at a fixed rate set in the scene.
class GemPurchaseButton : public platform::Behaviour {
public:
    // The scene object whose particle system plays at the button after an exchange.
    static constexpr std::string_view gemEffectObject = "GemExchangeEffect";

    // 0 Coins, 1 Crystals.
    int kind = 0;
    int gemCost = 0;
    int amount = 0;

    static void RegisterMethods(platform::MethodTable& table);

    void Buy();

private:
    void PlayEffect();
};

}  // namespace fern::ui
