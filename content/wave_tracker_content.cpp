#include "content/wave_tracker_content.h"

#include <string>

#include "battle/hud/grid_layout_panel.h"
#include "content/battle_hud_content.h"
#include "content/content_data.h"
#include "content/prefab_parts.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/render/particle_system.h"
#include "platform/sprite/tk2d_sprite.h"
#include "platform/sprite/tk2d_text_mesh.h"

namespace fern::content {

using platform::GameObject;

void WaveTrackerContent::Add() {
    GameObject* root = GameObject::Create(std::string(trackerObject));
    // Wired while inactive, so its awake finds every part in place.
    root->SetActive(false);
    const BattleHudContent::Layout& places = ContentData::Current().battleHud;
    root->transform()->SetPosition(places.waveTrackerAt);
    GameObject* node = PrefabParts::Child(root, "WaveNode");
    node->AddComponent<platform::Tk2dSprite>();
    PrefabParts::Child(node, "Number")->AddComponent<platform::Tk2dTextMesh>();
    node->SetActive(false);
    GameObject* link = PrefabParts::Child(root, "WaveLink");
    link->AddComponent<platform::Tk2dSprite>();
    link->SetActive(false);
    PrefabParts::Child(root, std::string(battle::GridLayoutPanel::connectorsName));
    GameObject* marker = PrefabParts::Child(root, "WaveMarker");
    marker->AddComponent<platform::Tk2dSprite>();
    auto* burst = PrefabParts::Child(root, "WaveBurst")->AddComponent<platform::ParticleSystem>();
    burst->loop = false;
    burst->playOnAwake = false;

    auto* panel = root->AddComponent<battle::GridLayoutPanel>();
    panel->spacing = places.waveNodeSpacing;
    panel->nodePrefab = node;
    panel->connectorPrefab = link;
    panel->marker = marker;
    panel->burst = burst;
    root->SetActive(true);
}

}  // namespace fern::content
