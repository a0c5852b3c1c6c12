/*
 * Reads the reward amount from the label at start, then on a claim credits a currency or places
 * one item and marks the line on the calendar. Without a label, the amount already set stands.
 */
#include "menus/map/reward_claim.h"

#include <charconv>
#include <string>

#include "core/inventory.h"
#include "menus/daily/daily_reward_panel.h"
#include "menus/map/currency_reward.h"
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
    // Skips the prefix: "x50" parses as 50. An empty or one-character label gives an empty range,
    // caught below.
    const char* first = text.size() > 1 ? text.data() + 1 : text.data() + text.size();
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, parsed);
    // The whole rest must be a number that fits an int, so "x5k" grants 0, not 5.
    if (first == last || error != std::errc() || end != last) {
        platform::Log::Warning("RewardClaim on '" + name() + "': the label '" + text +
                               "' holds no amount; it grants 0");
        amount = 0;
        return;
    }
    amount = parsed;
}

void RewardClaim::Claim() {
    if (!CurrencyReward::Credit(type, amount) && type == CurrencyReward::itemsType && target)
        core::Inventory::PutItemInEmptySlot(target->name(), false);
    // Looks again in case Start found no calendar or has not run yet.
    if (!calendar) calendar = GetComponentInParent<DailyRewardPanel>();
    if (calendar) calendar->PlaceClaimMarker(transform());
}

}  // namespace fern::ui
