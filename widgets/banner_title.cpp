/*
 * Start finds the label and background, makes them transparent and fades them in, then Routine
 * waits, fades them out and hides the banner. The color read from the label in Start is the goal
 * or the base of every later fade. Between OnEnable and OnDisable the banner listens for the
 * party's defeat, which can bring it back after it was hidden.
 */
#include "widgets/banner_title.h"

#include <string>

#include "core/game_events.h"
#include "core/game_state.h"
#include "core/ui_utils.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

using platform::Color;
using platform::Tweens;

namespace {

// Keeps red, green and blue, so a fade toward this color changes the opacity alone.
Color BannerTitleClear(Color color) {
    color.a = 0.0f;
    return color;
}

}  // namespace

void BannerTitle::Start() {
    core::UiUtils::ApplyLanguageFont(gameObject());
    if (!label) label = GetComponent<platform::Text>();
    if (!background) background = GetComponentInChildren<platform::Graphic>(true);
    // A text is itself a graphic, so the search may return the label. It is dropped then, or two
    // tweens would drive the same color.
    if (background.get() == static_cast<platform::Graphic*>(label.get())) background = {};
    if (!label) {
        platform::Log::Warning("BannerTitle on '" + name() + "': no text to show the stage's name");
        return;
    }
    // Read before the label is made clear below; afterwards the opacity would be lost and the
    // fades would end invisible.
    startColor = label->color();
    label->SetText(core::GameState::currentStage->displayName);
    label->SetColor(BannerTitleClear(startColor));
    Tweens::To(label.get(), fadeInSeconds, "color", startColor);
    if (background) {
        background->SetColor(Color{0.0f, 0.0f, 0.0f, 0.0f});
        Tweens::To(background.get(), fadeInSeconds, "color", startColor);
    }
    StartCoroutine(Routine());
}

void BannerTitle::OnEnable() {
    core::GameEvents::PartyDefeated.Add(this, &BannerTitle::OnPartyDefeated);
}

void BannerTitle::OnDisable() {
    core::GameEvents::PartyDefeated.Remove(this, &BannerTitle::OnPartyDefeated);
}

platform::Routine BannerTitle::Routine() {
    // The wait starts together with the fade-in, so the name stands at full strength for 2 - 0.5 =
    // 1.5 seconds.
    co_await platform::WaitForSeconds{holdSeconds};
    if (label) Tweens::To(label.get(), fadeOutSeconds, "color", BannerTitleClear(startColor));
    // The background's fade carries the call to Hide, so the banner is gone 2 + 1 = 3 seconds
    // after Start.
    if (background)
        Tweens::To(background.get(), fadeOutSeconds, "color", BannerTitleClear(startColor),
                   {.onComplete = [this] { Hide(); }});
    else
        Hide();
}

void BannerTitle::Hide() {
    // Scaled to zero and not deactivated, because OnDisable would remove the defeat listener and
    // the banner could not come back.
    transform()->SetLocalScale(platform::Vector3::zero());
}

void BannerTitle::OnPartyDefeated() {
    const bool chinese =
        platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified;
    if (label) {
        label->SetText(std::string(chinese ? chineseDefeatText : defeatText));
        Tweens::To(label.get(), defeatTextSeconds, "color", startColor);
    }
    // Undoes Hide, without which the defeat text would be drawn at zero size.
    transform()->SetLocalScale(platform::Vector3::one());
    if (background) Tweens::To(background.get(), defeatBackgroundSeconds, "color", startColor);
    platform::Log::Info("Banner: the party was defeated");
}

void BannerTitle::RegisterMethods(platform::MethodTable& table) {
    table.Method("Hide", &BannerTitle::Hide);
    table.Coroutine("Routine", &BannerTitle::Routine);
}

}  // namespace fern::ui
