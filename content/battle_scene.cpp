/*
 * Puts a whole battle scene together, one group of objects after another, with places from the
 * content data and the stage from GameState. Build sets the order: the menu buttons come first
 * because later parts are given a pointer to them, the camera comes before the HUD that hangs
 * under it, and the party comes before the enemies. The helpers share nothing but the content
 * data, the game state and the scene itself, so the content data and the stage number have to be
 * set before Build is called.
 */
#include "content/battle_scene.h"

#include <string>

#include "battle/companions/character_preview.h"
#include "battle/effects/camera_shaker.h"
#include "battle/screen/scale_to_screen.h"
#include "battle/screen/screen_fit_camera.h"
#include "battle/units/battle_names.h"
#include "battle/units/enemy_manager.h"
#include "battle/units/hero_roster.h"
#include "content/audio_rig.h"
#include "content/battle_hud_content.h"
#include "content/battle_rig.h"
#include "content/content_data.h"
#include "content/effect_prefabs.h"
#include "content/menu_builder.h"
#include "content/prefab_parts.h"
#include "content/settings_panel.h"
#include "content/stage_clear_rig.h"
#include "content/stage_layouts.h"
#include "content/stage_table.h"
#include "content/tutorial_content.h"
#include "content/unit_popups_content.h"
#include "content/wave_tracker_content.h"
#include "core/game_state.h"
#include "core/stage_backdrop.h"
#include "core/stage_mode.h"
#include "menus/home/main_menu_buttons.h"
#include "platform/base/enum_names.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/render/camera.h"
#include "widgets/banner_title.h"

namespace fern::content {

using battle::BattleNames;
using platform::GameObject;
using platform::Resources;
using platform::Vector3;

namespace {

// The enemy managers' mode filters.
constexpr int kOrdinaryStages = 0;
constexpr int kTokenStages = 1;

void AddCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    // BattleHudContent::AddHud finds the camera by this tag; without it the HUD would not be
    // placed in front of the camera.
    camera->SetTag(std::string(platform::kMainCameraTag));
    const BattleHudContent::Layout& places = ContentData::Current().battleHud;
    // The HUD canvas hangs canvasDistance in front of this depth, so the two values belong
    // together: a cameraZ of -10 with a distance of 10 puts the canvas at z 0.
    camera->transform()->SetPosition({0.0f, 0.0f, places.cameraZ});
    auto* lens = camera->AddComponent<platform::Camera>();
    lens->orthographic = true;
    lens->orthographicSize = places.cameraSize;
    auto* fit = camera->AddComponent<battle::ScreenFitCamera>();
    fit->aspectMode = 1;
    fit->referenceSize = places.cameraSize;
    fit->targetCamera = lens;
    camera->AddComponent<battle::CameraShaker>();
}

void AddBackdrops() {
    GameObject* root = GameObject::Create("Backdrop");
    auto* fitter = root->AddComponent<battle::ScaleToScreen>();
    // One child for each backdrop, named after its enum member and kept in the enum's order.
    for (const auto& backdrop : platform::EnumNames<core::StageBackdrop>::members())
        fitter->backdrops.emplace_back(PrefabParts::Child(root, backdrop.name));
}

// The party formation places the saved heroes as it wakes, so they hear each phase before the roster.
void AddParty() {
    BattleHudContent::AddFormation();
    GameObject::Create(std::string(BattleNames::rosterObject))->AddComponent<battle::HeroRoster>();
    GameObject* spot = GameObject::Create("CompanionSpot");
    const platform::Vector2 at = ContentData::Current().battleHud.companionSpot;
    spot->transform()->SetPosition({at.x, at.y, 0.0f});
    spot->AddComponent<battle::CharacterPreview>();
}

// Every stage number has a layout under both managers, so the n-th layout is stage n's; a stage of the
// other kind leaves an empty one. Only the layout of the stage being played is ever switched on in a
// scene, so only its waves are filled and only its enemies' prefabs loaded.
void AddEnemyManager(std::string_view name, int modeFilter, bool tokenStages) {
    GameObject* manager = GameObject::Create(std::string(name));
    manager->AddComponent<battle::EnemyManager>()->modeFilter = modeFilter;
    // Runs from 0 up to and including the last number, so a last stage of 20 makes 21 layouts.
    // Skipping one would shift those after it away from their stage numbers.
    for (int number = 0; number <= StageTable::LastNumber(); ++number) {
        const StageTable::Stage* stage = StageTable::Find(number);
        StageLayoutPlan plan;
        // Holds when the stage is of this manager's kind. A number without a stage fits neither
        // manager, and its plan stays empty but is still added.
        if (stage && (stage->mode == StageTable::tokenMode) == tokenStages) {
            plan.slots = StageTable::SlotPositions(*stage);
            // The stage index is read while the scene is built, so choosing another stage later
            // does not fill that stage's waves.
            if (number == core::GameState::stageIndex) plan.waves = stage->waves;
        }
        StageLayouts::Add(manager->transform(), plan);
    }
}

// The stage's title banner, the pause button and the settings panel with restart and home.
void AddMenuCanvas(ui::MainMenuButtons* buttons) {
    GameObject* canvas = MenuBuilder::Canvas("BattleMenuCanvas");
    const BattleHudContent::Layout& places = ContentData::Current().battleHud;
    GameObject* banner =
        MenuBuilder::Widget("TitleBanner", canvas, places.titleBanner.at, places.titleBanner.size);
    // Switched off while the title is wired, so that it wakes with its label and background in
    // place.
    banner->SetActive(false);
    auto* title = banner->AddComponent<ui::BannerTitle>();
    title->label = banner->AddComponent<platform::Text>();
    auto* shade = MenuBuilder::Widget("BannerBackground", banner, places.titleBannerShade.at,
                                      places.titleBannerShade.size)
                      ->AddComponent<platform::Image>();
    title->background = shade;
    banner->SetActive(true);
    // The button calls OpenSettings by name on the shared menu buttons, so the string has to match
    // the method.
    MenuBuilder::Button(BattleScene::pauseButtonObject, canvas, places.pauseButton.at, buttons,
                        "OpenSettings", places.pauseButton.size);
    SettingsPanel::Add(canvas);
}

}  // namespace

void BattleScene::Build() {
    // Made first because both the result buttons and the menu canvas are given this pointer.
    auto* buttons = GameObject::Create("MainMenuButtons")->AddComponent<ui::MainMenuButtons>();
    AddCamera();
    AddBackdrops();
    AudioRig::Build();
    BattleRig::AddEffectSpawner();
    BattleRig::AddAimLine();
    AddParty();
    AddEnemyManager(BattleNames::enemyManagerObject, kOrdinaryStages, false);
    AddEnemyManager(BattleNames::tokenEnemyManagerObject, kTokenStages, true);
    // Has to follow AddCamera, since the canvas is scaled by the camera's size and becomes its
    // child.
    BattleHudContent::AddHud();
    UnitPopupsContent::Add();
    WaveTrackerContent::Add();
    StageClearRig::AddBanner();
    // The popup is made first, as the argument, and the result buttons are then added to what it
    // returns.
    StageClearRig::AddResultButtons(StageClearRig::AddPopup(), buttons);
    AddMenuCanvas(buttons);
    TutorialContent::AddToBattle();
}

}  // namespace fern::content
