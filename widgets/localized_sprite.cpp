/*
 * Swaps the sprite of a renderer on its object or below it, once at Start.
 */
#include "widgets/localized_sprite.h"

#include "core/game_flags.h"
#include "platform/base/application.h"
#include "platform/objects/game_object.h"
#include "platform/sprite/sprite_renderer.h"

namespace fern::ui {

void LocalizedSprite::Start() {
    // Any other language, or forced English, leaves the scene's own sprite in place.
    if (platform::Application::systemLanguage() != platform::SystemLanguage::ChineseSimplified ||
        core::GameFlags::forceEnglish)
        return;
    if (auto* renderer = GetComponentInChildren<platform::SpriteRenderer>())
        renderer->SetSprite(chineseSprite);
}

}  // namespace fern::ui
