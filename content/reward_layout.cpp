/*
 * Turns the reward shop and gift records into rows of ContentData's rewards and then judges those
 * rows together. ReadShop and ReadGift append one row per record, in reading order. Check looks up
 * item names and counts shops, so it has to run after the shop, gift and item records are in.
 * Current gives the rows to the code that builds the panel.
 */
#include "content/reward_layout.h"

#include <array>
#include <string_view>

#include "content/content_data.h"
#include "content/reward_panel_content.h"

namespace fern::content {

namespace {

// The index of a reward here becomes the gift's type number, so the order is fixed: "Gems" is
// found at 2 and stored as type 2. kItemsGift has to stay the index of "Items".
constexpr std::array<std::string_view, 4> kGiftRewards = {"Coins", "Crystals", "Gems", "Items"};
constexpr int kItemsGift = 3;

bool RewardCheckItems(const ContentData& data, const std::vector<DataName>& items, DataErrors& errors) {
    for (const DataName& item : items) {
        if (data.FindItem(item.name)) continue;
        item.Fail(errors, "no item \"" + item.name + "\"");
        return false;
    }
    return true;
}

}  // namespace

void RewardLayout::ReadShop(DataRecord& record, ContentData& data) {
    Shop& shop = data.rewards.shops.emplace_back();
    shop.place = record.Name("id");
    shop.items = record.Names("items");
    shop.english = record.String("english");
    shop.chinese = record.String("chinese");
    shop.at = record.Pair("at");
}

void RewardLayout::ReadGift(DataRecord& record, ContentData& data) {
    Gift& gift = data.rewards.gifts.emplace_back();
    gift.place = record.Name("id");
    gift.name = gift.place.name;
    gift.claimButton = RewardPanelContent::GiftClaimObject(gift.name);
    const std::string reward = record.String("reward");
    // -1 marks a reward that matched no entry, which the test after the loop turns into an error
    // unless the record has failed already.
    gift.type = -1;
    for (std::size_t i = 0; i < kGiftRewards.size(); ++i)
        if (kGiftRewards[i] == reward) gift.type = static_cast<int>(i);
    if (gift.type < 0 && !record.failed())
        record.Fail(record.ValueOf("reward"),
                    "unknown reward \"" + reward + "\" (Coins, Crystals, Gems or Items)");
    gift.threshold = record.Int("threshold");
    if (!record.failed() && gift.threshold < 0)
        record.Fail(record.ValueOf("threshold"), "a gift's threshold is 0 or more");
    if (record.Has("amount")) gift.amount = record.Int("amount");
    if (record.Has("items")) gift.items = record.Names("items");
    gift.at = record.Pair("at");
}

void RewardLayout::Check(ContentData& data, DataErrors& errors) {
    const Records& rewards = data.rewards;
    if (rewards.shops.size() > 1) {
        rewards.shops[1].place.Fail(errors, "a second rewardShop: the home scene has one stage reward shop");
        return;
    }
    for (const Shop& shop : rewards.shops) {
        // Too few items is an error and extra ones are accepted: with three lines, two items fail
        // and five pass.
        if (shop.items.size() < std::size(RewardPanelContent::lineObjects)) {
            shop.place.Fail(
                errors, "the reward shop offers " + std::to_string(shop.items.size()) + " items for its " +
                            std::to_string(std::size(RewardPanelContent::lineObjects)) + " lines");
            return;
        }
        if (!RewardCheckItems(data, shop.items, errors)) return;
    }
    for (const Gift& gift : rewards.gifts) {
        // Only an Items gift must name items, but a list given with another reward type is still
        // looked up below.
        if (gift.type == kItemsGift && gift.items.empty()) {
            gift.place.Fail(errors, "an Items gift names no items");
            return;
        }
        if (!RewardCheckItems(data, gift.items, errors)) return;
    }
}

const RewardLayout::Records& RewardLayout::Current() {
    return ContentData::Current().rewards;
}

}  // namespace fern::content
