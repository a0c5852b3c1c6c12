#pragma once

#include <vector>

#include "core/shop_kind.h"
#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The currency shop that opens when a purchase lacks Coins, Crystals or Gems, on that currency's tab; it
// leads on to the in-app store.
class ShopPanel : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::Graphic> backdrop;
    // By currency: 0 Coins, 1 Crystals, 2 Gems.
    std::vector<platform::Ref<platform::GameObject>> tabs;
    std::vector<platform::Ref<platform::GameObject>> tabMarkers;

    static void RegisterMethods(platform::MethodTable& table);

    void OnEnable() override;
    void OnDisable() override;

    core::ShopKind currentKind() const { return currentKind_; }
    void OnOpenShop(core::ShopKind kind, bool open);

    // Buttons.
    void GoToStore();
    void Close();

private:
    void Fade(float alpha);

    core::ShopKind currentKind_ = core::ShopKind::Coins;
};

}  // namespace fern::ui
