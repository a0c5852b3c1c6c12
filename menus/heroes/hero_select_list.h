#pragma once

#include <vector>

#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "widgets/selected_item_info.h"

namespace fern::battle {
class HeroUnit;
}

namespace fern::ui {

// On the parent of the hero screen's hero objects: keeps them in step with the carousel's selection. Every
// hero but the selected one is grey, a locked selected hero is grey too under the lock marker, and the
// selected hero becomes the menus' current hero and the gear bag's filter.
class HeroSelectList : public platform::Behaviour {
public:
    static constexpr float greyTint = 0.5f;

    std::vector<platform::Ref<battle::HeroUnit>> heroes;
    platform::Ref<platform::GameObject> lockMarker;
    SelectedItemInfo lastSelection;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnItemSelected(const SelectedItemInfo& info);
    void OnSelectionCleared();
    void OnHeroPanelToggled(bool shown);

private:
    void ShowLockMarker(bool shown);
    static void SetTint(battle::HeroUnit& hero, float value);
};

}  // namespace fern::ui
