/*
 * Collects the sprites below its object, fades them in together, and on the key or a call to Hide
 * fades them out and then switches the object off.
 */
#include "widgets/sprite_fade_blink.h"

#include "platform/input/input.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

void SpriteFadeBlink::Awake() {
    // Emptied first, so a second run would not list a sprite twice.
    renderers.clear();
    for (platform::SpriteRenderer* renderer :
         gameObject()->GetComponentsInChildren<platform::SpriteRenderer>(true))
        renderers.emplace_back(renderer);
}

void SpriteFadeBlink::Start() {
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        platform::Color color = renderer->color();
        // Starts from alpha 0, so the fade-in runs from clear to 0.8 whatever alpha the sprite
        // had.
        color.a = 0.0f;
        renderer->SetColor(color);
    }
    FadeTo(shownAlpha);
}

void SpriteFadeBlink::Update() {
    if (platform::Input::GetKeyDown(fadeOutKey)) Hide();
}

void SpriteFadeBlink::Hide() {
    FadeTo(0.0f);
    StartCoroutine(HideRoutine());
}

platform::Routine SpriteFadeBlink::HideRoutine() {
    // 1.1 s outlasts the 1 s fade, so the object goes only after its sprites are clear.
    co_await platform::WaitForSeconds{hideSeconds};
    gameObject()->SetActive(false);
}

void SpriteFadeBlink::FadeTo(float alpha) {
    for (const auto& renderer : renderers) {
        if (!renderer) continue;
        platform::Color color = renderer->color();
        // Each sprite keeps its own red, green and blue.
        color.a = alpha;
        platform::Tweens::To(renderer.get(), fadeSeconds, "color", color);
    }
}

void SpriteFadeBlink::RegisterMethods(platform::MethodTable& table) {
    table.Method("Hide", &SpriteFadeBlink::Hide);
    table.Coroutine("HideRoutine", &SpriteFadeBlink::HideRoutine);
}

}  // namespace fern::ui
