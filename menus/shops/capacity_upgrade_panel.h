#pragma once

#include <string_view>
#include <vector>

#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The item screen's bag capacity: shown with the item bag, it offers an upgrade for Gems (20, 40, then 60)
// behind a confirmation, until the capacity reaches its top of 6.
class CapacityUpgradePanel : public platform::Behaviour {
public:
    static constexpr std::string_view forwardSeparator = "/";
    static constexpr float backdropAlpha = 0.75f;

    std::vector<platform::Ref<platform::Component>> children;
    platform::Ref<platform::Graphic> backdrop;
    platform::Ref<platform::Graphic> confirmBackdrop;
    platform::Ref<platform::GameObject> confirmWindow;
    platform::Ref<platform::Text> capacityText;
    platform::Ref<platform::Text> confirmPriceText;
    // Filled to capacity / 6.
    platform::Ref<platform::Image> capacityBar;
    platform::Ref<platform::GameObject> upgradeButton;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBagToggled(bool shown);
    void Refresh();
    void Close();
    void OpenConfirm();
    void CloseConfirm();
    void Upgrade();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void Fade(const platform::Ref<platform::Graphic>& graphic, float alpha);
};

}  // namespace fern::ui
