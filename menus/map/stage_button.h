#pragma once

#include <memory>
#include <string_view>

#include "core/stage_record.h"
#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/sprite/tk2d_text_mesh.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// One stage on the map: shows whether its stage is cleared, open or locked at the tier chosen in the level
// chooser, and announces the stage when pressed.
class StageButton : public platform::Behaviour {
public:
    enum class State { Cleared, Open, Locked, First };

    // Every button's name is this five-character prefix and the stage number.
    static constexpr std::string_view namePrefix = "Stage";
    static constexpr std::string_view labelName = "Label";
    // Where bright and dim labels are gathered.
    static constexpr std::string_view labelContainerName = "StageLabels";
    static constexpr std::string_view lockedSprite = "StageLocked";
    static constexpr std::string_view clearedSprite = "StageCleared";
    static constexpr std::string_view openSprite = "StageOpen";
    // Modes 1 and 2 show their mode's own picture whether cleared or open.
    static constexpr std::string_view modeSprites[] = {"StageOpen", "StageMode1", "StageMode2"};
    // Shown only while the button's world x is strictly inside this band.
    static constexpr float cullEdge = 16.0f;
    static constexpr float refreshDelay = 0.01f;

    std::shared_ptr<core::StageRecord> record = std::make_shared<core::StageRecord>();
    platform::Ref<platform::Image> sprite;
    // The button of the stage before this one; none for the first stage.
    platform::Ref<platform::GameObject> previousStage;
    platform::Ref<platform::Tk2dTextMesh> label;

    // The stage number of a button name; a name that is no prefix and number is stage 0, with a log line.
    static int NumberFromName(std::string_view name);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Refresh();
    void OnClick();
    void ResetScale();
    void OnStageModeChanged(bool shown);
    State state() const { return state_; }
    bool touchable() const;
    bool shown() const { return shown_; }

    static void RegisterMethods(platform::MethodTable& table);

private:
    State Classify() const;
    void SetLabelBright(bool bright);
    void SetTouch(bool on);
    void SpawnMarker(bool fromSet);

    State state_ = State::First;
    bool shown_ = true;
};

}  // namespace fern::ui
