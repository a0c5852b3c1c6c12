#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/time/routine.h"

namespace fern::ui {

// The battle's title banner: the stage's name fades in and out at the start; a defeat brings the banner
// back with the defeat text.
class BannerTitle : public platform::Behaviour {
public:
    static constexpr float fadeInSeconds = 0.5f;
    static constexpr float holdSeconds = 2.0f;
    static constexpr float fadeOutSeconds = 1.0f;
    static constexpr float defeatTextSeconds = 1.0f;
    static constexpr float defeatBackgroundSeconds = 0.5f;
    static constexpr std::string_view defeatText = "Defeated";
    static constexpr std::string_view chineseDefeatText = "战斗失败";

    platform::Ref<platform::Text> label;
    platform::Ref<platform::Graphic> background;
    platform::Color startColor;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPartyDefeated();
    void Hide();
    platform::Routine Routine();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
