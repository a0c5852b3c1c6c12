/*
 * Buys items with Coins and bag capacity with Gems by tapping through the home scene's shop, then
 * checks the bag, the balances, the labels and the requests raised. The fixture loads the home
 * scene and starts recording notice and shop requests. A test sets its balance, opens the shop,
 * since prices and buttons are read from objects found by name, and taps. Later tests follow the
 * purchases into the battle scene and read the full-bag notice in several languages.
 */
#include "content/item_shop_content.h"

#include "battle/hud/battle_item_bar.h"
#include "battle/units/battle_names.h"
#include "content/battle_hud_content.h"
#include "core/game_events.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/item_bag.h"
#include "core/item_kind.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/save_store.h"
#include "core/shop_kind.h"
#include "menus/shops/capacity_upgrade_panel.h"
#include "menus/shops/item_buy_button.h"
#include "platform/base/application.h"
#include "platform/base/enum_names.h"
#include "platform/base/system_language.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"
#include "platform/objects/transform.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::content {
namespace {

using core::ItemBag;
using core::ItemKind;
using core::SaveStore;
using platform::GameObject;

constexpr float kShopTick = 0.125f;

// Records requests in the order they come, so a test can compare the whole list and also catch one
// too many. The lists are static because the handlers are plain functions, and SetUp empties them
// for each test.
struct ShopRequests {
    inline static std::vector<core::NoticeKind> notices;
    inline static std::vector<std::pair<core::ShopKind, bool>> shops;
    static void OnNotice(core::NoticeKind kind) { notices.push_back(kind); }
    static void OnShop(core::ShopKind kind, bool open) { shops.emplace_back(kind, open); }
};

// Button names are the prefix followed by the kind's enum name; count labels below put the enum
// name first and a suffix after it.
std::string BuyButton(ItemKind kind) {
    return std::string(ItemShopContent::buyButtonPrefix) + std::string(platform::EnumName(kind));
}

std::string CountLabel(ItemKind kind) {
    return std::string(platform::EnumName(kind)) + std::string(ItemShopContent::countSuffix);
}

class ItemShopTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::SceneManager::LoadScene(core::Keys::homeSceneName);
        Step(kShopTick);
        ShopRequests::notices.clear();
        ShopRequests::shops.clear();
        core::MessageEvents::NoticeRequested.Add(&ShopRequests::OnNotice);
        core::MessageEvents::ShopRequested.Add(&ShopRequests::OnShop);
    }

    // Sets a balance through a call that takes an amount to add and an amount to spend. With 50
    // Coins held, SetCoins(10) adds 10 and spends the 50, leaving 10.
    static void SetCoins(int coins) { SaveStore::ChangeCoins(coins, SaveStore::GetCoins()); }
    static void SetGems(int gems) { SaveStore::ChangeGems(gems, SaveStore::GetGems()); }

    // A missing button is reported by name and returns false, which the callers' ASSERT_TRUE turns
    // into a stop. The half second after the tap lets panels finish moving before the next lookup.
    bool Tap(std::string_view name) {
        GameObject* object = GameObject::Find(name);
        if (!object) {
            ADD_FAILURE() << "no " << name;
            return false;
        }
        const bool tapped = pointer.TapObject(object);
        RunSeconds(0.5f, kShopTick);
        return tapped;
    }

    // A missing object or text gives "(none)", so the comparison fails with a readable value
    // instead of a null access.
    static std::string TextOf(const std::string& name) {
        GameObject* object = GameObject::Find(name);
        auto* text = object ? object->GetComponentInChildren<platform::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }

    // Needs the button to be found, so call it only once the shop is open.
    static int PriceOf(ItemKind kind) {
        return GameObject::Find(BuyButton(kind))->GetComponent<ui::ItemBuyButton>()->price;
    }

    // Returns void because the ASSERT macros need it. A failed assertion leaves this helper only;
    // the calling test carries on.
    void OpenShop() {
        ASSERT_TRUE(Tap("ConsumableBagButton"));
        ASSERT_NE(GameObject::Find(ItemShopContent::bagPanelObject), nullptr);
    }

    test::PointerDriver pointer{[this] { Step(kShopTick); }};
};

TEST_F(ItemShopTest, EachKindIsBoughtUpToTheCapacityAndNotBeyond) {
    OpenShop();
    const int heal = PriceOf(ItemKind::HealSmall);
    const int revive = PriceOf(ItemKind::Revive);
    // Exactly enough for three small heals and one revive. With prices of 10 and 40 that would be
    // 70 Coins: 40 are left after the heals and 0 after the revive.
    SetCoins(3 * heal + revive);
    for (int bought = 1; bought <= 3; ++bought) {
        ASSERT_TRUE(Tap(BuyButton(ItemKind::HealSmall)));
        EXPECT_EQ(ItemBag::GetCount(ItemKind::HealSmall), bought);
        EXPECT_EQ(TextOf(CountLabel(ItemKind::HealSmall)), "x" + std::to_string(bought));
    }
    EXPECT_EQ(SaveStore::GetCoins(), revive);
    EXPECT_TRUE(ShopRequests::notices.empty());
    // The fourth of one kind is refused before a Coin is spent; other kinds still sell.
    ASSERT_TRUE(Tap(BuyButton(ItemKind::HealSmall)));
    EXPECT_EQ(ItemBag::GetCount(ItemKind::HealSmall), 3);
    EXPECT_EQ(SaveStore::GetCoins(), revive);
    // Compares the whole list, so the refusal must raise one notice and the three purchases before
    // it none.
    EXPECT_EQ(ShopRequests::notices, std::vector{core::NoticeKind::BagFull});
    EXPECT_EQ(TextOf(std::string(platform::EnumName(core::NoticeKind::BagFull))),
              "The bag is full: at most 3 of each item");
    // The first run's three rage fills are already at the capacity.
    ASSERT_TRUE(Tap(BuyButton(ItemKind::RageFill)));
    // This refusal must be free as well: the Coins left are exactly the price of the revive bought
    // next.
    EXPECT_EQ(ItemBag::GetCount(ItemKind::RageFill), 3);
    ASSERT_TRUE(Tap(BuyButton(ItemKind::Revive)));
    EXPECT_EQ(ItemBag::GetCount(ItemKind::Revive), 1);
    EXPECT_EQ(SaveStore::GetCoins(), 0);
    // Short of Coins the Coin shop opens and nothing changes.
    ASSERT_TRUE(Tap(BuyButton(ItemKind::Revive)));
    EXPECT_EQ(ItemBag::GetCount(ItemKind::Revive), 1);
    EXPECT_EQ(SaveStore::GetCoins(), 0);
    // The only shop request in the whole test, so neither the purchases nor the full-bag refusals
    // opened a shop.
    EXPECT_EQ(ShopRequests::shops, (std::vector{std::make_pair(core::ShopKind::Coins, true)}));
}

TEST_F(ItemShopTest, CapacityRisesToSixForTwentyFortyAndSixtyGems) {
    // The three prices plus 5 spare make 125 Gems, which go to 105, 65 and then 5 as the capacity
    // goes from 3 to 4, 5 and 6.
    SetGems(20 + 40 + 60 + 5);
    OpenShop();
    auto* panel = GameObject::Find(ItemShopContent::shopObject)->GetComponent<ui::CapacityUpgradePanel>();
    EXPECT_EQ(panel->capacityText->text(), "3/6");
    for (const auto& [price, capacity] : {std::pair{20, 4}, std::pair{40, 5}, std::pair{60, 6}}) {
        SCOPED_TRACE(capacity);
        // Read anew in each round, so the price is checked as the difference made by that one
        // upgrade.
        const int gems = SaveStore::GetGems();
        ASSERT_TRUE(Tap(ItemShopContent::upgradeButtonObject));
        ASSERT_NE(GameObject::Find(ItemShopContent::confirmObject), nullptr);
        EXPECT_EQ(panel->confirmPriceText->text(), std::to_string(price));
        ASSERT_TRUE(Tap(ItemShopContent::confirmButtonObject));
        EXPECT_EQ(SaveStore::GetCapacity(), capacity);
        EXPECT_EQ(SaveStore::GetGems(), gems - price);
        EXPECT_EQ(GameObject::Find(ItemShopContent::confirmObject), nullptr);
    }
    EXPECT_EQ(panel->capacityText->text(), "6/6");
    EXPECT_FLOAT_EQ(panel->capacityBar->fillAmount(), 1.0f);
    // At the top capacity the button can no longer be found, which is why the calls below go
    // straight to the panel.
    EXPECT_EQ(GameObject::Find(ItemShopContent::upgradeButtonObject), nullptr);
    // A confirmation still open at the top raises nothing further.
    panel->OpenConfirm();
    panel->Upgrade();
    EXPECT_EQ(SaveStore::GetCapacity(), 6);
    EXPECT_EQ(SaveStore::GetGems(), 5);
}

TEST_F(ItemShopTest, AnUpgradeShortOfGemsOpensTheGemShopAndSpendsNothing) {
    // One Gem short of the first price of 20. The confirmation still opens, and it is the confirm
    // tap that leads to the Gem shop with capacity and Gems unchanged.
    SetGems(19);
    OpenShop();
    ASSERT_TRUE(Tap(ItemShopContent::upgradeButtonObject));
    ASSERT_TRUE(Tap(ItemShopContent::confirmButtonObject));
    EXPECT_EQ(SaveStore::GetCapacity(), 3);
    EXPECT_EQ(SaveStore::GetGems(), 19);
    EXPECT_EQ(ShopRequests::shops, (std::vector{std::make_pair(core::ShopKind::Gems, true)}));
}

TEST_F(ItemShopTest, TheBagSlidesOutAndSwitchesOffWhenClosed) {
    OpenShop();
    // The pointer is kept because the same object is examined after it has been switched off.
    GameObject* bag = GameObject::Find(ItemShopContent::bagPanelObject);
    const platform::Vector3 home = bag->transform()->position();
    ASSERT_TRUE(Tap(ItemShopContent::closeButtonObject));
    EXPECT_FALSE(bag->activeSelf());
    OpenShop();
    RunSeconds(0.5f, kShopTick);
    // Reopening must bring the bag back to exactly where it first stood; a slide measured from
    // wherever the last one ended would shift it.
    EXPECT_EQ(bag->transform()->position(), home);
}

TEST_F(ItemShopTest, ItemsBoughtAtHomeAreInTheNextBattlesItemBar) {
    OpenShop();
    // Pays for exactly two large heals, and the battle's label must later show that same 2.
    SetCoins(2 * PriceOf(ItemKind::HealLarge));
    ASSERT_TRUE(Tap(BuyButton(ItemKind::HealLarge)));
    ASSERT_TRUE(Tap(BuyButton(ItemKind::HealLarge)));
    platform::SceneManager::LoadScene(core::Keys::battleSceneName);
    Step(kShopTick);
    Step(kShopTick);
    // The battle's bag is opened by raising its event, not by a tap.
    core::GameEvents::RaiseItemBagToggled(true);
    RunSeconds(0.5f, kShopTick);
    GameObject* bag = GameObject::Find(BattleHudContent::itemBagObject);
    ASSERT_NE(bag, nullptr);
    int slots = 0;
    for (battle::BattleItemBar* slot : bag->GetComponentsInChildren<battle::BattleItemBar>(true)) {
        if (slot->kind != ItemKind::HealLarge) continue;
        ++slots;
        ASSERT_TRUE(slot->countLabel);
        EXPECT_EQ(slot->countLabel->text(), std::string(battle::BattleNames::itemCountPrefix) + "2");
    }
    // The loop checks only slots of the bought kind, so without this count a bar with no such slot
    // would pass.
    EXPECT_EQ(slots, 1);
}

TEST_F(ItemShopTest, TheBagFullNoticeNamesTheCapacityInTheDeviceLanguage) {
    // Only simplified Chinese gets the Chinese text; the plain Chinese setting is expected to show
    // the English one.
    const std::pair<platform::SystemLanguage, std::string> cases[] = {
        {platform::SystemLanguage::English, "The bag is full: at most 4 of each item"},
        {platform::SystemLanguage::Chinese, "The bag is full: at most 4 of each item"},
        {platform::SystemLanguage::ChineseSimplified, "背包已满: 每种道具最多 4 个"},
    };
    // Raises the capacity from 3 to 4 without the shop, so the notice has to read the current
    // number and cannot pass with a fixed 3.
    SaveStore::UpgradeCapacity();
    for (const auto& [language, text] : cases) {
        SCOPED_TRACE(static_cast<int>(language));
        // The language changes while the scene stays loaded, so the notice must follow the
        // language now in force and not one fixed when the scene started.
        platform::Application::SetSystemLanguage(language);
        core::MessageEvents::ShowNotice(core::NoticeKind::BagFull);
        Step(kShopTick);
        EXPECT_EQ(TextOf(std::string(platform::EnumName(core::NoticeKind::BagFull))), text);
    }
}

}  // namespace
}  // namespace fern::content
