#include "content/splash_scene.h"

#include <string>
#include <string_view>

#include "content/boot_report.h"
#include "core/build_flags.h"
#include "core/splash_fade.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/sprite/sprite_collection.h"
#include "platform/sprite/tk2d_sprite.h"
#include "services/local_notifications.h"

namespace fern::content {

namespace {

constexpr std::string_view kReminderText = "Your heroes are rested and ready. Come back to Fernhollow!";
constexpr std::string_view kChineseReminderText = "你的英雄们已休整完毕，快回到芬霍洛吧！";

}  // namespace

void SplashScene::Build() {
    platform::GameObject* boot = platform::GameObject::Create("Boot");
    boot->AddComponent<core::BuildFlags>();
    boot->AddComponent<BootReport>();

    // Kept across every scene from here on.
    auto* reminder =
        platform::GameObject::Create("Notifications")->AddComponent<services::LocalNotifications>();
    reminder->defaultAlertText = std::string(kReminderText);
    reminder->chineseAlertText = std::string(kChineseReminderText);

    platform::GameObject* splash = platform::GameObject::Create("Splash");
    auto* picture = splash->AddComponent<platform::Tk2dSprite>();
    picture->SetSprite(platform::Resources::Load<platform::SpriteCollection>(splashCollection), splashSprite);
    splash->AddComponent<core::SplashFade>()->splashPicture = picture;
}

}  // namespace fern::content
