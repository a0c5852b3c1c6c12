/*
 * Clones a template slot into a columns by rows grid and assigns the clones' images to the shared
 * list core::Inventory::slots. The grid is built once, from Start. After that, a toggle of the
 * hero or item upgrade panel, or the choice of a panel object, assigns the list again, so among
 * several enabled spawners the last one to handle an event owns the list.
 */
#include "menus/gear/grid_spawner.h"

#include <string>

#include "core/event_hub.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/progress_events.h"
#include "platform/base/log.h"
#include "platform/objects/engine.h"

namespace fern::ui {

void GridSpawner::Start() {
    Build();
}

void GridSpawner::OnEnable() {
    core::EventHub::HeroPanelToggled.Add(this, &GridSpawner::OnPanelToggled);
    core::EventHub::ItemUpgradePanelToggled.Add(this, &GridSpawner::OnPanelToggled);
    core::ProgressEvents::PanelObjectChosen.Add(this, &GridSpawner::OnPanelObjectChosen);
}

void GridSpawner::OnDisable() {
    core::EventHub::HeroPanelToggled.Remove(this, &GridSpawner::OnPanelToggled);
    core::EventHub::ItemUpgradePanelToggled.Remove(this, &GridSpawner::OnPanelToggled);
    core::ProgressEvents::PanelObjectChosen.Remove(this, &GridSpawner::OnPanelObjectChosen);
}

void GridSpawner::Build() {
    if (built_) return;
    // Set before the checks below, so a spawner without a template or parent warns once and does
    // not try again.
    built_ = true;
    platform::GameObject* original = templateSlot.get();
    if (!original || !slotParent) {
        platform::Log::Warning("GridSpawner: no template slot or parent; no bag grid built");
        return;
    }
    const platform::Vector3 origin = original->transform()->localPosition();
    const float depth = original->transform()->position().z;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Counted before the slot is named: from a start of 0 with 3 rows, column 0 takes
            // numbers 1 to 3 and column 1 begins at 4. A failed clone still uses up its number, so
            // later slots keep their keys.
            slotCounter += 1.0f;
            platform::GameObject* slot = platform::Instantiate(original, slotParent.get());
            if (!slot) continue;
            slot->transform()->SetLocalScale(platform::Vector3::one());
            // Rows run downwards: with origin (10, 20) and spacing 2, column 1, row 2 lands at
            // (12, 16).
            slot->transform()->SetLocalPosition({origin.x + static_cast<float>(column) * spacing,
                                                 origin.y - static_cast<float>(row) * spacing, depth});
            slot->SetName(core::Keys::BagSlot(static_cast<int>(slotCounter)));
            slotImages.emplace_back(slot->GetComponent<platform::Image>());
        }
    }
    PublishSlots();
    original->SetActive(false);
}

void GridSpawner::PublishSlots() {
    core::Inventory::slots = slotImages;
}

void GridSpawner::OnPanelToggled(bool) {
    PublishSlots();
}

void GridSpawner::OnPanelObjectChosen(const std::vector<RewardEntry>&, std::string) {
    PublishSlots();
}

}  // namespace fern::ui
