/*
 * Lays out a centred row of numbered wave nodes when the panel wakes, then steps a marker along it
 * as the field resets. The build fills the node list from left to right, and the index into that
 * list is the current wave, counted from 0. Each reset hides the node just passed, plays the burst
 * and the sound, and sends the marker on to the next node. Two toggle events hide the row for a
 * while, and the clearing of all waves switches the object off.
 */
#include "battle/hud/grid_layout_panel.h"

#include <string>

#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/sprite/tk2d_text_mesh.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using platform::Vector3;

namespace {

constexpr float kStepVolume = 0.6f;
constexpr float kStepPitch = 3.0f;

}  // namespace

void GridLayoutPanel::Awake() {
    // The count is fixed here once for the stage; a stage with a single wave gets no nodes, and
    // the node list stays empty.
    nodeCount = core::GameState::currentStage->gridCount;
    if (nodeCount > 1) Build();
}

void GridLayoutPanel::OnEnable() {
    core::GameEvents::FieldReset.Add(this, &GridLayoutPanel::OnFieldReset);
    core::GameEvents::StageClearStep.Add(this, &GridLayoutPanel::OnStageClearStep);
    core::EventHub::SettingsToggled.Add(this, &GridLayoutPanel::OnSettingsToggled);
    core::GameEvents::ItemBagToggled.Add(this, &GridLayoutPanel::OnItemBagToggled);
}

void GridLayoutPanel::OnDisable() {
    core::GameEvents::FieldReset.Remove(this, &GridLayoutPanel::OnFieldReset);
    core::GameEvents::StageClearStep.Remove(this, &GridLayoutPanel::OnStageClearStep);
    core::EventHub::SettingsToggled.Remove(this, &GridLayoutPanel::OnSettingsToggled);
    core::GameEvents::ItemBagToggled.Remove(this, &GridLayoutPanel::OnItemBagToggled);
}

// The row is centred on the panel: whole units for an odd count, half a spacing off for an even one.
float GridLayoutPanel::FirstX() const {
    // With spacing 100, five nodes start at 100 * (-4 / 2) = -200 and end at 200; four start at
    // -200 + 50 = -150 and end at 150.
    if (nodeCount % 2 == 1) return static_cast<float>(spacing * ((1 - nodeCount) / 2));
    return static_cast<float>(-spacing * (nodeCount / 2)) + static_cast<float>(spacing) * 0.5f;
}

void GridLayoutPanel::Build() {
    if (!nodePrefab) return;
    const float x0 = FirstX();
    const Vector3 panel = transform()->position();
    platform::Transform* connectors = transform()->Find(connectorsName);
    for (int i = 0; i < nodeCount; ++i) {
        const float x = x0 + static_cast<float>(i * spacing);
        platform::GameObject* node = platform::Instantiate(nodePrefab.get(), transform());
        if (!node) continue;
        node->SetActive(true);
        node->transform()->SetLocalScale(Vector3::one());
        node->transform()->SetLocalPosition({x, 0.0f, 0.0f});
        // The local position above lets the parent's scale turn x into a world x; this call keeps
        // that x and takes height and depth from the panel.
        node->transform()->SetPosition({node->transform()->position().x, panel.y, panel.z});
        if (auto* label = node->GetComponentInChildren<platform::Tk2dTextMesh>())
            label->SetText(std::to_string(i + 1));
        nodes.emplace_back(node);
        // A connector follows every node but the last, so three nodes get two connectors.
        if (i + 1 >= nodeCount || !connectorPrefab || !connectors) continue;
        platform::GameObject* link = platform::Instantiate(connectorPrefab.get(), connectors);
        if (!link) continue;
        link->SetActive(true);
        link->transform()->SetLocalScale(Vector3::one());
        link->transform()->SetLocalPosition({x, 0.0f, 0.0f});
        // Connectors hang under another parent, so the node's world x is copied to line them up
        // with the row.
        link->transform()->SetPosition({node->transform()->position().x, panel.y, panel.z});
    }
    if (marker && !nodes.empty()) {
        // The marker joins the nodes' parent first, so that the first node's local position means
        // the same place for both.
        marker->transform()->SetParent(transform(), true);
        marker->transform()->SetLocalPosition(nodes.front()->transform()->localPosition());
    }
}

void GridLayoutPanel::OnFieldReset() {
    // The last node is never passed: with three nodes the index goes 0, 1, 2 and then stays. The
    // size check covers a row that was not built.
    if (nodeCount <= 0 || index >= nodeCount - 1 || index >= static_cast<int>(nodes.size())) return;
    platform::GameObject* passed = nodes[static_cast<std::size_t>(index)].get();
    if (passed) {
        passed->SetActive(false);
        if (burst) {
            const Vector3 at = passed->transform()->position();
            burst->transform()->SetPosition({at.x, at.y, burstDepth});
            burst->Play();
        }
    }
    core::AudioHub::PlaySfx(stepClip, core::SfxVolume(kStepVolume), core::SfxPitch(kStepPitch), false, 0.0f);
    ++index;
    platform::GameObject* next =
        index < static_cast<int>(nodes.size()) ? nodes[static_cast<std::size_t>(index)].get() : nullptr;
    if (marker && next)
        platform::Tweens::To(marker->transform(), markerSeconds, "position", next->transform()->position(),
                             {.ease = platform::EaseType::EaseOutQuad, .delay = markerDelay});
}

void GridLayoutPanel::OnStageClearStep(core::ClearStep step) {
    if (step == core::ClearStep::AllWavesCleared) gameObject()->SetActive(false);
}

void GridLayoutPanel::ShrinkWhile(bool shown) {
    // Only the scale changes, so the object stays active and its handlers stay registered for the
    // event that brings the row back.
    transform()->SetLocalScale(shown ? Vector3::zero() : Vector3::one());
}

void GridLayoutPanel::OnSettingsToggled(bool shown) {
    ShrinkWhile(shown);
}

void GridLayoutPanel::OnItemBagToggled(bool shown) {
    ShrinkWhile(shown);
}

}  // namespace fern::battle
