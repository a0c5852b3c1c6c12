/*
 * Exercises three ways of handing out goods: a panel that sells reward entries, a gift whose
 * progress follows purchased gems, and a claim line that pays the amount on its label. Each test
 * builds the widget from bare objects, fills its fields, runs a frame where start-up work is
 * needed, then calls the widget and looks at the outcome. The bag slots, the current stage and the
 * balances are static state outside the widgets, so tests set the slots or level they rely on and
 * compare balances before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "menus/map/gift_claim_button.h"
#include "menus/map/reward_claim.h"
#include "menus/map/reward_entry.h"
#include "menus/map/stage_reward_panel.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using platform::GameObject;

constexpr std::string_view kItem = "Hero1Weapon0";

class StageRewardsTest : public test::EngineTest {
protected:
    // A gear bag of this many slots, all free.
    void MakeBag(int slots) {
        core::Inventory::slots.clear();
        for (int number = 1; number <= slots; ++number)
            core::Inventory::slots.emplace_back(
                MakeObject(core::Keys::BagSlot(number))->AddComponent<platform::Image>());
    }
    static RewardEntry Entry(std::string_view item) {
        return {platform::Resources::Load<platform::Sprite>(std::string(core::Keys::spritePrefix) +
                                                            std::string(item))};
    }
    StageRewardPanel* MakePanel(int lines) {
        GameObject* root = MakeObject("StageRewardPanel");
        // Kept inactive while the lines and the confirm object are attached, so the panel wakes
        // with its fields already filled.
        root->SetActive(false);
        auto* panel = root->AddComponent<StageRewardPanel>();
        for (int i = 0; i < lines; ++i) {
            GameObject* line = MakeObject("Line" + std::to_string(i), root);
            line->AddComponent<platform::Image>();
            MakeObject("Price", line)->AddComponent<platform::Text>();
            panel->lines.emplace_back(line->AddComponent<RewardItemView>());
        }
        panel->confirm = MakeObject("Confirm", root);
        root->SetActive(true);
        return panel;
    }
    // Counts saved items under the keys of slots 1 to 4. The bags here have one slot, so an item
    // written past the end of the bag would be counted too.
    static int BagItems() {
        int held = 0;
        for (int number = 1; number <= 4; ++number)
            held += platform::PlayerPrefs::GetString(core::Keys::BagSlot(number)) == kItem ? 1 : 0;
        return held;
    }
};

TEST_F(StageRewardsTest, PricesFollowThePowerAndTheTierGemsForTheFirstLineCoinsForTheRest) {
    // The rows fit prices that scale with level + 1: 39 power costs 390 coins at level 0 and 390 *
    // 4 = 1560 at level 3, or 1, 2 and 4 gems at levels 0, 1 and 3. Power 19 is too little for a
    // single gem and comes out at 0.
    const struct {
        int power, level;
        bool first;
        int price;
    } cases[] = {{39, 0, true, 1}, {39, 0, false, 390}, {39, 3, true, 4}, {39, 3, false, 1560},
                 {39, 1, true, 2}, {19, 0, true, 0},    {0, 2, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.power) + " at " + std::to_string(c.level));
        EXPECT_EQ(StageRewardPanel::PriceOf(c.power, c.level, c.first), c.price);
    }
}

TEST_F(StageRewardsTest, LinesBeyondTheEntriesAreHiddenAndAFullBagRefusesBeforeSpending) {
    MakeBag(1);
    core::GameState::currentStage->level = 2;
    StageRewardPanel* panel = MakePanel(3);
    const RewardEntry entry = Entry(kItem);
    // A power of 0 would make the price 0, and the coin check at the end would then pass without
    // anything being charged.
    ASSERT_GT(entry.GetPower(), 0);
    panel->Show({entry, entry}, "Rewards");
    EXPECT_TRUE(panel->lines[1]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->lines[2]->gameObject()->activeSelf());
    EXPECT_TRUE(panel->lines[0]->inGems);
    EXPECT_FALSE(panel->lines[1]->inGems);
    EXPECT_EQ(panel->lines[1]->price, StageRewardPanel::PriceOf(entry.GetPower(), 2, false));

    core::SaveStore::ChangeCoins(100000, 0);
    const int coins = core::SaveStore::GetCoins();
    for (int buy = 0; buy < 2; ++buy) {
        SCOPED_TRACE(buy);
        // Buy leaves the item pending on the panel and ConfirmPurchase carries the purchase out,
        // so each round needs both calls.
        panel->lines[1]->Buy();
        EXPECT_EQ(panel->pendingItem, kItem);
        panel->ConfirmPurchase();
    }
    // The one slot took the first purchase; the second found the bag full and cost nothing.
    EXPECT_EQ(BagItems(), 1);
    // The item is saved with the level of the stage that sold it, under a key derived from its
    // slot's key.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(core::Keys::BagSlotLevel(core::Keys::BagSlot(1))), 2);
    EXPECT_EQ(core::SaveStore::GetCoins(), coins - panel->lines[1]->price);
}

TEST_F(StageRewardsTest, AGiftShowsItsProgressAndWaitsUnclaimedWhileTheBagIsFull) {
    MakeBag(1);
    core::SaveStore::AddPurchasedGems(250);
    // 250 purchased gems against each threshold: 100 is passed, so the text stops at 100/100; 1000
    // gives 250 / 1000 = 0.25; 0 shows a full bar and causes no division by zero.
    const struct {
        int threshold;
        std::string text;
        float fill;
    } cases[] = {{100, "100/100", 1.0f}, {1000, "250/1000", 0.25f}, {0, "0/0", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.threshold);
        GameObject* object = MakeObject("Gift" + std::to_string(c.threshold));
        object->SetActive(false);
        auto* gift = object->AddComponent<GiftClaimButton>();
        gift->threshold = c.threshold;
        gift->type = 3;
        // Two items against one free slot: the gift needs room for both, and neither may be placed
        // alone, which the empty bag at the end confirms.
        gift->items = {MakeObject(std::string(kItem)), MakeObject(std::string(kItem))};
        gift->claimButton = MakeObject("Claim", object);
        gift->claimButton->AddComponent<platform::Image>();
        gift->claimButton->AddComponent<platform::Button>();
        gift->fill = MakeObject("Fill", object)->AddComponent<platform::Image>();
        gift->progressText = MakeObject("Progress", object)->AddComponent<platform::Text>();
        object->SetActive(true);
        Step();
        EXPECT_EQ(gift->progressText->text(), c.text);
        EXPECT_FLOAT_EQ(gift->fill->fillAmount(), c.fill);
        gift->Claim();
        EXPECT_FALSE(gift->claimed());
        EXPECT_TRUE(gift->claimButton->activeSelf());
    }
    EXPECT_EQ(BagItems(), 0);
}

TEST_F(StageRewardsTest, AClaimLineReadsItsAmountFromItsLabelAndABadLabelGrantsNothing) {
    // The first character is skipped and the rest must be digits to the end: x25 gives 25, while
    // x12y gives 0 and not 12.
    const struct {
        const char* label;
        int amount;
    } cases[] = {{"x25", 25}, {"+300", 300}, {"xab", 0}, {"x", 0}, {"x12y", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject* object = MakeObject(std::string("Day") + c.label);
        // The label is in place before the claim line is added, because the line looks it up while
        // starting.
        MakeObject("Label", object)->AddComponent<platform::Text>()->SetText(c.label);
        auto* claim = object->AddComponent<RewardClaim>();
        Step();
        EXPECT_EQ(claim->amount, c.amount);
        const int gems = core::SaveStore::GetGems();
        claim->type = 2;
        claim->Claim();
        EXPECT_EQ(core::SaveStore::GetGems(), gems + c.amount);
    }
    EXPECT_TRUE(log().Contains("the label 'xab' holds no amount"));
}

TEST_F(StageRewardsTest, ClaimsAndGiftsCreditTheCurrencyTheirTypeNamesAndAnUnknownTypeNothing) {
    struct Balances {
        int coins, crystals, gems;
        bool operator==(const Balances&) const = default;
    };
    const auto now = [] {
        return Balances{core::SaveStore::GetCoins(), core::SaveStore::GetCrystals(),
                        core::SaveStore::GetGems()};
    };
    const struct {
        int type;
        Balances added;
    } cases[] = {{0, {40, 0, 0}}, {1, {0, 40, 0}}, {2, {0, 0, 40}}, {7, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto* claim = MakeObject("Day" + std::to_string(c.type))->AddComponent<RewardClaim>();
        claim->type = c.type;
        claim->amount = 40;
        auto* gift = MakeObject("Gift" + std::to_string(c.type))->AddComponent<GiftClaimButton>();
        gift->type = c.type;
        gift->amount = 40;
        const Balances before = now();
        claim->Claim();
        EXPECT_EQ(now(), (Balances{before.coins + c.added.coins, before.crystals + c.added.crystals,
                                   before.gems + c.added.gems}));
        gift->Claim();
        // Holds for type 7 as well: a gift of an unknown type counts as claimed although it pays
        // nothing.
        EXPECT_TRUE(gift->claimed());
        // A claimed gift pays once.
        gift->Claim();
        // One payment came from the claim line and one from the gift, so type 0 ends 80 coins up.
        EXPECT_EQ(now(), (Balances{before.coins + 2 * c.added.coins, before.crystals + 2 * c.added.crystals,
                                   before.gems + 2 * c.added.gems}));
    }
}

}  // namespace
}  // namespace fern::ui
