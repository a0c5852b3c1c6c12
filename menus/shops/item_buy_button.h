#pragma once

#include <string_view>

#include "core/item_kind.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// Buys one consumable of its kind for Coins. Short of Coins the Coin shop opens, and a kind already at the
// bag capacity is refused with the bag-full notice; either way nothing is spent.
class ItemBuyButton : public platform::Behaviour {
public:
    static constexpr std::string_view itemBuySound = "ItemBuy";
    static constexpr float buyPitch = 2.0f;

    core::ItemKind itemKind = core::ItemKind::HealSmall;
    int price = 0;
    platform::Ref<platform::Text> priceLabel;

    void Start() override;
    void Buy();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
