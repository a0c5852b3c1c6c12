/*
 * Builds the first scene's objects in one call: a boot object with run-wide components, a
 * notifications object given its reminder text in English and Chinese, and the splash picture with
 * its fade. The alert comes from the text table and the picture from Resources, so both must be
 * filled before Build runs.
 */
#include "content/splash_scene.h"

#include <string>
#include <string_view>

#include "content/boot_report.h"
#include "content/text_table.h"
#include "core/build_flags.h"
#include "core/splash_fade.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/sprite/sprite_collection.h"
#include "platform/sprite/tk2d_sprite.h"
#include "services/local_notifications.h"

namespace fern::content {

void SplashScene::Build() {
    platform::GameObject* boot = platform::GameObject::Create("Boot");
    boot->AddComponent<core::BuildFlags>();
    boot->AddComponent<BootReport>();

    // Kept across every scene from here on.
    auto* reminder =
        platform::GameObject::Create("Notifications")->AddComponent<services::LocalNotifications>();
    const TextTable::Record& alert = TextTable::Get(TextTable::reminderAlert);
    reminder->defaultAlertText = alert.english;
    reminder->chineseAlertText = alert.chinese;

    platform::GameObject* splash = platform::GameObject::Create("Splash");
    auto* picture = splash->AddComponent<platform::Tk2dSprite>();
    picture->SetSprite(platform::Resources::Load<platform::SpriteCollection>(splashCollection), splashSprite);
    // The fade works on the sprite component through this pointer, so the picture is added first.
    splash->AddComponent<core::SplashFade>()->splashPicture = picture;
}

}  // namespace fern::content
