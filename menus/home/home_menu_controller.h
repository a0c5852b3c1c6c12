#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/render/camera.h"

namespace fern::platform {
class Toggle;
}

namespace fern::ui {

class HeroInfoPanel;
class TweenLabel;

// The root of the home screen's menu: three tabs that each bring one group to the front, the team-view
// overlay seen through a second camera, and the layout items of the chosen tab lowered a little.
class HomeMenuController : public platform::Behaviour {
public:
    static constexpr std::string_view highlightName = "Highlight";
    // Each tab lowers the layout items whose names contain its key.
    static constexpr std::array<std::string_view, 3> tabKeys = {"Heroes", "Team", "Map"};
    static constexpr float lowerBy = 10.0f;
    static constexpr float overlayDepthOn = 2.0f;
    static constexpr float overlayDepthOff = -1.0f;
    static constexpr float tabSoundPitch = 1.5f;

    platform::Ref<platform::GameObject> overlay;
    platform::Ref<platform::Camera> overlayCamera;
    platform::Ref<platform::GameObject> heroPanel;
    // First, second, third tab.
    std::array<platform::Ref<platform::GameObject>, 3> tabs;
    platform::Ref<platform::Transform> frontContainer;
    platform::Ref<platform::Transform> backContainer;
    platform::Ref<HeroInfoPanel> heroInfoPanel;
    platform::Ref<TweenLabel> tabLabel;
    // The team view's switch to the hero screen; set back when the hero screen closes itself.
    platform::Ref<platform::Toggle> heroScreenToggle;
    // In the order third tab, second tab, first tab.
    std::array<platform::Ref<platform::Graphic>, 3> tabTexts;
    platform::Color selectedColor = platform::Color::white();
    platform::Color normalColor{0.6f, 0.6f, 0.6f, 1.0f};
    std::vector<platform::Ref<platform::Transform>> layoutItems;
    float normalY = 0.0f;
    float loweredY = 0.0f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void SelectTab1();
    void SelectTab2();
    void SelectTab3();
    void ShowHeroPanel(bool on);
    // The hero screen's own way back to the team view.
    void CloseHeroPanel();
    void OnHeroPanelToggled(bool shown);
    void OnTeamViewToggled(bool shown);
    void SetOverlay(bool on);
    void LowerMatching(std::string_view key);

    static void RegisterMethods(platform::MethodTable& table);

private:
    // Tab 0, 1 or 2: the eight steps the three tab buttons share.
    void SelectTab(int tab);
};

}  // namespace fern::ui
