/*
 * Checks the exchange of gems for coins or crystals: a button with a kind, a gem price and an
 * amount either trades or leaves the balances alone. Each case sets the gem balance, calls Buy,
 * then reads the balances and the notices raised. Notices arrive through a static event whose
 * handler writes into the running test's list, so SetUp must point it there before a button can
 * raise one.
 */
#include "menus/shops/gem_purchase_button.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/save_store.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/render/particle_system.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using core::SaveStore;

// The handler is a plain function without captures, so it reaches the test's list through this
// pointer.
std::vector<core::NoticeKind>* notices = nullptr;
void OnNotice(core::NoticeKind kind) {
    notices->push_back(kind);
}

class GemPurchaseButtonTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        notices = &seen;
        core::MessageEvents::NoticeRequested.Add(&OnNotice);
        SaveStore::ChangeGems(0, SaveStore::GetGems());
    }

    GemPurchaseButton* MakeButton(int kind, int cost, int amount) {
        platform::GameObject* row = MakeObject("ExchangeRow");
        row->transform()->SetPosition({30.0f, 40.0f, 0.0f});
        GemPurchaseButton* button = MakeObject("Exchange", row)->AddComponent<GemPurchaseButton>();
        button->kind = kind;
        button->gemCost = cost;
        button->amount = amount;
        return button;
    }

    std::vector<core::NoticeKind> seen;
};

TEST_F(GemPurchaseButtonTest, ExchangesAtItsPriceAndRefusesBelowItOrForAnUnknownKind) {
    struct Case {
        const char* label;
        int kind, gems;
        int coins, crystals, gemsLeft;
        bool gemsShort;
    };
    const Case cases[] = {
        {"coins at the price", 0, 50, 1000, 0, 0, false},
        {"crystals above the price", 1, 70, 0, 1000, 20, false},
        {"one Gem short", 0, 49, 0, 0, 49, true},
        {"unknown kind", 2, 50, 0, 0, 50, false},
        {"negative kind", -1, 50, 0, 0, 50, false},
    };
    auto* effect = MakeComponent<platform::ParticleSystem>(std::string(GemPurchaseButton::gemEffectObject));
    effect->transform()->SetPosition({0.0f, 0.0f, 7.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int coins = SaveStore::GetCoins();
        const int crystals = SaveStore::GetCrystals();
        // Adds the new balance and spends the old one in a single call, leaving exactly c.gems:
        // after the crystals case 20 remain, and 20 + 49 - 20 = 49.
        SaveStore::ChangeGems(c.gems, SaveStore::GetGems());
        seen.clear();
        MakeButton(c.kind, 50, 1000)->Buy();
        EXPECT_EQ(SaveStore::GetCoins() - coins, c.coins);
        EXPECT_EQ(SaveStore::GetCrystals() - crystals, c.crystals);
        EXPECT_EQ(SaveStore::GetGems(), c.gemsLeft);
        EXPECT_EQ(seen, c.gemsShort ? std::vector<core::NoticeKind>{core::NoticeKind::GemsShort}
                                    : std::vector<core::NoticeKind>{});
    }
    // x and y come from the row, and z stays the effect's own 7. The later cases buy nothing, so
    // the position is left from the earlier exchanges.
    EXPECT_EQ(effect->transform()->position(), (platform::Vector3{30.0f, 40.0f, 7.0f}));
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_TRUE(log().Contains("kind 2 buys nothing"));
}

TEST_F(GemPurchaseButtonTest, AMissingEffectObjectIsSkipped) {
    // With no effect object in the scene the trade still goes through, and a log line records the
    // gap.
    SaveStore::ChangeGems(10, 0);
    MakeButton(1, 10, 5)->Buy();
    EXPECT_EQ(SaveStore::GetGems(), 0);
    EXPECT_TRUE(log().Contains("no effect object"));
}

}  // namespace
}  // namespace fern::ui
