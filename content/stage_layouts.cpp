/*
 * Turns a stage plan into an inactive layout object under the manager, with a spawner holding the
 * waves and one child object for each slot. Slots and wave entries are matched by index, so both
 * keep the plan's order.
 */
#include "content/stage_layouts.h"

#include <string>

#include "battle/units/stage_layout.h"
#include "battle/units/wave_spawner.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"

namespace fern::content {

using platform::GameObject;

namespace {

// An empty name becomes a null entry instead of being dropped, so later names keep their slots:
// "A", "", "B" puts B in slot 2.
battle::EnemyWave WaveOf(const std::vector<std::string_view>& names) {
    battle::EnemyWave wave;
    for (std::string_view name : names)
        wave.entries.emplace_back(name.empty() ? nullptr : platform::Resources::LoadPrefab(name));
    return wave;
}

}  // namespace

GameObject* StageLayouts::Add(platform::Transform* manager, const StageLayoutPlan& plan) {
    // The layouts are the manager's children; their slots are theirs.
    int number = 0;
    // Counts the layouts already there, ignoring other children, so the first call makes Stage0
    // and the next Stage1.
    for (const platform::Transform* child : manager->children())
        if (child->gameObject()->GetComponent<battle::StageLayout>()) ++number;
    GameObject* layout = GameObject::Create("Stage" + std::to_string(number));
    layout->transform()->SetParent(manager, false);
    // Switched on by the manager only when its stage is played.
    layout->SetActive(false);
    layout->AddComponent<battle::StageLayout>();
    auto* spawner = layout->AddComponent<battle::WaveSpawner>();
    for (const std::vector<std::string_view>& names : plan.waves)
        spawner->waves.push_back(WaveOf(names));
    for (std::size_t i = 0; i < plan.slots.size(); ++i) {
        GameObject* slot = GameObject::Create("Slot" + std::to_string(i));
        slot->transform()->SetParent(layout->transform(), false);
        // Set after parenting, because these are world positions.
        slot->transform()->SetPosition(plan.slots[i]);
    }
    return layout;
}

}  // namespace fern::content
