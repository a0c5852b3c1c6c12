#pragma once

#include <string>
#include <vector>

#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::ui {

struct RewardEntry;

// Builds a grid of gear-bag slots from a template slot, numbered column by column and named after the
// bag's keys, so every grid shows the same stored bag; the grid of the panel in use is the bag's slot list.
class GridSpawner : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> templateSlot;
    platform::Ref<platform::Transform> slotParent;
    float spacing = 0.0f;
    int columns = 0;
    int rows = 0;
    // Counts the slots made; the scene sets where it starts, as a rule 0.
    float slotCounter = 0.0f;
    std::vector<platform::Ref<platform::Image>> slotImages;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Once per spawner: a second build would number hidden copies on from the first grid.
    void Build();
    void PublishSlots();

    void OnPanelToggled(bool shown);
    void OnPanelObjectChosen(const std::vector<RewardEntry>& entries, std::string title);

private:
    bool built_ = false;
};

}  // namespace fern::ui
