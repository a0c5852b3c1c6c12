/*
 * Instantiates markers under this object or its set holder child and keeps a handle to each, so
 * that one event can destroy them together. Both spawn methods add to the same list, and
 * OnStageModeChanged walks it when the mode turns off. That event is heard only while the
 * component is enabled.
 */
#include "menus/map/event_spawner.h"

#include <string>

#include "core/event_hub.h"
#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"

namespace fern::ui {

void EventSpawner::OnEnable() {
    core::EventHub::StageModeChanged.Add(this, &EventSpawner::OnStageModeChanged);
}

void EventSpawner::OnDisable() {
    core::EventHub::StageModeChanged.Remove(this, &EventSpawner::OnStageModeChanged);
}

void EventSpawner::Spawn(platform::Vector3 position) {
    if (!markerPrefab) {
        platform::Log::Warning("EventSpawner on '" + name() + "': no marker prefab");
        return;
    }
    // The lift raises the marker above the given point: y 1.0 becomes 1.3. SpawnFromSet uses its
    // position unlifted.
    platform::GameObject* marker = platform::Instantiate(markerPrefab.get(), position + markerLift,
                                                         platform::Quaternion::identity(), transform());
    if (!marker) return;
    marker->SetActive(true);
    spawned.emplace_back(marker);
}

void EventSpawner::SpawnFromSet(platform::Vector3 position) {
    platform::Transform* holder = transform()->Find(setHolderName);
    if (!setPrefab || !holder) {
        platform::Log::Warning("EventSpawner on '" + name() + "': no set prefab or no child " +
                               std::string(setHolderName));
        return;
    }
    platform::GameObject* marker =
        platform::Instantiate(setPrefab.get(), position, platform::Quaternion::identity(), holder);
    if (!marker) return;
    // Sets the marker's own scale to 1 under the holder, whatever scale the prefab carries.
    marker->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    marker->SetActive(true);
    spawned.emplace_back(marker);
}

void EventSpawner::OnStageModeChanged(bool on) {
    if (on) return;
    for (const platform::Ref<platform::GameObject>& marker : spawned)
        if (marker) platform::Destroy(marker.get());
}

}  // namespace fern::ui
