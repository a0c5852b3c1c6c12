#pragma once

#include <array>
#include <string_view>

#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// The level chooser: its tabs set the stage tier of the whole map; tiers 1 to 3 open with the team level.
class StageModeTabs : public platform::Behaviour {
public:
    static constexpr std::string_view indicatorName = "LevelIndicator";
    static constexpr std::string_view levelSprites[] = {"Level0", "Level1", "Level2", "Level3"};
    // The team level each of tabs 1, 2 and 3 needs.
    static constexpr std::array<int, 3> tabLevels{20, 45, 70};
    static constexpr float fadeAlpha = 0.75f;

    // Leaves every tab open, whatever the team level.
    bool noLock = false;
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::Graphic> fade;
    platform::Ref<platform::Text> teamLevelText;
    std::array<platform::Ref<platform::Behaviour>, 3> tabs;
    std::array<platform::Ref<platform::GameObject>, 3> locks;
    std::array<platform::Ref<platform::GameObject>, 3> mirrors;
    platform::Ref<platform::Image> indicator;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStageModeChanged(bool shown);

    void ChooseLevel0() { ChooseLevel(0); }
    void ChooseLevel1() { ChooseLevel(1); }
    void ChooseLevel2() { ChooseLevel(2); }
    void ChooseLevel3() { ChooseLevel(3); }
    void CloseChooser();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void ChooseLevel(int level);
    void LockTabs();
    void ShowLevel(int level);
};

}  // namespace fern::ui
