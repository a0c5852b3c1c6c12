#pragma once

#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::core {
class HeroBody;
class UnitInfo;
}  // namespace fern::core

namespace fern::ui {

// The reset pop-up: every spent point of the current hero back for a Coin price of its level × 30, fixed
// when the pop-up opens.
class RespecButton : public platform::Behaviour {
public:
    static constexpr int pricePerLevel = 30;
    static constexpr float openSeconds = 0.35f;
    static constexpr float backdropAlpha = 0.75f;

    platform::Ref<platform::Graphic> backdrop;
    platform::Ref<core::HeroBody> currentHero;
    platform::Ref<platform::Text> priceText;
    int price = 0;

    void OnEnable() override;
    void OnDisable() override;

    void OnRespecPanelToggled(bool shown);
    void OnHeroChanged(core::HeroBody* hero, core::UnitInfo* info);
    void Confirm();
    void Close();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void Fade(float alpha);
};

}  // namespace fern::ui
