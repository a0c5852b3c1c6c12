#pragma once

#include <vector>

#include "core/hero_body.h"
#include "core/unit_info.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "widgets/selected_item_info.h"

namespace fern::ui {

// The hero screen's gear slot views: they vanish while the carousel changes page and flip back in once an
// unlocked hero is current. A locked hero leaves them hidden.
class ChildTweenGroup : public platform::Behaviour {
public:
    static constexpr float flipSeconds = 0.15f;
    static constexpr float flipStartDegrees = 180.0f;

    // Its own transform and every one below, in child order, but the skipped ones and the trash slot.
    std::vector<platform::Ref<platform::Transform>> members;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSelectionCleared();
    void OnItemSelected(const SelectedItemInfo& info);
    void OnHeroChanged(core::HeroBody* hero, core::UnitInfo* info);

private:
    void CollectMembers(platform::Transform* at);
    static void FlipIn(platform::Transform* member);
};

}  // namespace fern::ui
