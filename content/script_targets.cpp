/*
 * Gathers, scene by scene, the object names that scripts can tap. The names come from the same
 * constants and data rows that the content classes publish, so a list follows a renamed button
 * without an edit here. The home scene's list is pieced together from many panels, while the title
 * and battle lists are mostly fixed. All reads the current layout and reward records, so the data
 * has to be loaded before it is called.
 */
#include "content/script_targets.h"

#include "content/battle_scene.h"
#include "content/companion_panel_content.h"
#include "content/daily_panels_content.h"
#include "content/hero_screen_content.h"
#include "content/home_layout.h"
#include "content/item_shop_content.h"
#include "content/reward_panel_content.h"
#include "content/settings_panel.h"
#include "content/stage_clear_rig.h"
#include "content/stage_map_content.h"
#include "content/store_content.h"
#include "content/title_scene.h"
#include "core/keys.h"

namespace fern::content {

namespace {

// The close button and both sliders are listed for either scene. After them the flag picks one
// group: the battle's restart and home buttons, or the menu's link, store page and quit buttons.
void ScriptTargetsOfSettings(std::vector<std::string_view>& names, bool battle) {
    names.push_back(SettingsPanel::closeButtonObject);
    names.push_back(SettingsPanel::musicSliderObject);
    names.push_back(SettingsPanel::effectSliderObject);
    if (battle) {
        for (const SettingsPanel::ButtonRow& row : SettingsPanel::battleButtons)
            names.push_back(row.name);
        // Leaves before the menu group, whose buttons belong to the other kind of scene.
        return;
    }
    for (const SettingsPanel::ButtonRow& row : SettingsPanel::menuButtons)
        names.push_back(row.name);
}

}  // namespace

std::vector<ScriptTargets::Scene> ScriptTargets::All() {
    Scene title{core::Keys::titleSceneName, {TitleScene::startButtonObject, TitleScene::webPageButtonObject}};
    // Starts empty because its names are appended below, partly from rows known only once the data
    // is loaded.
    Scene home{core::Keys::homeSceneName, {}};
    const HomeLayout::Records& layout = HomeLayout::Current();
    for (const HomeLayout::MenuButton& row : layout.buttons)
        home.names.push_back(row.name);
    // A tab is listed by its button, the object that gets tapped.
    for (const HomeLayout::Tab& row : layout.tabs)
        home.names.push_back(row.button);
    home.names.push_back(HomeLayout::heroScreenToggleObject);
    for (std::string_view name : {DailyPanelsContent::buyRefillObject, DailyPanelsContent::closeTimerObject,
                                  DailyPanelsContent::closeWaitObject, DailyPanelsContent::claimObject,
                                  DailyPanelsContent::closeCalendarObject})
        home.names.push_back(name);
    for (std::string_view name : CompanionPanelContent::scriptTargets)
        home.names.push_back(name);
    for (std::string_view name : ItemShopContent::scriptTargets)
        home.names.push_back(name);
    for (std::string_view name : HeroScreenContent::ScriptTargets())
        home.names.push_back(name);
    ScriptTargetsOfSettings(home.names, false);
    StoreContent::AddScriptTargets(home.names);
    StageMapContent::AddScriptTargets(home.names);
    RewardPanelContent::AddScriptTargets(home.names);
    Scene battle{core::Keys::battleSceneName,
                 {BattleScene::pauseButtonObject, StageClearRig::playAgainButtonObject,
                  StageClearRig::homeButtonObject}};
    ScriptTargetsOfSettings(battle.names, true);
    // The order is part of the result: title, home, battle. The names are views, so copying the
    // scenes into the vector copies no text.
    return {title, home, battle};
}

}  // namespace fern::content
