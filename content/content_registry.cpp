/*
 * Puts the game's content in place at boot by running the registration of each content table in a
 * fixed sequence, with the scenes last. One call to RegisterAll is enough, as it calls
 * RegisterScenes itself. FirstScene then gives the name of the scene to start with.
 */
#include "content/content_registry.h"

#include <string>

#include "content/battle_hud_content.h"
#include "content/battle_scene.h"
#include "content/battle_skeletons.h"
#include "content/companion_panel_content.h"
#include "content/companion_prefabs.h"
#include "content/companion_text_table.h"
#include "content/effect_prefabs.h"
#include "content/enemy_prefabs.h"
#include "content/equipment_items.h"
#include "content/hero_gear_look.h"
#include "content/hero_prefabs.h"
#include "content/home_scene.h"
#include "content/loading_scene.h"
#include "content/pickup_prefabs.h"
#include "content/skill_text_table.h"
#include "content/sound_table.h"
#include "content/splash_scene.h"
#include "content/sprite_table.h"
#include "content/stage_clear_rig.h"
#include "content/title_scene.h"
#include "content/unit_prefabs.h"
#include "core/keys.h"
#include "platform/objects/scene_manager.h"

namespace fern::content {

using core::Keys;

void ContentRegistry::RegisterAll() {
    SoundTable::RegisterAll();
    SpriteTable::RegisterAll();
    BattleSkeletons::RegisterAll();
    EffectPrefabs::RegisterAll();
    UnitPrefabs::RegisterAll();
    HeroPrefabs::RegisterAll();
    EnemyPrefabs::RegisterAll();
    EquipmentItems::RegisterAll();
    HeroGearLook::RegisterAll();
    PickupPrefabs::RegisterAll();
    CompanionPrefabs::RegisterAll();
    CompanionPanelContent::RegisterAll();
    // Reads ContentData::Current, which loads the default folder when no data is in use yet and
    // ends the process if that fails. A different folder therefore has to be chosen with
    // ContentData::Use before RegisterAll runs.
    CompanionTextTable::RegisterAll();
    SkillTextTable::RegisterAll();
    StageClearRig::RegisterAll();
    BattleHudContent::RegisterAll();
    TitleScene::RegisterAll();
    RegisterScenes();
}

void ContentRegistry::RegisterScenes() {
    // Each name is paired with the address of a Build function, not with a built scene.
    platform::SceneRegistry::Register(std::string(Keys::splashSceneName), &SplashScene::Build);
    platform::SceneRegistry::Register(std::string(Keys::loadingSceneName), &LoadingScene::Build);
    platform::SceneRegistry::Register(std::string(Keys::titleSceneName), &TitleScene::Build);
    platform::SceneRegistry::Register(std::string(Keys::homeSceneName), &HomeScene::Build);
    platform::SceneRegistry::Register(std::string(Keys::battleSceneName), &BattleScene::Build);
}

// The name returned has to be one that RegisterScenes registers, so a change of first scene must
// keep to those five keys.
std::string_view ContentRegistry::FirstScene() {
    return Keys::splashSceneName;
}

}  // namespace fern::content
