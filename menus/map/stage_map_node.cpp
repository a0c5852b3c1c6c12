/*
 * Shows a treasure as already collected, ready to collect, or waiting for its stage to be cleared.
 * Refresh chooses from a saved flag per node and tier and from the linked StageButton's record; it
 * runs at Start and shortly after the level chooser closes. OnClick saves the flag, switches the
 * node off and announces its position. GameState::currentStage must be set, since its level is
 * part of the flag's key.
 */
#include "menus/map/stage_map_node.h"

#include "core/checked_prefs.h"
#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/ui_utils.h"
#include "menus/map/marker_pulse.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/persistence/player_prefs.h"
#include "platform/sprite/tk2d_ui_item.h"

namespace fern::ui {

namespace {

constexpr float kFadedNode = 0.75f;
constexpr float kFadedSecond = 0.5f;

}  // namespace

// Pads to two digits: 7 gives "TreasureNode07" and 12 gives "TreasureNode12". Larger and negative
// numbers get no extra zero.
std::string StageMapNode::NameFor(int stage) {
    return std::string(namePrefix) + (stage >= 0 && stage < 10 ? "0" : "") + std::to_string(stage);
}

void StageMapNode::Awake() {
    image = GetComponent<platform::Image>();
}

void StageMapNode::OnEnable() {
    core::EventHub::StageModeChanged.Add(this, &StageMapNode::OnStageModeChanged);
}

void StageMapNode::OnDisable() {
    core::EventHub::StageModeChanged.Remove(this, &StageMapNode::OnStageModeChanged);
}

void StageMapNode::Start() {
    Refresh();
}

void StageMapNode::OnStageModeChanged(bool shown) {
    // The delay lets the StageButton sync its record first; it handles this same event, and
    // Refresh reads that record.
    if (!shown) Invoke("Refresh", refreshDelay);
}

bool StageMapNode::visited() const {
    // The object's name is part of the key, so a renamed node no longer finds what was saved under
    // its old name.
    return core::CheckedPrefs::GetInt(
               core::Keys::MapNodeVisited(name(), core::GameState::currentStage->level)) != 0;
}

void StageMapNode::Refresh() {
    if (visited()) {
        core::UiUtils::SetSpriteByName(image.get(), visitedSprite);
        SetTouch(false);
        MarkerPulse::Stop(marker.get());
        return;
    }
    core::UiUtils::SetSpriteByName(image.get(), unvisitedSprite);
    // A node without a stageButton counts as uncleared, so it is faded and its touch is switched
    // off.
    if (stageButton && stageButton->record->IsCleared()) {
        if (image) image->SetColor(platform::Color::white());
        if (secondGraphic) secondGraphic->SetColor(platform::Color::white());
        MarkerPulse::Start(marker.get(), 1.0f, pulseScale, pulseSeconds);
        SetTouch(true);
        return;
    }
    if (image) image->SetColor({1.0f, 1.0f, 1.0f, kFadedNode});
    if (secondGraphic) secondGraphic->SetColor({1.0f, 1.0f, 1.0f, kFadedSecond});
    SetTouch(false);
    MarkerPulse::Stop(marker.get());
}

void StageMapNode::OnClick() {
    core::UiUtils::SetSpriteByName(image.get(), visitedSprite);
    platform::PlayerPrefs::SetInt(core::Keys::MapNodeVisited(name(), core::GameState::currentStage->level),
                                  1);
    SetTouch(false);
    core::EventHub::RaiseMapNodeClicked(transform()->position());
    MarkerPulse::Stop(marker.get());
}

void StageMapNode::SetTouch(bool on) {
    if (auto* item = GetComponent<platform::Tk2dUIItem>()) item->SetEnabled(on);
}

void StageMapNode::RegisterMethods(platform::MethodTable& table) {
    table.Method("Refresh", &StageMapNode::Refresh);
    table.Method("OnClick", &StageMapNode::OnClick);
}

}  // namespace fern::ui
