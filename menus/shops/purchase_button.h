#pragma once

#include <string_view>

#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"

namespace fern::ui {

// One offer of the token shop: Coins, Crystals or an equipment item for Tokens.
class PurchaseButton : public platform::Behaviour {
public:
    static constexpr std::string_view amountPrefix = "x";
    // The scene object whose particle system plays at the button after a purchase.
    static constexpr std::string_view effectObjectName = "TokenShopEffect";

    // 0 Coins, 1 Crystals, 2 the item.
    int type = 0;
    // In Tokens.
    int price = 0;
    int amount = 0;
    // Its name is the item's, for type 2.
    platform::Ref<platform::GameObject> itemObject;
    platform::Ref<platform::Text> amountText;
    platform::Ref<platform::Text> priceText;

    static void RegisterMethods(platform::MethodTable& table);

    void Start() override;

    void Buy();

private:
    bool Grant();
    void PlayEffect();

    platform::Ref<platform::ParticleSystem> purchaseEffect_;
};

}  // namespace fern::ui
