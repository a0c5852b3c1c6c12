#pragma once

#include <string>
#include <vector>

#include "menus/map/reward_entry.h"
#include "menus/map/reward_item_view.h"
#include "platform/base/math.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// A stage's reward shop: equipment items priced by their power and the tier chosen on the map, the first in
// Gems and the others in Coins; a purchase is confirmed, placed in the gear bag at the tier, then paid.
class StageRewardPanel : public platform::Behaviour {
public:
    static constexpr float slideSeconds = 0.3f;
    static constexpr float backdropAlpha = 0.75f;
    static constexpr float confirmAlpha = 0.7f;
    static constexpr platform::Vector3 closedLift{0.0f, 3.0f, 0.0f};

    std::vector<platform::Ref<RewardItemView>> lines;
    platform::Ref<platform::GameObject> list;
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Graphic> backdrop;
    platform::Ref<platform::GameObject> confirm;
    platform::Ref<platform::Graphic> confirmBackdrop;

    std::string pendingItem;
    int pendingPrice = 0;
    bool pendingInGems = false;

    // Line 0 costs power / 20 (whole) Gems, every other line power × 10 Coins, each times the tier plus one.
    static int PriceOf(int power, int level, bool firstLine);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(const std::vector<RewardEntry>& entries, std::string titleText);
    void OnRewardChosen(int price, std::string itemName, bool inGems);
    void ConfirmPurchase();
    void CancelPurchase();
    void Close();
    void OnPanelClosed();
    void HideConfirm();
    void HideList();

    static void RegisterMethods(platform::MethodTable& table);

private:
    platform::Vector3 home_;
    platform::Vector3 listHome_;
};

}  // namespace fern::ui
