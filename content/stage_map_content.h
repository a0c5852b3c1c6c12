#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/game_object.h"

namespace fern::content {

// The home scene's stage map: a button, a treasure node and a decoration for every map stage of the stage
// table in a scrolling row, the level chooser with its tier tabs, and the stage entry view.
struct StageMapContent {
    static constexpr std::string_view chooserPanelObject = "LevelChooserPanel";
    static constexpr std::string_view tabObjects[] = {"Level0Tab", "Level1Tab", "Level2Tab", "Level3Tab"};
    static constexpr std::string_view closeChooserObject = "CloseChooserButton";
    static constexpr std::string_view entryViewObject = "StageEntryView";
    static constexpr std::string_view startStageObject = "StartStageButton";
    static constexpr std::string_view closeEntryObject = "CloseStageButton";
    static constexpr std::string_view tabsObject = "StageModeTabs";
    static constexpr std::string_view watchAdObject = "WatchAdButton";
    // World units between two stages of the row.
    static constexpr float stageSpacing = 2.5f;

    // Every picture the map, the chooser and the entry view show by name.
    static std::vector<std::string> ShownSprites();
    // The row under the map object, which scrolls it.
    static void AddMap(platform::GameObject* map);
    // The chooser and the entry view on the home canvas.
    static void AddPanels(platform::GameObject* canvas);
};

}  // namespace fern::content
