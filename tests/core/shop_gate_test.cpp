/*
 * Checks the gate that compares a price with the player's balance and, when the balance is too
 * small, requests the shop on the matching tab. The fixture subscribes a recorder to the shop
 * event, so a test can tell whether a request was made and with which arguments. The gate only
 * decides; the balances must be the same afterwards.
 */
#include "core/shop_gate.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "core/message_events.h"
#include "core/save_store.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

// Keeps the latest shop request. Being optional, it separates "no request" from a request that
// carries any particular kind or flag.
struct ShopOpenings {
    inline static std::optional<std::pair<ShopKind, bool>> last;
    static void OnShop(ShopKind kind, bool open) { last = {kind, open}; }
};

class ShopGateTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ShopOpenings::last.reset();
        MessageEvents::ShopRequested.Add(&ShopOpenings::OnShop);
    }

    struct Wallet {
        int coins, crystals, gems;
        // Comparing whole wallets catches a spend in a currency other than the one being tested.
        bool operator==(const Wallet&) const = default;
    };
    static Wallet Now() { return {SaveStore::GetCoins(), SaveStore::GetCrystals(), SaveStore::GetGems()}; }
};

TEST_F(ShopGateTest, APriceTheBalanceCoversPassesAndOneAboveOpensTheShopOnThatTabSpendingNothing) {
    SaveStore::ChangeCoins(500, 0);
    SaveStore::ChangeCrystals(70, 0);
    SaveStore::ChangeGems(9, 0);
    // Balances are read back rather than assumed, since gems already start at 3 and 9 are added.
    const Wallet before = Now();
    struct Case {
        ShopKind currency;
        int balance;
    };
    const Case cases[] = {{ShopKind::Coins, before.coins},
                          {ShopKind::Crystals, before.crystals},
                          {ShopKind::Gems, before.gems}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.currency));
        EXPECT_EQ(ShopGate::Balance(c.currency), c.balance);
        ShopOpenings::last.reset();
        EXPECT_TRUE(ShopGate::Covers(c.currency, c.balance)) << "exactly the price is enough";
        EXPECT_TRUE(ShopGate::Covers(c.currency, 0));
        EXPECT_FALSE(ShopOpenings::last.has_value());

        // One above the balance is the smallest price that fails.
        EXPECT_FALSE(ShopGate::Covers(c.currency, c.balance + 1));
        ASSERT_TRUE(ShopOpenings::last.has_value());
        EXPECT_EQ(ShopOpenings::last->first, c.currency);
        EXPECT_TRUE(ShopOpenings::last->second);
        EXPECT_EQ(Now(), before);
    }
}

TEST_F(ShopGateTest, TheCloseSignalIsNoCurrencyAndOpensNothing) {
    EXPECT_EQ(ShopGate::Balance(ShopKind::Close), 0);
    // Even a price of 0 is refused for Close, although its balance reads as 0; the refusal is
    // logged and no shop is requested.
    EXPECT_FALSE(ShopGate::Covers(ShopKind::Close, 0));
    EXPECT_FALSE(ShopOpenings::last.has_value());
    EXPECT_TRUE(log().Contains("cannot be paid"));
}

}  // namespace
}  // namespace fern::core
