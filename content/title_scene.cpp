/*
 * Builds the title screen from code: a camera, the sound rig, the hero's walk-in with the title
 * panel it reveals, and a button to a web page. RegisterAll describes the hero's skeleton under
 * the same name that AddIntro hands to its animation, and Build puts the objects in the scene.
 * From then on the components carry the flow by method name: a click starts the button's press,
 * and an event on that press loads the home scene.
 */
#include "content/title_scene.h"

#include <memory>
#include <string>

#include "battle/effects/camera_shaker.h"
#include "content/audio_rig.h"
#include "content/menu_builder.h"
#include "core/keys.h"
#include "menus/home/hero_entrance.h"
#include "platform/audio/audio_source.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_data_builder.h"
#include "platform/sprite/sprite_renderer.h"
#include "platform/sprite/tk2d_ui_item.h"
#include "widgets/scene_load_button.h"
#include "widgets/web_page_button.h"

namespace fern::content {

using platform::GameObject;
using platform::Vector3;

namespace {

// The camera stands back from the objects, which all sit at z 0. It is orthographic, so this
// distance does not change their size.
constexpr float kTitleCameraZ = -10.0f;
constexpr Vector3 kHeroStart{-9.0f, -1.5f, 0.0f};
constexpr Vector3 kHeroPlace{-3.0f, -1.5f, 0.0f};
constexpr Vector3 kTitlePlace{2.5f, 1.5f, 0.0f};
constexpr Vector3 kStartButtonPlace{0.0f, -2.0f, 0.0f};
constexpr Vector3 kWebButtonPlace{6.5f, -3.5f, 0.0f};

std::shared_ptr<const platform::Sprite> TitleSpriteNamed(std::string_view name) {
    return platform::Resources::Load<platform::Sprite>(std::string(core::Keys::spritePrefix) +
                                                       std::string(name));
}

void AddTitleCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(std::string(platform::kMainCameraTag));
    camera->transform()->SetPosition({0.0f, 0.0f, kTitleCameraZ});
    camera->AddComponent<platform::Camera>()->orthographic = true;
    camera->AddComponent<battle::CameraShaker>();
}

// Pressed, its press plays and then loads the home scene directly.
void AddStartButton(GameObject* panel) {
    GameObject* button = MenuBuilder::Child(TitleScene::startButtonObject, panel, kStartButtonPlace);
    button->AddComponent<platform::BoxCollider2D>()->size = {3.0f, 1.0f};
    auto* animator = button->AddComponent<platform::Animator>();
    // The load hangs on the press state rather than on the click, 0.25 seconds in. State and
    // method are matched by text, so renaming either on SceneLoadButton has to be repeated here.
    animator->events.push_back(
        {std::string(ui::SceneLoadButton::pressState), TitleScene::pressLength, "LoadTargetScene"});
    auto* loader = button->AddComponent<ui::SceneLoadButton>();
    loader->targetScene = std::string(core::Keys::homeSceneName);
    button->AddComponent<platform::Tk2dUIItem>()->OnClick.AddPersistentListener(loader, "PlayPressAnimation");
}

void AddIntro() {
    GameObject* intro = GameObject::Create(std::string(TitleScene::introObject));
    // Inactive while it is put together and switched on in the last line, so that the entrance
    // does not start before its target, particles and panel are set.
    intro->SetActive(false);
    intro->transform()->SetPosition(kHeroStart);
    intro->AddComponent<platform::AudioSource>()->clip =
        platform::Resources::Load<platform::AudioClip>(std::string(ui::HeroEntrance::landingSound));
    auto* entrance = intro->AddComponent<ui::HeroEntrance>();
    MenuBuilder::Child("Hero", intro)
        ->AddComponent<platform::SkeletonAnimation>(std::string(TitleScene::heroSkeleton));
    // The goal is an object at the top of the scene and not a child of the intro, so it stays put
    // when the intro moves. It lies 6 units to the right of the start, at the same height.
    entrance->target = GameObject::Create("HeroPlace")->transform();
    entrance->target->SetPosition(kHeroPlace);
    auto* dust = MenuBuilder::Child("LandingDust", intro)->AddComponent<platform::ParticleSystem>();
    // A single burst that does not start by itself; the entrance holds it to play.
    dust->loop = false;
    dust->playOnAwake = false;
    entrance->particles = dust;

    GameObject* panel = GameObject::Create(std::string(TitleScene::titlePanelObject));
    panel->transform()->SetPosition(kTitlePlace);
    MenuBuilder::Child("TitleArt", panel)
        ->AddComponent<platform::SpriteRenderer>()
        ->SetSprite(TitleSpriteNamed(TitleScene::titleSprite));
    AddStartButton(panel);
    entrance->titlePanel = panel;
    entrance->chineseTitleSprite = TitleSpriteNamed(TitleScene::chineseTitleSprite);
    GameObject* chinese = MenuBuilder::Child("ChineseEditionTag", panel, {0.0f, -0.8f, 0.0f});
    entrance->chineseOnly = chinese;
    intro->SetActive(true);
}

void AddWebPageButton() {
    GameObject* button = GameObject::Create(std::string(TitleScene::webPageButtonObject));
    button->transform()->SetPosition(kWebButtonPlace);
    button->AddComponent<platform::BoxCollider2D>()->size = {1.0f, 1.0f};
    auto* page = button->AddComponent<ui::WebPageButton>();
    button->AddComponent<platform::Tk2dUIItem>()->OnClick.AddPersistentListener(page, "OpenPage");
}

}  // namespace

void TitleScene::RegisterAll() {
    platform::SkeletonDataBuilder hero{std::string(heroSkeleton)};
    hero.AddBone("root").AddBone("body", "root", 0.0f, 1.0f);
    // Slots and attachments come from the entrance's own outfit list, so the skeleton has each
    // slot that list names, all on the body bone.
    for (const auto& [slot, attachment] : ui::HeroEntrance::outfit) {
        hero.AddSlot(std::string(slot), "body");
        hero.AddRegion(slot, std::string(attachment));
    }
    // The landing event comes at 0.7 of the walk's 0.85 seconds, leaving 0.15 seconds of walk
    // after it. It has to stay within the walk's length.
    hero.AddAnimation(std::string(ui::HeroEntrance::walkAnimation), walkLength,
                      {{landingTime, std::string(ui::HeroEntrance::landingEvent)}});
    hero.AddAnimation(std::string(ui::HeroEntrance::idleAnimation), 1.0f);
    hero.Register();
}

void TitleScene::Build() {
    AddTitleCamera();
    AudioRig::Build();
    AddIntro();
    AddWebPageButton();
}

}  // namespace fern::content
