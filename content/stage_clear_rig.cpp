#include "content/stage_clear_rig.h"

#include <memory>

#include <string>

#include "battle/hud/battle_chest.h"
#include "battle/units/battle_names.h"
#include "battle/units/stage_clear_popup.h"
#include "battle/units/wave_intro_banner.h"
#include "content/prefab_parts.h"
#include "menus/home/main_menu_buttons.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/sprite/tk2d_sprite.h"
#include "platform/sprite/tk2d_text_mesh.h"
#include "platform/sprite/tk2d_ui_item.h"
#include "widgets/coin_reward_label.h"

namespace fern::content {

using platform::GameObject;
using platform::Vector3;

namespace {

constexpr float kChestSpacing = 1.5f;
constexpr float kChestRowY = 0.5f;
// The row and the buttons start below the screen and slide up.
constexpr float kRowStartY = -6.0f;
constexpr float kButtonsStartY = -8.0f;
// The result buttons rest below the chest row, so a press on one never lands on a chest.
constexpr float kResultButtonsY = -1.0f;
// Where the banner's parts wait off screen, and where its first part rests while the field is fought.
constexpr float kBannerOffX = 12.0f;
constexpr float kBannerY = 2.0f;
constexpr platform::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

platform::ParticleSystem* Particles(GameObject* parent, std::string name) {
    auto* particles = PrefabParts::Child(parent, name)->AddComponent<platform::ParticleSystem>();
    particles->loop = false;
    particles->playOnAwake = false;
    return particles;
}

GameObject* BuildCoinPrize() {
    GameObject* prize = GameObject::Create("CoinPrize");
    prize->AddComponent<ui::CoinRewardLabel>();
    PrefabParts::Child(prize, "Label")->AddComponent<platform::Tk2dTextMesh>();
    return prize;
}

battle::BattleChest* AddChest(GameObject* row, int index) {
    GameObject* object = PrefabParts::Child(row, "Chest" + std::to_string(index),
                                            {kChestSpacing * static_cast<float>(index - 1), 0.0f, 0.0f});
    // Popped in to full size when the row is shown.
    object->transform()->SetLocalScale(Vector3::zero());
    object->AddComponent<platform::BoxCollider2D>()->size = {1.0f, 1.0f};
    object->AddComponent<platform::Tk2dSprite>();
    object->AddComponent<platform::Tk2dUIItem>();
    auto* chest = object->AddComponent<battle::BattleChest>();
    chest->effectA = Particles(object, "Glow");
    chest->effectB = Particles(object, "Burst");
    return chest;
}

}  // namespace

void StageClearRig::RegisterAll() {
    platform::PrefabRegistry::Register(std::string(battle::BattleNames::coinPrizePrefab), &BuildCoinPrize);
}

GameObject* StageClearRig::AddBanner() {
    GameObject* banner = GameObject::Create("WaveBanner");
    auto* intro = banner->AddComponent<battle::WaveIntroBanner>();
    GameObject* a = PrefabParts::Child(banner, "Title", {0.0f, kBannerY, 0.0f});
    intro->partA = a->transform();
    intro->partB = PrefabParts::Child(banner, "Ribbon", {-kBannerOffX, 0.0f, 0.0f})->transform();
    intro->partC = PrefabParts::Child(banner, "Number", {kBannerOffX, 0.0f, 0.0f})->transform();
    intro->partD = PrefabParts::Child(banner, "Shine", {0.0f, kBannerOffX, 0.0f})->transform();
    return banner;
}

GameObject* StageClearRig::AddPopup(int chests) {
    GameObject* root = GameObject::Create("StageClearPopup");
    // The chests sit a little above the middle of the field.
    root->transform()->SetPosition({0.0f, kChestRowY, 0.0f});
    auto* popup = root->AddComponent<battle::StageClearPopup>();
    // The shade is a widget in the popup's own space.
    GameObject* backdrop = GameObject::Create("Backdrop", std::make_unique<platform::RectTransform>());
    backdrop->transform()->SetParent(root->transform(), false);
    auto* shade = backdrop->AddComponent<platform::Image>();
    shade->SetColor(kClear);
    backdrop->SetActive(false);
    popup->backdrop = shade;
    GameObject* result = PrefabParts::Child(root, "ResultPanel");
    result->SetActive(false);
    popup->resultPanel = result;
    popup->buttonsPanel = PrefabParts::Child(root, "ButtonsPanel", {0.0f, kButtonsStartY, 0.0f})->transform();
    popup->swapA = PrefabParts::Child(root, "ChestHint");
    GameObject* swapB = PrefabParts::Child(root, "LeaveHint");
    swapB->SetActive(false);
    popup->swapB = swapB;
    GameObject* row = PrefabParts::Child(root, "ChestRow", {0.0f, kRowStartY, 0.0f});
    popup->chestRow = row->transform();
    for (int i = 0; i < chests; ++i)
        popup->chests.emplace_back(AddChest(row, i));
    return root;
}

void StageClearRig::AddResultButtons(GameObject* popup, ui::MainMenuButtons* buttons) {
    platform::Transform* panel = popup ? popup->transform()->Find("ButtonsPanel") : nullptr;
    if (!panel || !buttons) return;
    struct ResultButton {
        std::string_view name;
        std::string_view method;
        float x;
    };
    constexpr ResultButton kButtons[] = {{playAgainButtonObject, "OnPlayAgain", -1.5f},
                                         {homeButtonObject, "OnHome", 1.5f}};
    for (const ResultButton& row : kButtons) {
        GameObject* button =
            PrefabParts::Child(panel->gameObject(), std::string(row.name), {row.x, kResultButtonsY, 0.0f});
        button->AddComponent<platform::BoxCollider2D>()->size = {2.0f, 1.0f};
        button->AddComponent<platform::Tk2dSprite>();
        button->AddComponent<platform::Tk2dUIItem>()->OnClick.AddPersistentListener(buttons,
                                                                                    std::string(row.method));
    }
}

}  // namespace fern::content
