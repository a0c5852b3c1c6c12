#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/sprite/tk2d_base_sprite.h"

namespace fern::core {

// The first scene's picture: fades in over 0.5 s, starts fading out 1.5 s after the start, and when the
// fade-out ends (2.0 s) loads the title scene directly.
class SplashFade : public platform::Behaviour {
public:
    platform::Ref<platform::Tk2dBaseSprite> splashPicture;

    void Start() override;
    void CreateFadeTween();
    void LoadNext();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::core
