/*
 * Drives the home scene's companion panel through drawing, hatching, upgrading, choosing and
 * releasing, mostly by pointer taps. After each action the tests compare three things: the stored
 * progress and currency, which objects are shown, and the notices and shops the panel asked for.
 * LoadHome prepares the scene and the recorders and must run again after every engine restart.
 * Tests that need companions at once write them through CharacterProgress before opening the
 * panel.
 */
#include "content/companion_panel_content.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/companions/character_preview.h"
#include "core/character_progress.h"
#include "core/companion_kind.h"
#include "core/companion_slot.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/save_store.h"
#include "core/shop_kind.h"
#include "menus/companions/character_hatch_panel.h"
#include "menus/companions/character_shop_panel.h"
#include "menus/companions/character_upgrade_panel.h"
#include "platform/base/enum_names.h"
#include "platform/base/random.h"
#include "platform/canvas/text.h"
#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"
#include "platform/objects/transform.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::content {
namespace {

using core::CharacterProgress;
using core::SaveStore;
using platform::GameObject;
using Names = CompanionPanelContent;

constexpr float kPanelTick = 0.125f;

// What the panel asks of the rest of the game.
struct PanelRequests {
    // Static, because the handlers are plain functions without a fixture to write to. The lists
    // outlive each test, so LoadHome empties them.
    inline static std::vector<core::NoticeKind> notices;
    inline static std::vector<std::pair<core::ShopKind, bool>> shops;
    static void OnNotice(core::NoticeKind kind) { notices.push_back(kind); }
    static void OnShop(core::ShopKind kind, bool open) { shops.emplace_back(kind, open); }
};

// The name doubles as the name of the slot's object in the scene, so the result can be passed to
// Find directly or extended with a child's path.
std::string SlotName(int slot) {
    return std::string(platform::EnumName(static_cast<core::CompanionSlot>(slot)));
}

class CompanionPanelTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadHome();
    }

    void LoadHome() {
        platform::SceneManager::LoadScene(core::Keys::homeSceneName);
        Step(kPanelTick);
        // Cleared after the first step, so requests raised while the scene was loading are not
        // counted.
        PanelRequests::notices.clear();
        PanelRequests::shops.clear();
        // Once, however often the scene loads.
        core::MessageEvents::NoticeRequested.Remove(&PanelRequests::OnNotice);
        // Removing a handler before adding it keeps one registration; a second one would record
        // every request twice and break the exact counts below.
        core::MessageEvents::ShopRequested.Remove(&PanelRequests::OnShop);
        core::MessageEvents::NoticeRequested.Add(&PanelRequests::OnNotice);
        core::MessageEvents::ShopRequested.Add(&PanelRequests::OnShop);
    }

    // Takes the wanted total first and the present one second, so the balance ends at the given
    // number whether that is higher or lower.
    static void SetGems(int gems) { SaveStore::ChangeGems(gems, SaveStore::GetGems()); }
    static void SetCrystals(int crystals) { SaveStore::ChangeCrystals(crystals, SaveStore::GetCrystals()); }

    // A name, or a slot view's child as "CompanionSlot1/ChooseButton".
    static GameObject* Find(const std::string& path) {
        // Splits at the first slash: the part before it is searched in the whole scene, the rest
        // below that object. Without a slash the substring is the whole path and the root itself
        // is the answer.
        const std::size_t slash = path.find('/');
        GameObject* root = GameObject::Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        platform::Transform* child = root->transform()->Find(path.substr(slash + 1));
        return child ? child->gameObject() : nullptr;
    }

    // A missing object is reported as a failure with its path. The result only says that the tap
    // landed, not that the panel acted on it, so tests check the effect separately. The half
    // second afterwards, four ticks, lets the panel respond before the next check.
    bool Tap(const std::string& path) {
        GameObject* object = Find(path);
        if (!object) {
            ADD_FAILURE() << "no " << path;
            return false;
        }
        const bool tapped = pointer.TapObject(object);
        RunSeconds(0.5f, kPanelTick);
        return tapped;
    }

    // A missing object counts as hidden, and so does one whose parent is inactive. A false result
    // alone therefore does not prove that the object exists.
    bool Shown(const std::string& path) {
        GameObject* object = Find(path);
        return object && object->activeInHierarchy();
    }

    void OpenPanel() { ASSERT_TRUE(Tap("CompanionsButton")); }

    // Every crack, then the reveal and the collect.
    void HatchAndCollect() {
        // Runs one time more than there are cracks, because the last tap makes the reveal.
        for (int tap = 0; tap <= Names::crackCount; ++tap)
            ASSERT_TRUE(Tap(std::string(Names::eggObject)));
        ASSERT_TRUE(Shown(std::string(Names::resultObject)));
        ASSERT_TRUE(Tap(std::string(Names::collectButtonObject)));
    }

    // The slot's object must exist and carry the panel component; nothing is checked before the
    // dereference.
    ui::CharacterUpgradePanel* SlotView(int slot) {
        return Find(SlotName(slot))->GetComponent<ui::CharacterUpgradePanel>();
    }

    // Steps the engine through the fixture, so a gesture also advances game time.
    test::PointerDriver pointer{[this] { Step(kPanelTick); }};
};

TEST_F(CompanionPanelTest, TheFirstDrawIsFreeAndEveryLaterOneCostsFiveGems) {
    // Seven Gems cover exactly one paid draw: the free one leaves 7, the next leaves 2, and the
    // third is refused.
    SetGems(7);
    OpenPanel();
    ASSERT_TRUE(Shown(std::string(Names::panelObject)));
    EXPECT_TRUE(Shown(std::string(Names::drawButtonObject) + "/FreeLabel"));
    // The guide points at the draw button and keeps the panel open until the first draw.
    EXPECT_TRUE(Shown("DrawMarker"));
    // The tap lands on the close button, yet the panel has to stay open.
    ASSERT_TRUE(Tap(std::string(Names::closeButtonObject)));
    ASSERT_TRUE(Shown(std::string(Names::panelObject)));

    ASSERT_TRUE(Tap(std::string(Names::drawButtonObject)));
    EXPECT_FALSE(Shown("DrawMarker"));
    EXPECT_EQ(SaveStore::GetGems(), 7);
    EXPECT_TRUE(Shown(std::string(Names::hatchObject)));
    // Each tap shows one more crack; the tap after the last one reveals.
    auto* egg = Find(std::string(Names::eggObject))->GetComponent<ui::CharacterHatchPanel>();
    for (int tap = 1; tap <= Names::crackCount; ++tap) {
        ASSERT_TRUE(Tap(std::string(Names::eggObject)));
        EXPECT_EQ(egg->crackIndex, tap);
        EXPECT_FALSE(Shown(std::string(Names::resultObject)));
    }
    ASSERT_TRUE(Tap(std::string(Names::eggObject)));
    ASSERT_TRUE(Shown(std::string(Names::resultObject)));
    // Noted before the collect, to be compared with what the slot stores afterwards.
    const int drawn = egg->drawnKind;
    const int tier = egg->drawnTier;
    ASSERT_TRUE(egg->drawnPreview);
    EXPECT_EQ(egg->drawnPreview->name(), platform::EnumName(static_cast<core::CompanionKind>(drawn)));
    ASSERT_TRUE(Tap(std::string(Names::collectButtonObject)));
    EXPECT_EQ(CharacterProgress::GetSlotKind(1), drawn);
    EXPECT_EQ(CharacterProgress::GetSlotGrade(1), tier);
    EXPECT_EQ(CharacterProgress::GetSlotLevel(1), 1);
    EXPECT_TRUE(CharacterProgress::IsFirstDrawDone());
    EXPECT_FALSE(Shown(SlotName(1) + "/" + std::string(Names::emptyMarkerName)));
    EXPECT_TRUE(Shown(SlotName(2) + "/" + std::string(Names::emptyMarkerName)));
    EXPECT_TRUE(Shown(std::string(Names::drawButtonObject) + "/PriceLabel"));
    // The guide then points at the battle choice and holds the draw button back until it is made.
    EXPECT_TRUE(Shown("ChooseMarker"));
    ASSERT_TRUE(Tap(std::string(Names::drawButtonObject)));
    EXPECT_FALSE(Shown(std::string(Names::hatchObject)));
    ASSERT_TRUE(Tap(SlotName(1) + "/" + std::string(Names::chooseButtonName)));
    EXPECT_TRUE(CharacterProgress::IsMarkerSeen());
    EXPECT_FALSE(Shown("ChooseMarker"));

    // The next draw costs five Gems, charged when its companion is collected; a press while the egg is out
    // opens no second hatch.
    ASSERT_TRUE(Tap(std::string(Names::drawButtonObject)));
    EXPECT_TRUE(Shown(std::string(Names::hatchObject)));
    // Sent straight to the shop object, so the request arrives even if the open hatch covers the
    // button.
    Find(std::string(Names::shopObject))->SendMessage("Draw");
    EXPECT_EQ(SaveStore::GetGems(), 7);
    HatchAndCollect();
    // 7 - 5 = 2, so the extra request was not charged either.
    EXPECT_EQ(SaveStore::GetGems(), 2);
    EXPECT_NE(CharacterProgress::GetSlotKind(2), 0);

    // Short of Gems the Gem shop opens and nothing is spent.
    ASSERT_TRUE(Tap(std::string(Names::drawButtonObject)));
    EXPECT_EQ(SaveStore::GetGems(), 2);
    EXPECT_FALSE(Shown(std::string(Names::hatchObject)));
    // Exactly one request in the whole test, so neither of the earlier draws opened a shop.
    ASSERT_EQ(PanelRequests::shops.size(), 1u);
    EXPECT_EQ(PanelRequests::shops[0], std::make_pair(core::ShopKind::Gems, true));
    EXPECT_EQ(CharacterProgress::GetSlotKind(3), 0);
}

TEST_F(CompanionPanelTest, ADrawWithNoFreeSlotIsRefusedAndSpendsNothing) {
    for (const bool firstDrawDone : {false, true}) {
        SCOPED_TRACE(firstDrawDone ? "paid draw" : "free draw");
        if (firstDrawDone) CharacterProgress::SetFirstDrawDone();
        // AddCompanion takes a kind and a grade and uses a free slot, so the loop variable serves
        // as the kind here and the three calls fill all three slots.
        for (int slot = 1; slot <= 3; ++slot)
            CharacterProgress::AddCompanion(slot, 1);
        SetGems(10);
        OpenPanel();
        ASSERT_TRUE(Tap(std::string(Names::drawButtonObject)));
        EXPECT_EQ(SaveStore::GetGems(), 10);
        EXPECT_FALSE(Shown(std::string(Names::hatchObject)));
        EXPECT_EQ(PanelRequests::notices, std::vector{core::NoticeKind::CompanionSlotsFull});
        // A refused free draw must not be used up: the flag stays as it was in both rounds.
        EXPECT_EQ(CharacterProgress::IsFirstDrawDone(), firstDrawDone);
        // Gives the second round a closed panel and an empty list of notices, so one refusal is
        // again exactly one notice.
        LoadHome();
    }
}

TEST_F(CompanionPanelTest, APaidDrawIsChargedOnlyWhenItsCompanionIsStored) {
    // Both flags skip the guide. The first makes the draw a paid one, and the second keeps the
    // draw button from being held back until a battle choice is made.
    CharacterProgress::SetFirstDrawDone();
    CharacterProgress::SetMarkerSeen();
    SetGems(5);
    OpenPanel();
    ASSERT_TRUE(Tap(std::string(Names::drawButtonObject)));
    for (int tap = 0; tap <= Names::crackCount; ++tap)
        ASSERT_TRUE(Tap(std::string(Names::eggObject)));
    // The Gems went elsewhere while the egg hatched: the companion waits, and nothing is spent.
    SetGems(4);
    ASSERT_TRUE(Tap(std::string(Names::collectButtonObject)));
    EXPECT_EQ(CharacterProgress::GetSlotKind(1), 0);
    EXPECT_EQ(SaveStore::GetGems(), 4);
    EXPECT_TRUE(Shown(std::string(Names::resultObject)));
    ASSERT_FALSE(PanelRequests::shops.empty());
    EXPECT_EQ(PanelRequests::shops.back(), std::make_pair(core::ShopKind::Gems, true));
    // The shop lies over the panel and is closed before the collect is tried again.
    ASSERT_TRUE(Tap("CloseShopButton"));
    SetGems(5);
    ASSERT_TRUE(Tap(std::string(Names::collectButtonObject)));
    EXPECT_NE(CharacterProgress::GetSlotKind(1), 0);
    EXPECT_EQ(SaveStore::GetGems(), 0);
    EXPECT_FALSE(Shown(std::string(Names::resultObject)));
}

TEST_F(CompanionPanelTest, TheTierRollSplitsAtSixtyFiveAndNinetyFive) {
    // Both limits belong to the lower tier: 65 is still tier 1 and 95 still tier 2, and anything
    // just above moves up.
    const std::pair<float, int> cases[] = {{0.0f, 1},  {65.0f, 1},  {65.0001f, 2},
                                           {95.0f, 2}, {95.01f, 3}, {100.0f, 3}};
    for (const auto& [roll, tier] : cases) {
        SCOPED_TRACE(roll);
        // Queues the value the next random call returns, so the roll is known in advance.
        platform::Random::Script({roll});
        EXPECT_EQ(ui::CharacterHatchPanel::RollTier(), tier);
    }
}

TEST_F(CompanionPanelTest, UpgradeReleaseAndTheBattleChoiceSurviveARestart) {
    // The preferences move to disk first, then the restart begins a run on them. It also discards
    // the scene from SetUp, so home is loaded again.
    UseDiskPrefs();
    RestartEngine();
    LoadHome();
    // Free slots fill in order: kind 3 with grade 3 goes to slot 1, and kind 1 with grade 1 to
    // slot 2.
    CharacterProgress::AddCompanion(3, 3);
    CharacterProgress::AddCompanion(1, 1);
    SetCrystals(4);
    OpenPanel();
    ui::CharacterUpgradePanel* first = SlotView(1);
    // The price is level + grade - 1, so 1 + 3 - 1 = 3. Paying it from 4 Crystals leaves 1, and at
    // level 2 the next price of 4 is out of reach.
    EXPECT_EQ(first->priceText->text(), "Cost 3");
    ASSERT_TRUE(Tap(SlotName(1) + "/" + std::string(ui::CharacterUpgradePanel::upgradeButtonName)));
    EXPECT_EQ(CharacterProgress::GetSlotLevel(1), 2);
    EXPECT_EQ(SaveStore::GetCrystals(), 1);
    EXPECT_EQ(first->levelText->text(), "Lv. 2");
    EXPECT_EQ(first->priceText->text(), "Cost 4");
    // Short of Crystals the Crystal shop opens and the level stays.
    ASSERT_TRUE(Tap(SlotName(1) + "/" + std::string(ui::CharacterUpgradePanel::upgradeButtonName)));
    EXPECT_EQ(CharacterProgress::GetSlotLevel(1), 2);
    EXPECT_EQ(SaveStore::GetCrystals(), 1);
    ASSERT_FALSE(PanelRequests::shops.empty());
    EXPECT_EQ(PanelRequests::shops.back(), std::make_pair(core::ShopKind::Crystals, true));
    // The previews step aside while a shop is open over the panel.
    const std::string stage(ui::CharacterShopPanel::companionStageName);
    EXPECT_FALSE(Shown(stage));
    ASSERT_TRUE(Tap("CloseShopButton"));
    EXPECT_TRUE(Shown(stage));

    ASSERT_TRUE(Tap(SlotName(1) + "/" + std::string(Names::chooseButtonName)));
    EXPECT_EQ(CharacterProgress::GetBattleSlot(), 1);
    EXPECT_EQ(CharacterProgress::GetBattleKind(), 3);
    EXPECT_FLOAT_EQ(CharacterProgress::GetBattleGrade(), 3.0f);
    // The companion chosen for battle offers neither another choice nor a release, while slot 2
    // still does.
    EXPECT_FALSE(Shown(SlotName(1) + "/" + std::string(Names::chooseButtonName)));
    EXPECT_FALSE(Shown(SlotName(1) + "/" + std::string(Names::releaseButtonName)));
    EXPECT_TRUE(Shown(SlotName(2) + "/" + std::string(Names::chooseButtonName)));
    EXPECT_EQ(Find(std::string(Names::battleMarkerObject))->transform()->position(),
              Find(SlotName(1))->transform()->position());

    // Release asks first: keeping the companion changes nothing, confirming empties the slot.
    const platform::Ref<GameObject> preview = SlotView(2)->preview;
    ASSERT_TRUE(preview);
    ASSERT_TRUE(Tap(SlotName(2) + "/" + std::string(Names::releaseButtonName)));
    ASSERT_TRUE(Shown(std::string(Names::releaseConfirmObject)));
    EXPECT_FALSE(Shown(stage));
    ASSERT_TRUE(Tap(std::string(Names::cancelReleaseButtonObject)));
    EXPECT_EQ(CharacterProgress::GetSlotKind(2), 1);
    EXPECT_TRUE(Shown(stage));
    ASSERT_TRUE(Tap(SlotName(2) + "/" + std::string(Names::releaseButtonName)));
    ASSERT_TRUE(Tap(std::string(Names::confirmReleaseButtonObject)));
    EXPECT_EQ(CharacterProgress::GetSlotKind(2), 0);
    EXPECT_FALSE(preview);
    EXPECT_TRUE(Shown(SlotName(2) + "/" + std::string(Names::emptyMarkerName)));
    // Emptying slot 2 must not disturb the choice that points at slot 1.
    EXPECT_EQ(CharacterProgress::GetBattleKind(), 3);

    RestartEngine();
    LoadHome();
    EXPECT_EQ(CharacterProgress::GetSlotKind(1), 3);
    EXPECT_EQ(CharacterProgress::GetSlotLevel(1), 2);
    EXPECT_EQ(CharacterProgress::GetSlotKind(2), 0);
    EXPECT_EQ(CharacterProgress::GetBattleSlot(), 1);
    EXPECT_EQ(CharacterProgress::GetBattleKind(), 3);
    // The chosen companion is the one the next battle brings.
    platform::SceneManager::LoadScene(core::Keys::battleSceneName);
    // The preview is checked after two ticks in the new scene, and its name carries the stored
    // kind, 3.
    Step(kPanelTick);
    Step(kPanelTick);
    auto* battlePreview = platform::FindObjectOfType<battle::CharacterPreview>();
    ASSERT_NE(battlePreview, nullptr);
    ASSERT_TRUE(battlePreview->preview);
    EXPECT_EQ(battlePreview->preview->name(), "Companion3");
}

TEST_F(CompanionPanelTest, ReleasingTheBattleCompanionClearsTheBattleChoice) {
    CharacterProgress::AddCompanion(5, 2);
    OpenPanel();
    ASSERT_TRUE(Tap(SlotName(1) + "/" + std::string(Names::chooseButtonName)));
    ASSERT_EQ(CharacterProgress::GetBattleKind(), 5);
    // Its own slot offers no release; the request can still come from elsewhere.
    CharacterProgress::RaiseCompanionRemoved(1, false);
    Step(kPanelTick);
    ASSERT_TRUE(Tap(std::string(Names::confirmReleaseButtonObject)));
    EXPECT_EQ(CharacterProgress::GetSlotKind(1), 0);
    EXPECT_EQ(CharacterProgress::GetBattleKind(), 0);
    EXPECT_EQ(CharacterProgress::GetBattleSlot(), 0);
    EXPECT_EQ(Find(std::string(Names::battleMarkerObject))->transform()->localScale(),
              platform::Vector3::zero());
}

TEST_F(CompanionPanelTest, PricesAndTheTopLevelFollowLevelAndGrade) {
    struct Case {
        int level, grade;
        std::string price;
        bool upgradeShown;
    };
    // Upgrading is possible up to level 29 and ends at 30. The price stays level + grade - 1
    // throughout: 29 + 3 - 1 = 31, and 30 + 1 - 1 = 30 is still shown at the top level.
    const Case cases[] = {
        {1, 1, "Cost 1", true}, {1, 3, "Cost 3", true}, {29, 3, "Cost 31", true}, {30, 1, "Cost 30", false}};
    OpenPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // Emptied first so that the new companion lands in slot 1 again, starting at level 1.
        CharacterProgress::ClearSlot(1);
        CharacterProgress::AddCompanion(2, c.grade);
        for (int level = 1; level < c.level; ++level)
            CharacterProgress::UpgradeSlotLevel(1);
        // The slot was changed behind the open panel's back, so the change is announced by hand to
        // make the view show it.
        CharacterProgress::RaiseCompanionListChanged();
        ui::CharacterUpgradePanel* view = SlotView(1);
        EXPECT_EQ(view->priceText->text(), c.price);
        EXPECT_EQ(Shown(SlotName(1) + "/" + std::string(ui::CharacterUpgradePanel::upgradeButtonName)),
                  c.upgradeShown);
        // The top level marker and the upgrade button exclude each other.
        EXPECT_EQ(Shown(SlotName(1) + "/" + std::string(ui::CharacterUpgradePanel::maxLevelMarkerName)),
                  !c.upgradeShown);
    }
}

TEST_F(CompanionPanelTest, EmptySlotsOfferNothing) {
    // Plenty of Crystals, so a refused upgrade can only be due to the empty slot and not to the
    // price.
    SetCrystals(100);
    OpenPanel();
    ui::CharacterUpgradePanel* view = SlotView(1);
    // Called on the view directly, which tests the guards in the methods themselves and not just
    // whether the buttons are shown.
    view->TryUpgrade();
    view->ChooseForBattle();
    view->Release();
    Step(kPanelTick);
    EXPECT_EQ(SaveStore::GetCrystals(), 100);
    // An empty slot reads as level 1, so this is the unchanged value and not the sign of a
    // companion.
    EXPECT_EQ(CharacterProgress::GetSlotLevel(1), 1);
    EXPECT_EQ(CharacterProgress::GetBattleSlot(), 0);
    EXPECT_FALSE(Shown(std::string(Names::releaseConfirmObject)));
}

}  // namespace
}  // namespace fern::content
