/*
 * Keeps a level-up marker on the tagged heroes that have points to spend and sets the depth of the
 * camera that draws the markers. While enabled it listens to three events: the team view and hero
 * panel toggles set the depth and then refresh, and a stats change only refreshes. Refresh works
 * from the scene itself, comparing each hero's points with the marker found under it, so no list
 * of markers has to be kept in step.
 */
#include "menus/heroes/level_up_markers.h"

#include <string>

#include "battle/heroes/hero_unit.h"
#include "core/event_hub.h"
#include "core/keys.h"
#include "core/tags.h"
#include "menus/heroes/level_up_marker.h"
#include "platform/objects/component.h"
#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"
#include "platform/physics2d/collider_2d.h"

namespace fern::ui {

// The camera comes from this object or its parents and replaces whatever was wired; it starts at
// the back depth.
void LevelUpMarkers::Start() {
    markerCamera = GetComponentInParent<platform::Camera>();
    SetCameraDepth(false);
}

void LevelUpMarkers::OnEnable() {
    core::EventHub::TeamViewToggled.Add(this, &LevelUpMarkers::OnTeamViewToggled);
    core::EventHub::HeroPanelToggled.Add(this, &LevelUpMarkers::OnHeroPanelToggled);
    core::EventHub::HeroStatsChanged.Add(this, &LevelUpMarkers::OnHeroStatsChanged);
}

void LevelUpMarkers::OnDisable() {
    core::EventHub::TeamViewToggled.Remove(this, &LevelUpMarkers::OnTeamViewToggled);
    core::EventHub::HeroPanelToggled.Remove(this, &LevelUpMarkers::OnHeroPanelToggled);
    core::EventHub::HeroStatsChanged.Remove(this, &LevelUpMarkers::OnHeroStatsChanged);
}

void LevelUpMarkers::SetCameraDepth(bool front) {
    if (markerCamera) markerCamera->depth = front ? frontDepth : backDepth;
}

// The opposite of the hero panel's toggle: showing the team view sends the camera back. The last
// toggle raised decides the depth.
void LevelUpMarkers::OnTeamViewToggled(bool shown) {
    SetCameraDepth(!shown);
    Refresh();
}

void LevelUpMarkers::OnHeroPanelToggled(bool shown) {
    SetCameraDepth(shown);
    Refresh();
}

void LevelUpMarkers::OnHeroStatsChanged(core::HeroBody*) {
    Refresh();
}

void LevelUpMarkers::Refresh() {
    // A hero at 3 points with no marker gets one, a second pass finds it and adds nothing, and a
    // pass at 0 points destroys it.
    for (platform::GameObject* object : platform::GameObject::FindGameObjectsWithTag(core::Tags::hero)) {
        auto* hero = object->GetComponent<battle::HeroUnit>();
        if (!hero || !hero->Stats()) continue;
        auto* marker = object->GetComponentInChildren<LevelUpMarker>();
        if (hero->Stats()->points <= 0) {
            if (marker) platform::Destroy(marker->gameObject());
            continue;
        }
        if (marker || !markerPrefab) continue;
        auto* collider = object->GetComponent<platform::Collider2D>();
        // The collider's upper right corner in world space, or the hero's own position without
        // one. Parenting the copy to the hero lets the next pass find it.
        const platform::Vector3 corner =
            collider ? collider->bounds().max() : object->transform()->position();
        platform::GameObject* copy = platform::Instantiate(
            markerPrefab.get(), corner, platform::Quaternion::identity(), object->transform());
        // The template waits switched off in the scene.
        if (copy) copy->SetActive(true);
    }
}

void LevelUpMarkers::StartBattle() {
    platform::SceneManager::LoadScene(core::Keys::battleSceneName);
}

void LevelUpMarkers::RegisterMethods(platform::MethodTable& table) {
    table.Method("StartBattle", &LevelUpMarkers::StartBattle);
}

}  // namespace fern::ui
