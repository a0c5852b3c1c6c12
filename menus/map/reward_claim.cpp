#include "menus/map/reward_claim.h"

#include <charconv>
#include <string>

#include "core/inventory.h"
#include "core/save_store.h"
#include "menus/daily/daily_reward_panel.h"
#include "platform/base/log.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void RewardClaim::Start() {
    calendar = GetComponentInParent<DailyRewardPanel>();
    const auto* label = GetComponentInChildren<platform::Text>();
    if (!label) return;
    const std::string& text = label->text();
    int parsed = 0;
    const char* first = text.size() > 1 ? text.data() + 1 : text.data() + text.size();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (first == last || error != std::errc() || end != last) {
        platform::Log::Warning("RewardClaim on '" + name() + "': the label '" + text +
                               "' holds no amount; it grants 0");
        amount = 0;
        return;
    }
    amount = parsed;
}

void RewardClaim::Claim() {
    switch (type) {
        case 0:
            core::SaveStore::ChangeCoins(amount, 0);
            break;
        case 1:
            core::SaveStore::ChangeCrystals(amount, 0);
            break;
        case 2:
            core::SaveStore::ChangeGems(amount, 0);
            break;
        case 3:
            if (target) core::Inventory::PutItemInEmptySlot(target->name(), false);
            break;
        default:
            break;
    }
    if (!calendar) calendar = GetComponentInParent<DailyRewardPanel>();
    if (calendar) calendar->PlaceClaimMarker(transform());
}

}  // namespace fern::ui
