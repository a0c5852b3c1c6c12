/*
 * Presses the shop's purchase button and checks what happens to coins, crystals, tokens, the bag
 * and the notices. A button is built on an inactive object, filled in, activated and stepped once,
 * so its labels are ready before Buy is called. Notices reach the running test through a free
 * function that appends to the fixture's list. Balances carry over between cases, so gains are
 * measured as differences.
 */
#include "menus/shops/purchase_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/keys.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/save_store.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "platform/persistence/player_prefs.h"
#include "platform/render/particle_system.h"
#include "tests/menus/shops/bag_slots.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using core::SaveStore;

// The listener is a plain function with no fixture to write into, so SetUp has to point this at
// the current test's list before a notice can be raised.
std::vector<core::NoticeKind>* notices = nullptr;
void OnNotice(core::NoticeKind kind) {
    notices->push_back(kind);
}

class PurchaseButtonTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        notices = &seen;
        core::MessageEvents::NoticeRequested.Add(&OnNotice);
        // No field of the button receives this effect. It is created under the name the button
        // class publishes, before the first button exists.
        effect = MakeComponent<platform::ParticleSystem>(std::string(PurchaseButton::effectObjectName));
    }

    PurchaseButton* MakeButton(int type, int price, int amount) {
        platform::GameObject* object = MakeObject("Offer");
        // Activation comes after the fields are filled, so the component does not start with its
        // price or labels unset.
        object->SetActive(false);
        auto* button = object->AddComponent<PurchaseButton>();
        button->type = type;
        button->price = price;
        button->amount = amount;
        button->itemObject = MakeObject("Hero2Armor3");
        button->amountText = MakeComponent<platform::Text>("Amount");
        button->priceText = MakeComponent<platform::Text>("Price");
        object->SetActive(true);
        Step();
        return button;
    }

    // Passes the present balance along with the wanted one, so a case starts from an exact number
    // whatever the last one left, such as 15 after the crystals sale.
    static void SetTokens(int tokens) { SaveStore::ChangeTokens(tokens, SaveStore::GetTokens()); }

    std::vector<core::NoticeKind> seen;
    platform::ParticleSystem* effect = nullptr;
};

TEST_F(PurchaseButtonTest, SellsEachTypeForTokensAndRefusesWithTooFewTokens) {
    struct Case {
        const char* label;
        int type, tokens;
        int coins, crystals, tokensLeft;
        std::vector<core::NoticeKind> notices;
    };
    const Case cases[] = {
        {"coins at exactly the price", 0, 30, 500, 0, 0, {}},
        {"crystals", 1, 45, 0, 500, 15, {}},
        {"one Token short", 0, 29, 0, 0, 29, {core::NoticeKind::TokensShort}},
        {"unknown type", 3, 30, 0, 0, 30, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SetTokens(c.tokens);
        seen.clear();
        const int coins = SaveStore::GetCoins();
        const int crystals = SaveStore::GetCrystals();
        PurchaseButton* button = MakeButton(c.type, 30, 500);
        EXPECT_EQ(button->amountText->text(), "x500");
        EXPECT_EQ(button->priceText->text(), "30");
        button->Buy();
        EXPECT_EQ(SaveStore::GetCoins() - coins, c.coins);
        EXPECT_EQ(SaveStore::GetCrystals() - crystals, c.crystals);
        EXPECT_EQ(SaveStore::GetTokens(), c.tokensLeft);
        EXPECT_EQ(seen, c.notices);
    }
    // One effect serves the whole loop, so it is checked once, after the sales.
    EXPECT_TRUE(effect->isPlaying());
}

// Before, the Tokens were spent and the item went nowhere when the bag was full.
TEST_F(PurchaseButtonTest, AnItemGoesIntoTheFirstFreeSlotAndWithTheBagFullIsRefusedBeforeTheTokensGo) {
    test::MakeBagSlots(2, 1);
    SetTokens(100);
    PurchaseButton* button = MakeButton(2, 40, 1);
    button->Buy();
    EXPECT_EQ(platform::PlayerPrefs::GetString(core::Keys::BagSlot(2)), "Hero2Armor3");
    EXPECT_EQ(SaveStore::GetTokens(), 60);
    // The first purchase left 100 - 40 = 60 tokens, enough for another at 40, so only the full bag
    // can cause this refusal.
    button->Buy();
    EXPECT_EQ(SaveStore::GetTokens(), 60);
    EXPECT_EQ(seen, std::vector<core::NoticeKind>{core::NoticeKind::BagFull});
}

}  // namespace
}  // namespace fern::ui
