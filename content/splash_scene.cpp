#include "content/splash_scene.h"

#include <memory>
#include <string>

#include "content/boot_report.h"
#include "core/build_flags.h"
#include "core/splash_fade.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "platform/sprite_collection.h"
#include "platform/tk2d_sprite.h"

namespace fern::content {

void SplashScene::RegisterAssets() {
    auto collection = std::make_shared<platform::SpriteCollection>();
    collection->name = std::string(splashCollection);
    collection->sprites.push_back({std::string(splashSprite), {10.24f, 7.68f}});
    platform::Resources::Register<platform::SpriteCollection>(std::string(splashCollection),
                                                              std::move(collection));
}

void SplashScene::Build() {
    platform::GameObject* boot = platform::GameObject::Create("Boot");
    boot->AddComponent<core::BuildFlags>();
    boot->AddComponent<BootReport>();

    platform::GameObject* splash = platform::GameObject::Create("Splash");
    auto* picture = splash->AddComponent<platform::Tk2dSprite>();
    picture->SetSprite(platform::Resources::Load<platform::SpriteCollection>(splashCollection), splashSprite);
    splash->AddComponent<core::SplashFade>()->splashPicture = picture;
}

}  // namespace fern::content
