/*
 * Offers stateless helpers that load sprites and fonts by a path built from a prefix and a name,
 * fade a graphic, and convert between Unix seconds and local dates. The resource helpers check
 * that an asset exists before loading it, so a missing one never replaces what is on screen.
 */
#include "core/ui_utils.h"

#include <string>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/canvas/font.h"
#include "platform/canvas/text.h"
#include "platform/objects/ref.h"
#include "platform/objects/resources.h"
#include "platform/sprite/sprite.h"
#include "platform/tween/tweens.h"

namespace fern::core {

using platform::DateTime;
using platform::TimeZone;

void UiUtils::SetSpriteByName(platform::Image* image, std::string_view name) {
    if (!image) {
        platform::Log::Warning("UiUtils: no image to show sprite " + std::string(name) + " on");
        return;
    }
    const std::string path = std::string(spritePrefix) + std::string(name);
    // Looked up first so a missing sprite writes this one line and not the resource lookup's as well.
    if (!platform::Resources::Has<platform::Sprite>(path)) {
        platform::Log::Info("UiUtils: sprite " + std::string(name) +
                            " not found; the image keeps its picture");
        return;
    }
    image->SetSprite(platform::Resources::Load<platform::Sprite>(path));
}

platform::Routine UiUtils::FadeRoutine(platform::Graphic* target, float alpha) {
    if (!target) {
        platform::Log::Warning("UiUtils: no graphic to fade");
        co_return;
    }
    // The graphic may be destroyed during the wait below, so the reference is tested afterwards
    // instead of using the raw pointer again.
    const platform::Ref<platform::Graphic> graphic(target);
    // Only exactly 0 counts as hiding: an alpha of 0.01 takes 0.5 s and leaves the object active.
    const float duration = alpha == 0.0f ? 0.15f : 0.5f;
    // Activated before the tween, since a fade-in on an inactive object would not be visible.
    target->gameObject()->SetActive(true);
    platform::Color color = target->color();
    color.a = alpha;
    platform::Tweens::To(target, duration, "color", color);
    // Waits as long as the tween runs, so the object is not switched off in the middle of the
    // fade.
    co_await platform::WaitForSeconds(duration);
    if (alpha == 0.0f && graphic) graphic->gameObject()->SetActive(false);
}

void UiUtils::ApplyLanguageFont(platform::GameObject* root) {
    if (!root) {
        platform::Log::Warning("UiUtils: no panel to set the language font on");
        return;
    }
    const std::string path =
        std::string(fontPrefix) + std::string(platform::EnumName(platform::Application::systemLanguage()));
    // The path is the same for every text, so without a matching font the whole panel keeps its
    // fonts.
    for (platform::Text* text : root->GetComponentsInChildren<platform::Text>(true)) {
        // A language without a font of its own keeps the texts as they are, silently.
        if (!platform::Resources::Has<platform::Font>(path)) continue;
        text->SetFont(platform::Resources::Load<platform::Font>(path));
    }
}

DateTime UiUtils::UnixToDateTime(int64_t seconds) {
    return UnixToDateTime(seconds, TimeZone::Current());
}

DateTime UiUtils::UnixToDateTime(int64_t seconds, const TimeZone& zone) {
    return DateTime::FromUnixSeconds(seconds, zone);
}

int64_t UiUtils::DateTimeToUnix(DateTime date) {
    return DateTimeToUnix(date, TimeZone::Current());
}

// Converting back needs the zone used to read the seconds: 0 shown at UTC+2 is 02:00, which taken
// as UTC would give 7200.
int64_t UiUtils::DateTimeToUnix(DateTime date, const TimeZone& zone) {
    return date.ToUnixSeconds(zone);
}

}  // namespace fern::core
