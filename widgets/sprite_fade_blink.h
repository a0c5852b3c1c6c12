#pragma once

#include <string_view>
#include <vector>

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/time/routine.h"

namespace fern::ui {

// Fades its sprites in when it starts, and out (then its object away) when its key goes down.
class SpriteFadeBlink : public platform::Behaviour {
public:
    static constexpr std::string_view fadeOutKey = "space";
    static constexpr float fadeSeconds = 1.0f;
    static constexpr float shownAlpha = 0.8f;
    static constexpr float hideSeconds = 1.1f;

    std::vector<platform::Ref<platform::SpriteRenderer>> renderers;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Hide();
    platform::Routine HideRoutine();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void FadeTo(float alpha);
};

}  // namespace fern::ui
