#pragma once

#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::battle {
class HeroUnit;
}

namespace fern::ui {

// The recruit pop-up: its confirmation unlocks the requested hero, pays its price and announces the hero
// again so the screen redraws it unlocked.
class HeroRecruitPanel : public platform::Behaviour {
public:
    static constexpr float popSeconds = 0.3f;
    static constexpr float backdropAlpha = 0.5f;

    platform::Ref<platform::Graphic> backdrop;
    // The hero of the pending request; none once it is answered.
    platform::Ref<battle::HeroUnit> currentHero;

    void OnEnable() override;
    void OnDisable() override;

    void OnUnlockRequested(battle::HeroUnit* hero);
    void Confirm();
    void Close();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void Hide();
    void Fade(float alpha);
};

}  // namespace fern::ui
