#pragma once

#include <string>
#include <string_view>

#include "menus/map/stage_button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// A treasure beside a stage: collected once per tier, after the stage is cleared at that tier.
class StageMapNode : public platform::Behaviour {
public:
    static constexpr std::string_view namePrefix = "TreasureNode";
    static constexpr std::string_view visitedSprite = "NodeVisited";
    static constexpr std::string_view unvisitedSprite = "NodeUnvisited";
    static constexpr float refreshDelay = 0.01f;
    static constexpr float pulseScale = 1.3f;
    static constexpr float pulseSeconds = 1.0f;

    platform::Ref<StageButton> stageButton;
    platform::Ref<platform::Graphic> secondGraphic;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::GameObject> marker;

    // The node of a stage: the prefix and the number in two digits at least.
    static std::string NameFor(int stage);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnStageModeChanged(bool shown);

    void Refresh();
    void OnClick();
    bool visited() const;

    static void RegisterMethods(platform::MethodTable& table);

private:
    void SetTouch(bool on);
};

}  // namespace fern::ui
