#pragma once

#include <memory>
#include <string_view>

#include "core/equipment_item.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/sprite/sprite.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// One item of a stage's reward shop: its picture, its price in Gems or Coins, a press that shows the item.
class RewardItemView : public platform::Behaviour {
public:
    static constexpr std::string_view badgeName = "Badge";

    platform::Ref<core::EquipmentItem> item;
    int price = 0;
    // Takes the item named like its object when it starts.
    bool loadOnStart = false;
    bool inGems = false;
    // Shows the item at level 0 rather than the stage's tier.
    bool showLevelZero = false;

    void Start() override;
    void Setup(int newPrice, std::shared_ptr<const platform::Sprite> sprite, bool priceInGems);
    void Buy();
    void ShowInfo();
    void HideInfo();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
