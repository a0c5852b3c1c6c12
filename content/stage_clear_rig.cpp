/*
 * Builds the objects shown at the end of a wave and of a stage, placing most of them from the
 * layout record held in the content data. ReadLayout must have filled that record before a banner,
 * popup or button is built, since the builders read it through Places. AddPopup makes the popup
 * and its panels first, and AddResultButtons then looks up the buttons panel by name and fills it.
 * The parts are wired by pointers set on the banner, popup and chest components. The coin prize
 * stands apart: it is registered as a prefab builder and uses no layout values.
 */
#include "content/stage_clear_rig.h"

#include <memory>

#include <string>

#include "battle/hud/battle_chest.h"
#include "battle/units/battle_names.h"
#include "battle/units/stage_clear_popup.h"
#include "battle/units/wave_intro_banner.h"
#include "content/content_data.h"
#include "content/layout_fields.h"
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

using Layout = StageClearRig::Layout;

// Ties each field name of the record to the Layout member it fills: a row sets .number for a
// single float or .pair for a Vector2. A new member needs a row here, or it keeps its default.
constexpr LayoutField<Layout> kLayoutFields[] = {
    {.name = "chestSpacing", .number = &Layout::chestSpacing},
    {.name = "chestRowY", .number = &Layout::chestRowY},
    {.name = "rowStartY", .number = &Layout::rowStartY},
    {.name = "buttonsStartY", .number = &Layout::buttonsStartY},
    {.name = "resultButtonsY", .number = &Layout::resultButtonsY},
    {.name = "playAgainX", .number = &Layout::playAgainX},
    {.name = "homeX", .number = &Layout::homeX},
    {.name = "chestSize", .pair = &Layout::chestSize},
    {.name = "resultButtonSize", .pair = &Layout::resultButtonSize},
    {.name = "bannerOffX", .number = &Layout::bannerOffX},
    {.name = "bannerY", .number = &Layout::bannerY},
};

// Returns a reference into the current content data, so nothing is cached here between calls.
const Layout& Places() {
    return ContentData::Current().stageClear;
}

// Alpha is zero, so the backdrop shows nothing until its colour is changed.
constexpr platform::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// With looping and play-on-awake both off, the effect waits until something starts it and then
// runs through once.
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

// Chest 1 stands at the row's centre and the others are counted from it. With a spacing of 2,
// chests 0, 1 and 2 stand at x = -2, 0 and 2, so the default three are symmetric; a fourth would
// stand at 4.
battle::BattleChest* AddChest(GameObject* row, int index) {
    GameObject* object =
        PrefabParts::Child(row, "Chest" + std::to_string(index),
                           {Places().chestSpacing * static_cast<float>(index - 1), 0.0f, 0.0f});
    // Popped in to full size when the row is shown.
    object->transform()->SetLocalScale(Vector3::zero());
    object->AddComponent<platform::BoxCollider2D>()->size = Places().chestSize;
    object->AddComponent<platform::Tk2dSprite>();
    object->AddComponent<platform::Tk2dUIItem>();
    auto* chest = object->AddComponent<battle::BattleChest>();
    chest->effectA = Particles(object, "Glow");
    chest->effectB = Particles(object, "Burst");
    return chest;
}

}  // namespace

void StageClearRig::RegisterAll() {
    // Passes the function itself, not a finished object, so no coin prize is created at this
    // point.
    platform::PrefabRegistry::Register(std::string(battle::BattleNames::coinPrizePrefab), &BuildCoinPrize);
}

GameObject* StageClearRig::AddBanner() {
    GameObject* banner = GameObject::Create("WaveBanner");
    auto* intro = banner->AddComponent<battle::WaveIntroBanner>();
    const Layout& places = Places();
    GameObject* a = PrefabParts::Child(banner, "Title", {0.0f, places.bannerY, 0.0f});
    intro->partA = a->transform();
    intro->partB = PrefabParts::Child(banner, "Ribbon", {-places.bannerOffX, 0.0f, 0.0f})->transform();
    intro->partC = PrefabParts::Child(banner, "Number", {places.bannerOffX, 0.0f, 0.0f})->transform();
    intro->partD = PrefabParts::Child(banner, "Shine", {0.0f, places.bannerOffX, 0.0f})->transform();
    return banner;
}

// The chest count sets how many chests the row gets; zero leaves the row in place but empty. Parts
// that must not show at the start are switched off here, and the popup component keeps pointers to
// them so it can reach them while they are inactive.
GameObject* StageClearRig::AddPopup(int chests) {
    GameObject* root = GameObject::Create("StageClearPopup");
    const Layout& places = Places();
    root->transform()->SetPosition({0.0f, places.chestRowY, 0.0f});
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
    popup->buttonsPanel =
        PrefabParts::Child(root, "ButtonsPanel", {0.0f, places.buttonsStartY, 0.0f})->transform();
    // The swap pair starts with the chest hint active and the leave hint inactive, so just one of
    // the two shows.
    popup->swapA = PrefabParts::Child(root, "ChestHint");
    GameObject* swapB = PrefabParts::Child(root, "LeaveHint");
    swapB->SetActive(false);
    popup->swapB = swapB;
    GameObject* row = PrefabParts::Child(root, "ChestRow", {0.0f, places.rowStartY, 0.0f});
    popup->chestRow = row->transform();
    // Chests are added in index order, so popup->chests[i] is the object named "Chest" plus i.
    for (int i = 0; i < chests; ++i)
        popup->chests.emplace_back(AddChest(row, i));
    return root;
}

void StageClearRig::AddResultButtons(GameObject* popup, ui::MainMenuButtons* buttons) {
    // The name must match the panel AddPopup creates; if one is renamed alone, the lookup fails
    // and no buttons appear. A null popup, a missing panel or null buttons leaves everything as it
    // was.
    platform::Transform* panel = popup ? popup->transform()->Find("ButtonsPanel") : nullptr;
    if (!panel || !buttons) return;
    struct ResultButton {
        std::string_view name;
        std::string_view method;
        float x;
    };
    const Layout& places = Places();
    // Each row pairs a button's object name with the handler method called by name on the
    // MainMenuButtons, so renaming a method there means changing its string here.
    const ResultButton kButtons[] = {{playAgainButtonObject, "OnPlayAgain", places.playAgainX},
                                     {homeButtonObject, "OnHome", places.homeX}};
    for (const ResultButton& row : kButtons) {
        GameObject* button = PrefabParts::Child(panel->gameObject(), std::string(row.name),
                                                {row.x, places.resultButtonsY, 0.0f});
        button->AddComponent<platform::BoxCollider2D>()->size = places.resultButtonSize;
        button->AddComponent<platform::Tk2dSprite>();
        button->AddComponent<platform::Tk2dUIItem>()->OnClick.AddPersistentListener(buttons,
                                                                                    std::string(row.method));
    }
}

void StageClearRig::ReadLayout(DataRecord& record, ContentData& data) {
    ReadLayoutRecord(record, data.stageClear, "stageClear", kLayoutFields);
}

void StageClearRig::CheckLayout(ContentData& data, DataErrors& errors) {
    // Only the read flag is passed on from the layout, not its numbers.
    CheckLayoutRecord(data.stageClear.read, "stageClear", data, errors);
}

}  // namespace fern::content
