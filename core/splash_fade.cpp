/*
 * Drives the splash by a chain of delayed steps: Start begins the fade-in and queues
 * CreateFadeTween, whose finished tween calls LoadNext. Without a picture the same delay runs,
 * then the scene loads at once.
 */
#include "core/splash_fade.h"

#include "core/keys.h"
#include "platform/base/log.h"
#include "platform/objects/scene_manager.h"
#include "platform/tween/tweens.h"

namespace fern::core {

namespace {
constexpr platform::Color kShown{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Color kHidden{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace

void SplashFade::Start() {
    if (splashPicture) {
        // The tween starts from the current colour, so the picture must be transparent first or no
        // fade would show.
        splashPicture->SetColor(kHidden);
        platform::Tweens::To(splashPicture.get(), 0.5f, "color", kShown);
    } else {
        platform::Log::Warning("SplashFade: no splash picture; the title follows all the same");
    }
    // The delay counts from here: after the 0.5 s fade-in the picture stays fully visible for
    // about 1.0 s. The string must match a name registered in RegisterMethods.
    Invoke("CreateFadeTween", 1.5f);
}

void SplashFade::CreateFadeTween() {
    if (!splashPicture) {
        LoadNext();
        return;
    }
    const platform::Ref<SplashFade> self(this);
    platform::Tweens::To(splashPicture.get(), 0.5f, "color", kHidden, {.onComplete = [self] {
                             if (self) self->LoadNext();
                         }});
}

void SplashFade::LoadNext() {
    platform::SceneManager::LoadScene(Keys::titleSceneName);
}

void SplashFade::RegisterMethods(platform::MethodTable& table) {
    table.Method("CreateFadeTween", &SplashFade::CreateFadeTween);
    table.Method("LoadNext", &SplashFade::LoadNext);
}

}  // namespace fern::core
