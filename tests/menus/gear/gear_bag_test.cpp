/*
 * Drives the hero screen's gear page with simulated drags and taps, covering moving, equipping,
 * selling and merging items, and checks what ends up in the preferences, on the slot pictures and
 * on the hero. A test normally seeds the preferences first and then opens the screen, because the
 * seeding helpers do not touch the pictures. Stored content and pictures are read separately,
 * since a slot queued for a merge looks free while its item is still stored. A listener component
 * records payouts, prices, sounds and hero events. The battle tests bypass dragging and call the
 * inventory directly, once without the screen having been built.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "battle/heroes/hero_unit.h"
#include "content/equipment_items.h"
#include "core/audio_hub.h"
#include "core/checked_prefs.h"
#include "core/equipment_item.h"
#include "core/equipment_kind.h"
#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/gear_names.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/progress_events.h"
#include "core/save_store.h"
#include "core/stage_mode.h"
#include "core/tutorial_hub.h"
#include "menus/gear/grid_spawner.h"
#include "menus/gear/inventory_slot_highlight.h"
#include "menus/gear/item_upgrade_panel.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/hero_screen_fixture.h"

namespace fern::ui {
namespace {

using content::EquipmentItems;
using core::EquipmentKind;
using core::GearNames;
using core::HeroType;
using core::Inventory;
using core::Keys;
using platform::GameObject;
using platform::PlayerPrefs;

// The returned name serves as the stored bag or gear value, as the slot's sprite name and as the
// hero's attachment or skin name, so one string is compared against all of them.
std::string Item(HeroType hero, EquipmentKind kind, int rarity) {
    return EquipmentItems::ItemName(hero, kind, rarity);
}

// Hears what the gear screen announces.
class Listener : public platform::Behaviour {
public:
    // Each subscription here needs its counterpart in OnDisable: the events are static, so a
    // handler left behind would still point at this component after it is gone.
    void OnEnable() override {
        core::EventHub::ItemEffectRequested.Add(this, &Listener::OnItemEffect);
        core::EventHub::HeroChanged.Add(this, &Listener::OnHeroChanged);
        core::EventHub::HeroStatsChanged.Add(this, &Listener::OnHeroStatsChanged);
        Inventory::MergePriceReady.Add(this, &Listener::OnPrice);
        core::AudioHub::SfxRequested.Add(this, &Listener::OnSound);
    }
    void OnDisable() override {
        core::EventHub::ItemEffectRequested.Remove(this, &Listener::OnItemEffect);
        core::EventHub::HeroChanged.Remove(this, &Listener::OnHeroChanged);
        core::EventHub::HeroStatsChanged.Remove(this, &Listener::OnHeroStatsChanged);
        Inventory::MergePriceReady.Remove(this, &Listener::OnPrice);
        core::AudioHub::SfxRequested.Remove(this, &Listener::OnSound);
    }
    void OnItemEffect(int power, platform::Vector3) { payouts.push_back(power); }
    // Also counts the event that SelectHero raises itself, so a test sets the counter to zero just
    // before the action it measures.
    void OnHeroChanged(core::HeroBody*, core::UnitInfo*) { ++heroChanged; }
    void OnHeroStatsChanged(core::HeroBody*) { ++statsChanged; }
    void OnPrice(int price) { prices.push_back(price); }
    // The clip name is copied into a string because a view need not stay valid after the call.
    void OnSound(std::string_view clip, float, float, bool, float) { sounds.emplace_back(clip); }

    std::vector<int> payouts;
    std::vector<int> prices;
    std::vector<std::string> sounds;
    int heroChanged = 0;
    int statsChanged = 0;
};

class GearBagTest : public test::HeroScreenTest {
protected:
    // Opens the home scene's hero screen and picks the hero, as the hero list does.
    void OpenScreen(HeroType hero = HeroType::Hero1) {
        // The order matters: the listener is created after the screen is opened, so it misses what
        // is raised during opening, but before SelectHero, whose hero change it does count.
        OpenHeroScreen();
        listener = MakeComponent<Listener>("Listener");
        SelectHero(hero);
    }

    void SelectHero(HeroType hero) {
        // The filter is set before the event is raised, so a handler that reads it during the
        // raise finds the new hero.
        Inventory::SetHeroFilter(hero);
        core::EventHub::RaiseHeroChanged(Hero(hero), nullptr);
        Step();
    }

    // Writes the preferences and nothing else; a screen that is already open is not told. The
    // level's key is built from the slot's key, so a level belongs to a slot and has to be moved
    // along with the item.
    static void StoreBag(int number, std::string_view item, int level) {
        PlayerPrefs::SetString(Keys::BagSlot(number), item);
        PlayerPrefs::SetInt(Keys::BagSlotLevel(Keys::BagSlot(number)), level);
    }
    // Gear slots count from 1 while slotNames counts from 0, so slot 3 reads slotNames[2]. The
    // keys also contain the hero, which gives each hero separate gear.
    static void StoreGear(HeroType hero, int slot, std::string_view item, int level) {
        const std::string_view name = GearNames::slotNames[static_cast<std::size_t>(slot - 1)];
        PlayerPrefs::SetString(Keys::GearItem(hero, name), item);
        PlayerPrefs::SetInt(Keys::GearLevel(hero, name), level);
    }
    // The fallback tells two kinds of free slot apart: "(none)" means that the key is absent,
    // while a slot emptied by a bag-to-bag move stores emptySlotMarker.
    static std::string BagContent(int number) {
        return PlayerPrefs::GetString(Keys::BagSlot(number), "(none)");
    }
    // The fallback is -1 and not 0, so a test that expects level 0 also proves that a level is
    // stored.
    static int BagLevel(int number) {
        return core::CheckedPrefs::GetInt(Keys::BagSlotLevel(Keys::BagSlot(number)), -1);
    }
    static std::string GearContent(HeroType hero, int slot) {
        return PlayerPrefs::GetString(
            Keys::GearItem(hero, GearNames::slotNames[static_cast<std::size_t>(slot - 1)]), "(none)");
    }
    static int GearLevel(HeroType hero, int slot) {
        return core::CheckedPrefs::GetInt(
            Keys::GearLevel(hero, GearNames::slotNames[static_cast<std::size_t>(slot - 1)]), -1);
    }

    // A bag slot's object has the same name as its preference key, so one key function serves both
    // lookups.
    static GameObject* Bag(int number) { return GameObject::Find(Keys::BagSlot(number)); }
    static GameObject* Gear(int slot) {
        return GameObject::Find(GearNames::slotNames[static_cast<std::size_t>(slot - 1)]);
    }
    static GameObject* Trash() { return GameObject::Find(GearNames::trashSlotName); }
    static GameObject* Cell(int cell) { return GameObject::Find("MergeCell" + std::to_string(cell)); }
    static std::string Picture(GameObject* slot) {
        return slot->GetComponent<platform::Image>()->spriteName();
    }
    // The level is drawn as a picture on a child object, and that sprite's name is the number
    // itself, such as "3".
    static std::string Badge(GameObject* slot) {
        return slot->transform()
            ->Find(Keys::itemLevelSuffix)
            ->gameObject()
            ->GetComponent<platform::Image>()
            ->spriteName();
    }
    // A missing slot and a slot with nothing attached both give "(none)". Armor cannot be checked
    // this way, because it changes the skeleton's skin instead of an attachment.
    static std::string Attachment(HeroType hero, std::string_view slot) {
        const platform::Slot* found = Hero(hero)->skeleton->skeleton().FindSlot(slot);
        return found && found->attachment() ? found->attachment()->name() : std::string("(none)");
    }

    // One press, one move and a release over the target. Tests that look at the state in mid-drag,
    // or that need time to pass while holding, drive the pointer step by step instead.
    void Drag(GameObject* from, GameObject* to) {
        pointer.PressObject(from);
        pointer.MoveToObject(to);
        pointer.Release();
    }

    // Null until OpenScreen has run, and replaced each time it runs again.
    Listener* listener = nullptr;
};

TEST_F(GearBagTest, TheGridIsNumberedColumnByColumnAndPublishedAsTheBag) {
    OpenScreen();
    ASSERT_EQ(Inventory::slots.size(), 12u);
    for (int number = 1; number <= 12; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(Inventory::slots[static_cast<std::size_t>(number - 1)]->gameObject()->name(),
                  Keys::BagSlot(number));
    }
    // Slots 1 and 4 share a column with 4 below 1, and slot 5 starts the next column at the height
    // of slot 1. Twelve slots therefore make three columns of four.
    const auto x = [](int number) { return Bag(number)->transform()->localPosition().x; };
    const auto y = [](int number) { return Bag(number)->transform()->localPosition().y; };
    EXPECT_EQ(x(1), x(4));
    EXPECT_LT(y(4), y(1));
    EXPECT_LT(x(4), x(5));
    EXPECT_EQ(y(5), y(1));
    EXPECT_FALSE(GameObject::Find(Keys::bagSlotPrefix));
}

// The reward panel's opener raises PanelObjectChosen; the grid listened to an event of another name.
TEST_F(GearBagTest, TheGridListensForARewardPanelObjectWhileItIsEnabled) {
    EXPECT_FALSE(core::ProgressEvents::PanelObjectChosen.HasHandlers());
    OpenScreen();
    // Other objects may listen to the same event, so the test compares counts before and after
    // instead of expecting a fixed number.
    const std::size_t listening = core::ProgressEvents::PanelObjectChosen.HandlerCount();
    const std::size_t grids = platform::FindObjectsOfType<GridSpawner>().size();
    ASSERT_GE(listening, grids);
    for (GridSpawner* spawner : platform::FindObjectsOfType<GridSpawner>())
        spawner->SetEnabled(false);
    // Each disabled spawner must drop exactly one handler. With 3 handlers and 2 grids, for
    // example, 1 would remain.
    EXPECT_EQ(core::ProgressEvents::PanelObjectChosen.HandlerCount(), listening - grids);
}

TEST_F(GearBagTest, BagToBagMovesOrSwapsItemsWithTheirLevels) {
    const std::string sword = Item(HeroType::Hero1, EquipmentKind::Weapon, 2);
    const std::string helm = Item(HeroType::Hero1, EquipmentKind::Helmet, 1);
    StoreBag(1, sword, 3);
    StoreBag(2, helm, 1);
    OpenScreen();

    Drag(Bag(1), Bag(5));
    // A move within the bag writes the marker and level 0 into the slot left behind; the key is
    // not deleted.
    EXPECT_EQ(BagContent(1), GearNames::emptySlotMarker);
    EXPECT_EQ(BagContent(5), sword);
    EXPECT_EQ(BagLevel(5), 3);
    EXPECT_EQ(BagLevel(1), 0);
    EXPECT_EQ(Picture(Bag(5)), sword);
    EXPECT_EQ(Badge(Bag(5)), "3");

    // Slot 5 is occupied now, so the same gesture swaps: the sword returns to slot 2 with its
    // level 3 and the helmet takes slot 5 with its level 1.
    Drag(Bag(2), Bag(5));
    EXPECT_EQ(BagContent(2), sword);
    EXPECT_EQ(BagContent(5), helm);
    EXPECT_EQ(BagLevel(2), 3);
    EXPECT_EQ(BagLevel(5), 1);
    EXPECT_EQ(Picture(Bag(2)), sword);
    EXPECT_EQ(Picture(Bag(5)), helm);
}

TEST_F(GearBagTest, AnItemGoesOnlyOntoAGearSlotOfItsKindForAHeroItFits) {
    const std::string sword = Item(HeroType::Hero1, EquipmentKind::Weapon, 2);
    const std::string bow = Item(HeroType::Hero2, EquipmentKind::Weapon, 2);
    StoreBag(1, sword, 1);
    StoreBag(2, bow, 0);
    OpenScreen(HeroType::Hero1);
    // The hero has strength of its own, so the gear's share is checked as a difference. The
    // gear.damage value below holds the gear's part alone and can be compared directly.
    const float strengthBefore = static_cast<float>(Hero(HeroType::Hero1)->stats->strength);

    // Two refusals for different reasons: slot 3 takes helmets, so the weapon is of the wrong
    // kind, while the bow is a weapon over the weapon slot but belongs to Hero2.
    Drag(Bag(1), Gear(3));
    Drag(Bag(2), Gear(1));
    EXPECT_EQ(BagContent(1), sword);
    EXPECT_EQ(BagContent(2), bow);
    EXPECT_EQ(GearContent(HeroType::Hero1, 1), "(none)");

    listener->heroChanged = 0;
    Drag(Bag(1), Gear(1));
    EXPECT_EQ(GearContent(HeroType::Hero1, 1), sword);
    EXPECT_EQ(GearLevel(HeroType::Hero1, 1), 1);
    // Equipping into an empty gear slot removes the bag slot's key, unlike a move within the bag,
    // though the slot shows the same free picture afterwards.
    EXPECT_EQ(BagContent(1), "(none)");
    EXPECT_EQ(BagLevel(1), 0);
    EXPECT_EQ(Picture(Bag(1)), GearNames::emptySlotMarker);
    EXPECT_EQ(Picture(Gear(1)), sword);
    EXPECT_EQ(Badge(Gear(1)), "1");
    EXPECT_EQ(Attachment(HeroType::Hero1, GearNames::slot1), sword);
    // Rarity 2, level 1: strength 2 + 2, damage (12, 18) + 2.
    EXPECT_EQ(static_cast<float>(Hero(HeroType::Hero1)->stats->strength), strengthBefore + 4.0f);
    EXPECT_EQ(Hero(HeroType::Hero1)->stats->gear.damage, (platform::Vector2{14.0f, 20.0f}));
    // A single equip raises the hero change twice, so handlers of that event must tolerate being
    // run again for the same change.
    EXPECT_EQ(listener->heroChanged, 2);
    EXPECT_EQ(core::TutorialHub::GetEquipTutorialDone(), 1);
}

TEST_F(GearBagTest, EquippingOverAnItemPutsTheOldOneWhereTheNewOneCameFrom) {
    const std::string oldHelm = Item(HeroType::Hero1, EquipmentKind::Helmet, 0);
    const std::string newHelm = Item(HeroType::Hero1, EquipmentKind::Helmet, 4);
    // The worn helmet has level 2 and the new one level 5, so the checks below fail if the names
    // are exchanged but the levels stay behind.
    StoreGear(HeroType::Hero1, 3, oldHelm, 2);
    StoreBag(4, newHelm, 5);
    OpenScreen();
    // Gear found in the preferences is already on the skeleton once the screen is open, without
    // any drag.
    EXPECT_EQ(Attachment(HeroType::Hero1, GearNames::slot3), oldHelm);

    Drag(Bag(4), Gear(3));
    EXPECT_EQ(GearContent(HeroType::Hero1, 3), newHelm);
    EXPECT_EQ(GearLevel(HeroType::Hero1, 3), 5);
    EXPECT_EQ(BagContent(4), oldHelm);
    EXPECT_EQ(BagLevel(4), 2);
    EXPECT_EQ(Picture(Bag(4)), oldHelm);
    EXPECT_EQ(Attachment(HeroType::Hero1, GearNames::slot3), newHelm);
}

TEST_F(GearBagTest, TheFourthHeroTakesAWeaponInTheFourthSlotAndOthersDoNot) {
    const std::string axe = Item(HeroType::Hero4, EquipmentKind::Weapon, 1);
    StoreBag(1, axe, 0);
    OpenScreen(HeroType::Hero4);
    // Slot 4 accepts a weapon for Hero4, so the fit depends on the hero as well as on the item's
    // kind.
    Drag(Bag(1), Gear(4));
    EXPECT_EQ(GearContent(HeroType::Hero4, 4), axe);
    EXPECT_EQ(Attachment(HeroType::Hero4, GearNames::slot4), axe);

    const std::string sword = Item(HeroType::Hero1, EquipmentKind::Weapon, 1);
    StoreBag(2, sword, 0);
    // The gear slots now stand for Hero1. The axe stays stored under Hero4's key, which is why
    // Hero1's fourth slot can still read "(none)" below.
    SelectHero(HeroType::Hero1);
    Drag(Bag(2), Gear(4));
    EXPECT_EQ(GearContent(HeroType::Hero1, 4), "(none)");
    EXPECT_EQ(BagContent(2), sword);
}

TEST_F(GearBagTest, GearDroppedOnAFreeBagSlotComesOffTheHero) {
    const std::string mail = Item(HeroType::Hero1, EquipmentKind::Armor, 3);
    StoreGear(HeroType::Hero1, 2, mail, 4);
    OpenScreen();
    // Armor replaces the whole skin, so the skin's name is compared with the item's name.
    EXPECT_EQ(Hero(HeroType::Hero1)->skeleton->skeleton().skin()->name(), mail);
    listener->heroChanged = 0;

    Drag(Gear(2), Bag(7));
    EXPECT_EQ(GearContent(HeroType::Hero1, 2), "(none)");
    // The gear slot keeps the level it last saved: the free bag slot's 0.
    EXPECT_EQ(GearLevel(HeroType::Hero1, 2), 0);
    EXPECT_EQ(BagContent(7), mail);
    EXPECT_EQ(BagLevel(7), 4);
    EXPECT_EQ(Picture(Bag(7)), mail);
    // An emptied gear slot shows the picture named after the slot itself, not the marker that a
    // free bag slot shows.
    EXPECT_EQ(Picture(Gear(2)), GearNames::slot2);
    // With the armor off, the hero falls back to the skin named after the equipment kind.
    EXPECT_EQ(Hero(HeroType::Hero1)->skeleton->skeleton().skin()->name(),
              platform::EnumName(EquipmentKind::Armor));
    EXPECT_EQ(Hero(HeroType::Hero1)->stats->gear.hp, 0);
    EXPECT_EQ(listener->statsChanged, 1);

    // Gear onto an occupied bag slot changes nothing.
    StoreGear(HeroType::Hero1, 2, mail, 1);
    StoreBag(8, Item(HeroType::Hero1, EquipmentKind::Helmet, 0), 0);
    // The two stores above changed the preferences behind an open screen. Toggling the panel and
    // selecting the hero again bring the screen up to date before the next drag.
    core::EventHub::RaiseHeroPanelToggled(true);
    SelectHero(HeroType::Hero1);
    Drag(Gear(2), Bag(8));
    EXPECT_EQ(GearContent(HeroType::Hero1, 2), mail);
    EXPECT_EQ(BagContent(8), Item(HeroType::Hero1, EquipmentKind::Helmet, 0));
}

TEST_F(GearBagTest, SellingEmptiesTheSlotAndPaysOutTheItemsPower) {
    // Rarity 2 weapon: damage 12 to 18, strength 2: power 6 × 2 + 12 + 18.
    StoreBag(3, Item(HeroType::Hero1, EquipmentKind::Weapon, 2), 2);
    OpenScreen();
    pointer.PressObject(Bag(3));
    // The trash slot is at full scale as soon as an item is pressed, before any movement, and back
    // at zero after the release.
    EXPECT_EQ(Trash()->transform()->localScale(), platform::Vector3::one());
    pointer.MoveToObject(Trash());
    pointer.Release();
    EXPECT_EQ(BagContent(3), "(none)");
    EXPECT_EQ(BagLevel(3), 0);
    EXPECT_EQ(Picture(Bag(3)), GearNames::emptySlotMarker);
    EXPECT_EQ(Badge(Bag(3)), "0");
    // The item is stored at level 2, yet the payout is the plain 42 from the sum above: the level
    // adds nothing to it.
    EXPECT_EQ(listener->payouts, std::vector<int>{42});
    EXPECT_EQ(Trash()->transform()->localScale(), platform::Vector3::zero());
}

TEST_F(GearBagTest, TheHeldItemSoundsOnceAndOnlyAMovingFingerDrags) {
    StoreBag(1, Item(HeroType::Hero1, EquipmentKind::Charm, 0), 0);
    OpenScreen();
    pointer.PressObject(Bag(1));
    // Ten frames of holding still must not start a drag, so no pick sound may be heard yet.
    RunFrames(10);
    EXPECT_TRUE(listener->sounds.empty());
    // The finger passes over slot 2 and lets go over slot 3. Two moves still give one pick sound,
    // and the item lands where the finger was released.
    pointer.MoveToObject(Bag(2));
    pointer.MoveToObject(Bag(3));
    pointer.Release();
    const std::vector<std::string> expected = {"ItemPick", "ItemDrop"};
    EXPECT_EQ(listener->sounds, expected);
    EXPECT_EQ(BagContent(3), Item(HeroType::Hero1, EquipmentKind::Charm, 0));
}

// Adds the merge panel to the bag tests. Queued items leave their slots in the pictures but stay
// in the preferences until the merge is paid and collected.
class MergeTest : public GearBagTest {
protected:
    // Three equal level-1 swords in slots 1 to 3, another level in 4, and the panel shown.
    void OpenWithThreeEqual() {
        for (int number = 1; number <= 3; ++number)
            StoreBag(number, sword, 1);
        StoreBag(4, sword, 2);
        OpenScreen();
        // The panel gets half a second to open before anything is dragged onto its cells.
        core::EventHub::RaiseItemUpgradePanelToggled(true);
        RunSeconds(0.5f);
        Drag(Bag(1), Cell(1));
        // Slot 1's level 1 sword is already queued, so the level 2 sword is refused and cell 2
        // stays free for the sword from slot 2.
        Drag(Bag(4), Cell(2));
        Drag(Bag(2), Cell(2));
        Drag(Bag(3), Cell(3));
    }

    static ItemUpgradePanel* Panel() {
        return GameObject::Find("ItemUpgradePanel")->GetComponent<ItemUpgradePanel>();
    }

    // Set while the fixture is constructed, which googletest does before SetUp, so building the
    // name must not depend on an open screen.
    const std::string sword = Item(HeroType::Hero1, EquipmentKind::Weapon, 2);
};

// The price list must hold a single entry: neither the first two items nor the refused one may
// announce a price, just the third equal item.
TEST_F(MergeTest, ThreeEqualItemsArePricedByPowerAndLevelAndAnotherIsRefused) {
    OpenWithThreeEqual();
    // Power 42, level 1: 42 × 2 × 10.
    EXPECT_EQ(listener->prices, std::vector<int>{840});
    EXPECT_EQ(Inventory::mergeSelection.size(), 3u);
    EXPECT_EQ(Picture(Bag(4)), sword);
    EXPECT_EQ(Picture(Cell(3)), sword);
    EXPECT_EQ(Badge(Cell(3)), "1");
    // Nothing is stored until the merge is paid.
    EXPECT_EQ(BagContent(1), sword);
    // Picture and preference differ on purpose here: slot 1 looks free, but its item must survive
    // if the merge is cancelled.
    EXPECT_EQ(Picture(Bag(1)), GearNames::emptySlotMarker);
    // The slot that cannot join is greyed.
    EXPECT_EQ(Bag(4)->GetComponent<platform::Image>()->color(), (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

// Every merge cell turned red while gear was held, though no merge was queued.
TEST_F(MergeTest, HeldGearReddensTheCellsOnlyWhileAMergeIsQueued) {
    StoreGear(HeroType::Hero1, 1, sword, 1);
    StoreBag(1, sword, 2);
    OpenScreen();
    core::EventHub::RaiseItemUpgradePanelToggled(true);
    RunSeconds(0.5f);
    const auto cellColour = [](int cell) { return Cell(cell)->GetComponent<platform::Image>()->color(); };

    // The gear is held over the cell without letting go, because the colour has to be read during
    // the drag.
    pointer.PressObject(Gear(1));
    pointer.MoveToObject(Cell(1));
    EXPECT_EQ(cellColour(1), platform::Color::white());
    pointer.Release();
    EXPECT_EQ(GearContent(HeroType::Hero1, 1), sword);
    EXPECT_EQ(Picture(Cell(1)), GearNames::mergeCellSprite);

    // One queued item is enough to turn the cell red for held gear. Worn gear is refused in both
    // halves of the test; the queue changes the colour alone.
    Drag(Bag(1), Cell(1));
    ASSERT_EQ(Inventory::mergeSelection.size(), 1u);
    pointer.PressObject(Gear(1));
    pointer.MoveToObject(Cell(2));
    EXPECT_EQ(cellColour(2), InventorySlotHighlight::red);
    pointer.Release();
    EXPECT_EQ(GearContent(HeroType::Hero1, 1), sword);
    EXPECT_EQ(Inventory::mergeSelection.size(), 1u);
}

TEST_F(MergeTest, APaidMergeLeavesOneItemOfTheNextLevel) {
    // Three level 1 swords cost 840, so paying from 1000 leaves the 160 checked below.
    core::SaveStore::ChangeCoins(1000, 0);
    OpenWithThreeEqual();
    ASSERT_TRUE(Panel()->buyButton.get()->activeSelf());
    pointer.TapObject(Panel()->buyButton.get());
    EXPECT_EQ(core::SaveStore::GetCoins(), 160);
    RunSeconds(0.5f);
    ASSERT_TRUE(Panel()->collectButton.get()->activeSelf());
    // Once the merge is paid there is no way to close the panel past the result; it has to be
    // collected.
    EXPECT_FALSE(Panel()->closeButton.get()->activeSelf());
    pointer.TapObject(Panel()->collectButton.get());
    // The result goes to slot 1, whose sword was queued first, at level 1 + 1 = 2. The keys of the
    // other two slots are removed and their levels set to 0.
    EXPECT_EQ(BagContent(1), sword);
    EXPECT_EQ(BagLevel(1), 2);
    for (int number = 2; number <= 3; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(BagContent(number), "(none)");
        EXPECT_EQ(BagLevel(number), 0);
    }
    // The refused sword has the same name as the merged ones, so this shows that the merge
    // consumes the queued slots and not matching names.
    EXPECT_EQ(BagContent(4), sword);
    EXPECT_EQ(Picture(Bag(1)), sword);
    EXPECT_EQ(Badge(Bag(1)), "2");
    EXPECT_EQ(Picture(Cell(1)), GearNames::mergeCellSprite);
    EXPECT_TRUE(Inventory::mergeSelection.empty());
}

TEST_F(MergeTest, ACancelledMergeGivesThePicturesBackAndStoresNothing) {
    core::SaveStore::ChangeCoins(100, 0);
    OpenWithThreeEqual();
    // 100 Coins do not cover the price of 840, so the tap spends nothing and the three swords stay
    // queued.
    pointer.TapObject(Panel()->buyButton.get());
    EXPECT_EQ(core::SaveStore::GetCoins(), 100);
    // The short Coins opened the currency shop over the panel; it is closed first.
    ASSERT_TRUE(pointer.TapObject(GameObject::Find("CloseShopButton")));
    RunSeconds(0.5f);
    pointer.TapObject(Panel()->cancelButton.get());
    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(number);
        EXPECT_EQ(Picture(Bag(number)), sword);
        EXPECT_EQ(Badge(Bag(number)), "1");
        EXPECT_EQ(BagContent(number), sword);
        EXPECT_EQ(BagLevel(number), 1);
        EXPECT_EQ(Picture(Cell(number)), GearNames::mergeCellSprite);
    }
    // Slot 4 was greyed because it could not join the queue; with the queue gone it must be white
    // again.
    EXPECT_EQ(Bag(4)->GetComponent<platform::Image>()->color(), platform::Color::white());
}

TEST_F(GearBagTest, AFullBagKeepsNoFindAndRefusesAPlacementWithoutLosingAQueuedItem) {
    // The remainder keeps the rarity between 0 and 5: slot 5 holds rarity 5, slot 6 rarity 0 and
    // slot 12 rarity 0 again.
    for (int number = 1; number <= 12; ++number)
        StoreBag(number, Item(HeroType::Hero2, EquipmentKind::Charm, number % 6), 0);
    OpenScreen();
    // This call's result is not looked at, so the loop below proves the refusal by finding all
    // twelve charms unchanged.
    Inventory::AddToFirstFreeSlot(Item(HeroType::Hero3, EquipmentKind::Helmet, 1));
    EXPECT_FALSE(Inventory::PutItemInEmptySlot(Item(HeroType::Hero3, EquipmentKind::Helmet, 1), false));
    for (int number = 1; number <= 12; ++number)
        EXPECT_EQ(BagContent(number), Item(HeroType::Hero2, EquipmentKind::Charm, number % 6));

    // A slot queued for a merge shows the free picture but still holds its item.
    core::EventHub::RaiseItemUpgradePanelToggled(true);
    RunSeconds(0.5f);
    // Slot 1 now looks free. A placement that trusted the picture would overwrite the queued
    // charm, which would then be lost on a cancel.
    Drag(Bag(1), Cell(1));
    ASSERT_EQ(Picture(Bag(1)), GearNames::emptySlotMarker);
    EXPECT_FALSE(Inventory::PutItemInEmptySlot(Item(HeroType::Hero3, EquipmentKind::Helmet, 1), false));
    EXPECT_EQ(BagContent(1), Item(HeroType::Hero2, EquipmentKind::Charm, 1));
}

TEST_F(GearBagTest, ABattleFindTakesTheStageLevelExceptRarityFiveAndTokenStages) {
    struct Case {
        const char* name;
        int rarity;
        core::StageMode mode;
        int expectedLevel;
    };
    using core::StageMode;
    // A regular find takes the stage's level 3. The other two expect 7, the level already lying in
    // the free slot, which shows that those finds leave the slot's level alone.
    const Case cases[] = {{"regular find", 2, StageMode::Regular0, 3},
                          {"rarity 5", 5, StageMode::Regular0, 7},
                          {"token stage", 2, StageMode::Token, 7}};
    // Only the scene's name matters here.
    platform::SceneRegistry::Register(std::string(Keys::battleSceneName), [] {});
    OpenScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetString(Keys::BagSlot(3), GearNames::emptySlotMarker);
        PlayerPrefs::SetInt(Keys::BagSlotLevel(Keys::BagSlot(3)), 7);
        // "Taken" names no item; a stored text other than the free marker is enough to occupy a
        // slot. With slots 1 and 2 filled, slot 3 is the first free one.
        StoreBag(1, "Taken", 0);
        StoreBag(2, "Taken", 0);
        core::GameState::currentStage->level = 3;
        core::GameState::currentStage->mode = c.mode;
        platform::SceneManager::LoadScene(Keys::battleSceneName);
        Step();
        ASSERT_EQ(platform::SceneManager::GetActiveSceneName(), Keys::battleSceneName);
        Inventory::AddToFirstFreeSlot(Item(HeroType::Hero1, EquipmentKind::Helmet, c.rarity));
        EXPECT_EQ(BagContent(3), Item(HeroType::Hero1, EquipmentKind::Helmet, c.rarity));
        EXPECT_EQ(BagLevel(3), c.expectedLevel);
    }
}

TEST_F(GearBagTest, ABattleFindIsKeptWhenTheEquipmentScreenWasNeverBuilt) {
    platform::SceneRegistry::Register(std::string(Keys::battleSceneName), [] {});
    StoreBag(1, "Taken", 0);
    platform::SceneManager::LoadScene(Keys::battleSceneName);
    Step();
    // No slot objects exist in this test, so the find has to be placed through the preferences
    // alone.
    ASSERT_TRUE(Inventory::slots.empty());
    const std::string helm = Item(HeroType::Hero1, EquipmentKind::Helmet, 2);
    Inventory::AddToFirstFreeSlot(helm);
    // Slot 2 was never written, and a missing key counts as free just as the marker does.
    EXPECT_EQ(BagContent(2), helm);
    for (int number = 3; number <= Inventory::bagCapacity; ++number)
        StoreBag(number, "Taken", 0);
    // The bag is full now. The find must be dropped, not stored under a number past the capacity.
    Inventory::AddToFirstFreeSlot(helm);
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::BagSlot(Inventory::bagCapacity + 1)));
}

TEST_F(GearBagTest, SavedNamesAndLevelsAreReadBackByAFreshEngine) {
    // Switched on before the first store, so that everything written below can outlive the engine.
    UseDiskPrefs();
    const std::string sword = Item(HeroType::Hero1, EquipmentKind::Weapon, 4);
    const std::string helm = Item(HeroType::Hero1, EquipmentKind::Helmet, 1);
    StoreBag(1, sword, 2);
    StoreBag(2, helm, 3);
    OpenScreen();
    Drag(Bag(1), Gear(1));
    Drag(Bag(2), Bag(6));

    // From here on the expected values can come from nowhere but the saved preferences. Opening
    // the screen again also replaces the listener, which belonged to the old engine.
    RestartEngine();
    OpenScreen();
    EXPECT_EQ(GearContent(HeroType::Hero1, 1), sword);
    EXPECT_EQ(GearLevel(HeroType::Hero1, 1), 2);
    EXPECT_EQ(Picture(Gear(1)), sword);
    EXPECT_EQ(Badge(Gear(1)), "2");
    EXPECT_EQ(Picture(Bag(6)), helm);
    EXPECT_EQ(Badge(Bag(6)), "3");
    EXPECT_EQ(Picture(Bag(1)), GearNames::emptySlotMarker);
    EXPECT_EQ(Attachment(HeroType::Hero1, GearNames::slot1), sword);
    // Rarity 4 steps by 3: damage (20, 30) + 6.
    EXPECT_EQ(Hero(HeroType::Hero1)->stats->gear.damage, (platform::Vector2{26.0f, 36.0f}));
}

TEST_F(GearBagTest, AHeldItemsTooltipOpensBesideItsSlotAfterAMomentAndGoesHomeOnTheFirstMove) {
    StoreBag(1, Item(HeroType::Hero1, EquipmentKind::Helmet, 3), 2);
    OpenScreen();
    GameObject* tooltip = GameObject::Find("ItemTooltip");
    // The resting place is noted before the press, since the tooltip has to return to exactly this
    // position.
    const platform::Vector3 home = tooltip->transform()->position();
    const platform::Vector3 slot = Bag(1)->transform()->position();
    const platform::Vector3 panel = Bag(1)->transform()->parent()->position();
    pointer.PressObject(Bag(1));
    EXPECT_EQ(tooltip->transform()->position(), home);
    RunSeconds(0.2f);
    // Right of the slot when it is left of x = 0, and below it when it is above its panel.
    const float dx = slot.x > 0.0f ? -7.0f : 7.0f;
    // The axes use different references: x is compared with 0, y with the slot's parent. A slot at
    // x = -3 that lies above its parent gets the offset (7, -2), so its tooltip stands at x = 4.
    const float dy = slot.y > panel.y ? -2.0f : 2.0f;
    EXPECT_EQ(tooltip->transform()->position(), (platform::Vector3{slot.x + dx, slot.y + dy, slot.z}));
    // The title joins the item's display name with its stored level, here 2.
    EXPECT_EQ(GameObject::Find("Title")->GetComponent<platform::Text>()->text(), "Rare Helm +2");
    pointer.MoveToObject(Bag(2));
    EXPECT_EQ(tooltip->transform()->position(), home);
    pointer.Release();
}

TEST_F(MergeTest, FromLevelFiveTheMergeIsPricedInGemsAndTheTipShowsOnlyOnce) {
    for (int number = 1; number <= 3; ++number)
        StoreBag(number, sword, 5);
    OpenScreen();
    core::EventHub::RaiseItemUpgradePanelToggled(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(Panel()->tip->activeSelf());
    for (int number = 1; number <= 3; ++number)
        Drag(Bag(number), Cell(number));
    // Power 42 at level 5: 42 × 6 × 10 Coins, a hundredth of it in Gems.
    EXPECT_EQ(listener->prices, std::vector<int>{2520});
    // A hundredth of 2520 is 25.2, which the panel holds as 25. The event still carries the full
    // amount in Coins.
    EXPECT_EQ(Panel()->price, 25);
    EXPECT_TRUE(Panel()->gemIcon->activeSelf());
    EXPECT_FALSE(Panel()->coinIcon->activeSelf());

    pointer.TapObject(Panel()->closeButton.get());
    RunSeconds(0.5f);
    // Dismissing the tip has to be remembered across closing and reopening the panel.
    Panel()->HideTip();
    core::EventHub::RaiseItemUpgradePanelToggled(true);
    RunSeconds(0.5f);
    EXPECT_FALSE(Panel()->tip->activeSelf());
}

}  // namespace
}  // namespace fern::ui
