#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::core {
class HeroBody;
class UnitInfo;
}  // namespace fern::core
namespace fern::battle {
class HeroUnit;
}

namespace fern::ui {

// The unlock button over a locked hero: with the Coins for its price it opens the recruit pop-up, without
// them the Coin tab of the shop.
class HeroUnlockButton : public platform::Behaviour {
public:
    platform::Ref<battle::HeroUnit> currentHero;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnHeroChanged(core::HeroBody* hero, core::UnitInfo* info);
    void OnClick();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
