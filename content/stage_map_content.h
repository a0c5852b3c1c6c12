#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/game_object.h"

namespace fern::content {

// The home scene's stage map, laid out by the data files' map records: a button, a treasure node and a
// cleared icon for every map stage in a row that a finger drags sideways, the map's pictures with their
// gates, the level chooser with its tier tabs, and the stage entry view.
struct StageMapContent {
    static constexpr std::string_view chooserPanelObject = "LevelChooserPanel";
    static constexpr std::string_view tabObjects[] = {"Level0Tab", "Level1Tab", "Level2Tab", "Level3Tab"};
    static constexpr std::string_view closeChooserObject = "CloseChooserButton";
    static constexpr std::string_view entryViewObject = "StageEntryView";
    static constexpr std::string_view startStageObject = "StartStageButton";
    static constexpr std::string_view closeEntryObject = "CloseStageButton";
    static constexpr std::string_view tabsObject = "StageModeTabs";
    static constexpr std::string_view watchAdObject = "WatchAdButton";
    static constexpr std::string_view dragAreaObject = "MapDragArea";
    static constexpr std::string_view tierSwitchObject = "TierPictures";
    static constexpr std::string_view selectOverlayObject = "StageSelectOverlay";
    // Every widget of the chooser and the entry view that the data places (a mapWidget record each).
    static constexpr std::string_view widgetNames[] = {
        "LevelIndicator", "LevelChooserPanel",  "TeamLevelText",    "Level0Tab",        "Level1Tab",
        "Level2Tab",      "Level3Tab",          "TabLock",          "LockMirror1",      "LockMirror2",
        "LockMirror3",    "CloseChooserButton", "StageEntryView",   "StageName",        "ClearedMark",
        "ItemSlot0",      "ItemSlot1",          "ItemSlot2",        "ItemBadge",        "PictureSlot0",
        "PictureSlot1",   "ModePicture",        "StartStageButton", "CloseStageButton", "AdBonus",
        "WatchAdButton",  "WatchAdText",        "AdNotReadyText",   "BoostGrantedText"};
    // A stage's cleared icon: the prefix and the stage number.
    static constexpr std::string_view iconPrefix = "StageIcon";

    // The names of the map's, the chooser's and the entry view's buttons that scripts tap.
    static void AddScriptTargets(std::vector<std::string_view>& names);
    // Every picture the map, the chooser and the entry view show by name.
    static std::vector<std::string> ShownSprites();
    // The row and the pictures under the map object, which scrolls them; nothing without a map row.
    static void AddMap(platform::GameObject* map);
    // The chooser and the entry view on the home canvas.
    static void AddPanels(platform::GameObject* canvas);
};

}  // namespace fern::content
