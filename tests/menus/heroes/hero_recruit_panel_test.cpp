/*
 * Takes the second hero through the recruit pop-up with enough Coins, with too few, with a
 * repeated confirmation and with a cancel. A run sets the balance, opens the locked hero's page,
 * presses unlock and then confirms or closes. The outcome is read from the balance, the hero's
 * unlocked state, the pop-up's scale and the events that were heard.
 */
#include "menus/heroes/hero_recruit_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/hero_screen_content.h"
#include "core/event_hub.h"
#include "core/hero_type.h"
#include "core/message_events.h"
#include "core/save_store.h"
#include "core/shop_kind.h"
#include "menus/heroes/swipe_carousel.h"
#include "tests/support/hero_screen_fixture.h"

namespace fern::ui {
namespace {

using content::HeroScreenContent;
using core::HeroType;

// Static members let plain functions act as handlers without a component, but they also keep their
// values from one test to the next, so SetUp has to reset them.
struct Heard {
    inline static std::vector<core::ShopKind> shops;
    inline static int unlocked = 0;
    static void OnShop(core::ShopKind kind, bool open) {
        // Requests that close a shop are ignored, so the list shows just what was opened.
        if (open) shops.push_back(kind);
    }
    static void OnUnlocked(battle::HeroUnit*) { ++unlocked; }
};

class HeroRecruitPanelTest : public test::HeroScreenTest {
protected:
    void SetUp() override {
        HeroScreenTest::SetUp();
        Heard::shops.clear();
        Heard::unlocked = 0;
        core::MessageEvents::ShopRequested.Add(&Heard::OnShop);
        core::EventHub::HeroUnlocked.Add(&Heard::OnUnlocked);
    }

    // ChangeCoins works with differences, so the current balance is subtracted first: going from
    // 1999 to 2000 passes 1, and a lower target passes a negative amount.
    static void SetCoins(int coins) { core::SaveStore::ChangeCoins(coins - core::SaveStore::GetCoins(), 0); }
    // The screen on the second hero's page, which is locked on a new game.
    void OpenOnSecondHero() {
        OpenHeroScreen();
        ASSERT_TRUE(Tap(HeroScreenContent::nextHeroButton));
        RunSeconds(0.5f);
    }
    void PressUnlock() {
        ASSERT_TRUE(Tap(HeroScreenContent::unlockButton));
        RunSeconds(0.5f);
    }
    // The pop-up's state is read from its scale: 1 is open, 0 is closed, and values between occur
    // while it closes.
    static float PopupScale() {
        return Named(HeroScreenContent::recruitPopupObject)->transform()->localScale().x;
    }
    static float LockMarkerScale() {
        return Named(HeroScreenContent::lockMarkerObject)->transform()->localScale().x;
    }
    static bool Unlocked(HeroType hero) { return Hero(hero)->Stats()->IsUnlocked(); }
};

TEST_F(HeroRecruitPanelTest, ExactlyTheCoinsRecruitTheHeroWhoThenShowsUnlockedOnTheSamePage) {
    SetCoins(2000);
    OpenOnSecondHero();
    ASSERT_EQ(LockMarkerScale(), 1.0f);
    PressUnlock();
    EXPECT_EQ(PopupScale(), 1.0f);
    ASSERT_TRUE(Tap(HeroScreenContent::recruitConfirmButton));
    EXPECT_TRUE(Unlocked(HeroType::Hero2));
    // The price is 2000, so this balance is the lowest that succeeds and nothing is left over.
    EXPECT_EQ(core::SaveStore::GetCoins(), 0);
    EXPECT_EQ(Heard::unlocked, 1);
    EXPECT_EQ(Hero(HeroType::Hero2)->skeleton->skeleton().r, 1.0f);
    EXPECT_EQ(LockMarkerScale(), 0.0f);
    // Pages count from 0, so page 1 is still the second hero; recruiting must not turn the page.
    EXPECT_EQ(Named(HeroScreenContent::carouselObject)->GetComponent<SwipeCarousel>()->currentPage, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(PopupScale(), 0.0f);
    EXPECT_TRUE(Heard::shops.empty());
}

// A second press while the pop-up closed used to recruit again and charge the price twice.
TEST_F(HeroRecruitPanelTest, ASecondConfirmWhileThePopupClosesSpendsNothingMore) {
    SetCoins(5000);
    OpenOnSecondHero();
    PressUnlock();
    ASSERT_TRUE(Tap(HeroScreenContent::recruitConfirmButton));
    // Makes sure that the pop-up is still visible when the second tap lands; otherwise the test
    // would prove nothing.
    ASSERT_GT(PopupScale(), 0.0f);
    ASSERT_TRUE(Tap(HeroScreenContent::recruitConfirmButton));
    // 5000 - 2000 = 3000: the price was taken once, although both taps hit the button.
    EXPECT_EQ(core::SaveStore::GetCoins(), 3000);
    EXPECT_EQ(Heard::unlocked, 1);
}

TEST_F(HeroRecruitPanelTest, WithoutTheCoinsTheCoinShopOpensAndTheHeroStaysLocked) {
    struct Case {
        const char* label;
        int coinsAtUnlock;
        // Coins spent elsewhere while the pop-up was open.
        int spentMeanwhile;
        bool popupOpens;
    };
    // The first case is one Coin short at the unlock button, so no pop-up appears. The second
    // passes that check with 2000, loses one Coin and must be stopped at the confirmation, which
    // has to check the balance again.
    const Case cases[] = {
        {"1999 Coins at the unlock button", 1999, 0, false},
        {"Coins gone before the confirmation", 2000, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Both cases run in one test, so the shop list is cleared for each. The unlock count can
        // stay, as it must be 0 throughout.
        Heard::shops.clear();
        SetCoins(c.coinsAtUnlock);
        OpenOnSecondHero();
        PressUnlock();
        EXPECT_EQ(PopupScale(), c.popupOpens ? 1.0f : 0.0f);
        if (c.popupOpens) {
            core::SaveStore::ChangeCoins(0, c.spentMeanwhile);
            ASSERT_TRUE(Tap(HeroScreenContent::recruitConfirmButton));
        }
        EXPECT_EQ(Heard::shops, std::vector<core::ShopKind>{core::ShopKind::Coins});
        EXPECT_FALSE(Unlocked(HeroType::Hero2));
        EXPECT_EQ(core::SaveStore::GetCoins(), c.coinsAtUnlock - c.spentMeanwhile);
        EXPECT_EQ(Heard::unlocked, 0);
    }
}

TEST_F(HeroRecruitPanelTest, ClosingThePopupLeavesTheHeroLockedAndTheCoins) {
    // 2500 would cover the price, so it is the closing, not a lack of Coins, that keeps the hero
    // locked.
    SetCoins(2500);
    OpenOnSecondHero();
    PressUnlock();
    ASSERT_TRUE(Tap(HeroScreenContent::recruitCloseButton));
    RunSeconds(0.5f);
    EXPECT_EQ(PopupScale(), 0.0f);
    EXPECT_FALSE(Unlocked(HeroType::Hero2));
    EXPECT_EQ(core::SaveStore::GetCoins(), 2500);
}

}  // namespace
}  // namespace fern::ui
