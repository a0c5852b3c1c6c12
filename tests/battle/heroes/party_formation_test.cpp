/*
 * Checks the row of heroes in both scenes that use it: the battle, where saved names are turned
 * into heroes standing in slots, and the home scene, where heroes are dragged between roster and
 * slots and the result is saved. Player preferences link the two, so tests that need a certain row
 * write it before loading the scene. The home tests build the scene by hand, move heroes with the
 * pointer, and read the formation's members, object positions and lines noted by event handlers.
 */
#include "battle/heroes/party_formation.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/heroes/party_member_drag.h"
#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/tags.h"
#include "core/team_level.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/player_prefs.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "tests/battle/hud/hud_fixture.h"

namespace fern::battle {
namespace {

using core::Keys;
using platform::GameObject;
using platform::PlayerPrefs;
using platform::Vector3;

// The same string is the preference key that stores the slot's hero and the name of the slot
// object in the scene, so a change to it touches both the lookup and the saves.
std::string SlotKey(int index) {
    return Keys::FormationSlot(index);
}

// The battle scene: the formation places the saved heroes as it wakes.
class FormationBattleTest : public test::HudTest {
protected:
    GameObject* Slot(int index) const { return Named(SlotKey(index)); }
    HeroUnit* HeroIn(int index) const { return Slot(index)->GetComponentInChildren<HeroUnit>(); }
};

TEST_F(FormationBattleTest, FirstRunPutsTheDefaultHeroInSlotZeroOnlyOnce) {
    LoadHudBattle();
    EXPECT_EQ(PlayerPrefs::GetString(SlotKey(0)), BattleNames::defaultMemberName);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::defaultMemberGivenKey), 1);
    ASSERT_NE(HeroIn(0), nullptr);
    EXPECT_EQ(HeroIn(0)->gameObject()->name(), "Hero1");
    EXPECT_EQ(HeroIn(0)->transform()->position(), Slot(0)->transform()->position());
    EXPECT_EQ(Roster()->canAct.size(), 1u);

    // The given flag stays set, so clearing slot 0 must not bring the default hero back. Slot 1
    // needs a real hero here, because a formation that places nobody falls back to the default one
    // in slot 0.
    PlayerPrefs::DeleteKey(SlotKey(0));
    PlayerPrefs::SetString(SlotKey(1), "Hero2");
    LoadHudBattle();
    EXPECT_FALSE(PlayerPrefs::HasKey(SlotKey(0)));
    EXPECT_EQ(HeroIn(0), nullptr);
    ASSERT_NE(HeroIn(1), nullptr);
}

TEST_F(FormationBattleTest, SavedFormationPlacesItsHeroesAndSkipsAMissingPrefab) {
    // With the flag already set the default hero is not handed out, and the saved row alone
    // decides who stands where.
    PlayerPrefs::SetInt(Keys::defaultMemberGivenKey, 1);
    PlayerPrefs::SetString(SlotKey(0), "Hero3");
    PlayerPrefs::SetString(SlotKey(1), "NoSuchHero");
    PlayerPrefs::SetString(SlotKey(3), "Hero2");
    LoadHudBattle();

    struct Case {
        int slot;
        const char* hero;
    };
    for (const Case& c : {Case{0, "Hero3"}, Case{1, nullptr}, Case{2, nullptr}, Case{3, "Hero2"}}) {
        SCOPED_TRACE(c.slot);
        HeroUnit* hero = HeroIn(c.slot);
        if (!c.hero) {
            EXPECT_EQ(hero, nullptr);
            continue;
        }
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->gameObject()->name(), c.hero);
        EXPECT_EQ(hero->transform()->parent(), Slot(c.slot)->transform());
        EXPECT_EQ(hero->transform()->position(), Slot(c.slot)->transform()->position());
    }
    EXPECT_TRUE(log().Contains("no hero prefab Heroes/NoSuchHero"));
    // The placed heroes are tagged in time for the first player phase.
    EXPECT_EQ(Roster()->canAct.size(), 2u);
    // A name that cannot be loaded is skipped, not erased from the save.
    EXPECT_EQ(PlayerPrefs::GetString(SlotKey(1)), "NoSuchHero");
}

TEST_F(FormationBattleTest, VictoryWalksOnlyTheLivingHeroesAtStepTwo) {
    // Slot 0 is not saved, so the first run fills it with the default hero; slot 1 holds the one
    // that will fall.
    PlayerPrefs::SetString(SlotKey(1), "Hero2");
    LoadHudBattle();
    HeroUnit* fallen = HeroIn(1);
    fallen->stats->hp = 0.0f;
    fallen->gameObject()->SetTag(std::string(core::Tags::dead));
    // Positions are taken from the slots, since it is the slot that walks and its hero moves along
    // as a child.
    const Vector3 start0 = Slot(0)->transform()->position();
    const Vector3 start1 = Slot(1)->transform()->position();

    for (core::ClearStep step :
         {core::ClearStep::AllWavesCleared, core::ClearStep::VictoryPose, core::ClearStep::XpShared}) {
        core::GameEvents::RaiseStageClearStep(step);
        Wait(0.5f);
        EXPECT_EQ(Slot(0)->transform()->position(), start0);
    }
    core::GameEvents::RaiseStageClearStep(core::ClearStep::ProgressSaved);
    Wait(0.5f);
    EXPECT_EQ(Slot(0)->transform()->position(), Named("VictoryPoint0")->transform()->position());
    EXPECT_EQ(Slot(1)->transform()->position(), start1);
}

// A saved row whose heroes all lack prefabs used to start a battle without heroes, whose phases then passed
// back and forth without end.
TEST_F(FormationBattleTest, AFormationThatPlacesNoHeroFallsBackToTheDefaultMember) {
    // The flag rules out the first-run gift, so the hero found in slot 0 can only come from the
    // fallback.
    PlayerPrefs::SetInt(Keys::defaultMemberGivenKey, 1);
    PlayerPrefs::SetString(SlotKey(2), "NoSuchHero");
    LoadHudBattle();
    ASSERT_NE(HeroIn(0), nullptr);
    EXPECT_EQ(HeroIn(0)->gameObject()->name(), BattleNames::defaultMemberName);
    EXPECT_EQ(Roster()->canAct.size(), 1u);
    EXPECT_TRUE(log().Contains("places no hero"));
    // The fallback is not saved, so slot 0 still has no key.
    EXPECT_FALSE(PlayerPrefs::HasKey(SlotKey(0)));
}

// The home scene: the player's heroes stand under the formation and are dragged into its slots.
class FormationHomeTest : public test::HudTest {
protected:
    static constexpr int kSlots = 3;
    static constexpr int kHeroes = 3;

    // Preferences and progress must be set before this call. It may be called again in one test;
    // the formation pointer is then replaced, as the old one belongs to the scene that was left.
    void LoadHome() {
        platform::SceneRegistry::Register(std::string(Keys::homeSceneName), [] { BuildHome(); });
        platform::SceneManager::LoadScene(Keys::homeSceneName);
        Step(kFrame);
        Step(kFrame);
        formation = platform::FindObjectOfType<PartyFormation>();
    }

    void SetUp() override {
        HudTest::SetUp();
        // The plus sign turns each lambda into a plain function pointer, which works only because
        // they capture nothing; what they receive goes into the noted lines that CountLines
        // counts.
        core::MessageEvents::NoticeRequested.Add(
            +[](core::NoticeKind kind) { test::Note("notice " + std::to_string(static_cast<int>(kind))); });
        core::EventHub::HeroPanelToggled.Add(
            +[](bool shown) { test::Note(shown ? "panel" : "panel closed"); });
        core::EventHub::PartyMemberPlaced.Add(+[] { test::Note("placed"); });
        core::AudioHub::SfxRequested.Add(+[](std::string_view clip, float, float, bool, float) {
            test::Note("sfx " + std::string(clip));
        });
    }

    static void BuildHome() {
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag(std::string(platform::kMainCameraTag));
        camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera->AddComponent<platform::Camera>();
        GameObject* object = GameObject::Create(std::string(BattleNames::formationObject));
        auto* home = object->AddComponent<PartyFormation>();
        for (int i = 0; i < kSlots; ++i) {
            GameObject* slot = GameObject::Create(SlotKey(i));
            slot->SetTag(std::string(BattleNames::formationSlotTag));
            slot->transform()->SetParent(object->transform(), false);
            slot->transform()->SetPosition({SlotX(i), 0.0f, 0.0f});
            auto* trigger = slot->AddComponent<platform::BoxCollider2D>();
            trigger->isTrigger = true;
            // With the offset below, the trigger reaches from the slot's position two units up and
            // half a unit to each side; slot 0 at x -3 covers -3.5 to -2.5.
            trigger->size = {1.0f, 2.0f};
            trigger->offset = {0.0f, 1.0f};
            GameObject* marker = GameObject::Create("EmptyMarker" + std::to_string(i));
            marker->transform()->SetParent(slot->transform(), false);
            // Both lists are filled in the same turn, so one index means a slot and its own
            // marker.
            home->slots.emplace_back(slot);
            home->emptyMarkers.emplace_back(marker);
        }
        for (int kind = 1; kind <= kHeroes; ++kind) {
            GameObject* prefab = platform::Resources::LoadPrefab(std::string(BattleNames::heroPrefabPrefix) +
                                                                 "Hero" + std::to_string(kind));
            GameObject* hero = platform::Instantiate(prefab, {SlotX(kind - 1), kRosterY, 0.0f},
                                                     platform::Quaternion::identity(), object->transform());
            // Kinematic, so that only code moves the hero and gravity does not pull it from its
            // place.
            hero->AddComponent<platform::Rigidbody2D>()->isKinematic = true;
            GameObject* stand = GameObject::Create("Stand");
            stand->transform()->SetParent(hero->transform(), false);
            GameObject::Create("Marker")->transform()->SetParent(stand->transform(), false);
        }
    }

    // Gives -3, 0 and 3 for the three slots; the roster heroes use the same columns, with hero
    // kind 1 under slot 0.
    static float SlotX(int index) { return -3.0f + 3.0f * static_cast<float>(index); }

    GameObject* Hero(int kind) const { return Named("Hero" + std::to_string(kind)); }
    Vector3 SlotPosition(int index) const { return Named(SlotKey(index))->transform()->position(); }
    Vector3 RosterPosition(int kind) const { return {SlotX(kind - 1), kRosterY, 0.0f}; }
    GameObject* Member(int index) const { return formation->members[static_cast<std::size_t>(index)].get(); }
    bool MarkerShown(int index) const { return Named("EmptyMarker" + std::to_string(index)) != nullptr; }

    platform::Vector2 ScreenOf(Vector3 world) const {
        const Vector3 screen = platform::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // Holds the hero, drags it so it hangs over the point, and lets go there.
    void DragHero(int kind, Vector3 to) {
        pointer.PressObject(Hero(kind));
        // The dragged hero hangs 2 units below the pointer, so the pointer goes that much higher:
        // for slot 0 at (-3, 0) it ends at (-3, 2).
        pointer.DragTo(ScreenOf(to + Vector3{0.0f, kHeroHeight, 0.0f}), 4);
        // One more frame at the end point lets the hero's overlap with the slot be noted before
        // the release.
        Step(kFrame);
        pointer.Release();
    }
    void DragHeroToSlot(int kind, int slot) { DragHero(kind, SlotPosition(slot)); }

    static constexpr float kRosterY = -3.5f;
    // Between two slots, clear of both.
    static constexpr Vector3 kOutside{1.5f, -1.8f, 0.0f};
    static constexpr float kHeroHeight = 2.0f;
    PartyFormation* formation = nullptr;
};

TEST_F(FormationHomeTest, SavedFormationStandsInItsSlots) {
    // Slot 0 is already taken on this first run, so the default hero does not replace the saved
    // one and Hero1 stays in the roster.
    PlayerPrefs::SetString(SlotKey(0), "Hero2");
    LoadHome();
    EXPECT_EQ(Hero(2)->transform()->position(), SlotPosition(0));
    EXPECT_EQ(Member(0), Hero(2));
    EXPECT_FALSE(MarkerShown(0));
    EXPECT_TRUE(MarkerShown(1));
    ASSERT_NE(Hero(1)->GetComponent<PartyMemberDrag>(), nullptr);
    EXPECT_EQ(Hero(1)->transform()->position(), RosterPosition(1));
}

TEST_F(FormationHomeTest, DragsPlaceSwapAndReturnMembersAndConfirmSavesThem) {
    LoadHome();  // the first run's default: Hero1 in slot 0
    ASSERT_EQ(Member(0), Hero(1));

    DragHeroToSlot(1, 2);  // a member to a free slot: its old slot frees
    EXPECT_EQ(Member(2), Hero(1));
    EXPECT_EQ(Member(0), nullptr);
    EXPECT_TRUE(MarkerShown(0));
    EXPECT_FALSE(MarkerShown(2));
    EXPECT_EQ(Hero(1)->transform()->position(), SlotPosition(2));
    EXPECT_EQ(core::TeamLevel::level, 1);

    DragHeroToSlot(2, 2);  // a roster hero onto a taken slot: the occupant goes home
    EXPECT_EQ(Member(2), Hero(2));
    EXPECT_EQ(Hero(1)->transform()->position(), RosterPosition(1));
    EXPECT_EQ(Hero(1)->GetComponent<PartyMemberDrag>()->currentSlot.get(), nullptr);

    // Hero 3 first takes the free slot 1, so that its next drag starts from a slot and becomes a
    // swap.
    DragHeroToSlot(3, 1);
    DragHeroToSlot(3, 2);  // a member onto another taken slot: the two swap
    EXPECT_EQ(Member(2), Hero(3));
    EXPECT_EQ(Member(1), Hero(2));
    EXPECT_EQ(Hero(2)->transform()->position(), SlotPosition(1));

    DragHero(2, kOutside);  // released outside every slot: home, slot freed
    EXPECT_EQ(Member(1), nullptr);
    EXPECT_EQ(Hero(2)->transform()->position(), RosterPosition(2));
    EXPECT_EQ(CountLines("placed"), 4);

    // Confirming writes the filled slots and deletes the keys of empty ones, here also the Hero1
    // that the first run had stored for slot 0.
    formation->ConfirmFormation();
    EXPECT_FALSE(PlayerPrefs::HasKey(SlotKey(0)));
    EXPECT_FALSE(PlayerPrefs::HasKey(SlotKey(1)));
    EXPECT_EQ(PlayerPrefs::GetString(SlotKey(2)), "Hero3");
    EXPECT_EQ(CountLines("sfx Confirm"), 1);
}

TEST_F(FormationHomeTest, ConfirmingAnEmptyFormationOnlyShowsTheNotice) {
    LoadHome();
    DragHero(1, kOutside);
    ASSERT_FALSE(formation->HasAnyMember());
    formation->ConfirmFormation();
    EXPECT_EQ(CountLines("notice 3"), 1);
    EXPECT_EQ(CountLines("sfx Confirm"), 0);
    // The refused confirmation leaves the save alone, so the name stored by the first run is still
    // there.
    EXPECT_EQ(PlayerPrefs::GetString(SlotKey(0)), "Hero1");
}

// A tap on a member used to swap it with itself and send it to the roster while the formation kept it.
TEST_F(FormationHomeTest, TapOnAMemberKeepsItInItsSlot) {
    LoadHome();
    RunFrames(2, kFrame);  // the physics step notes the slot it stands in
    // The release finds the hero over the slot it already holds, which must not count as a swap.
    pointer.TapObject(Hero(1));
    EXPECT_EQ(Member(0), Hero(1));
    EXPECT_EQ(Hero(1)->transform()->position(), SlotPosition(0));
    EXPECT_FALSE(MarkerShown(0));
    EXPECT_TRUE(Named("Marker"));
}

TEST_F(FormationHomeTest, ShortTapOpensTheHeroPanelFromProgressFive) {
    struct Case {
        int progress;
        int panels;
    };
    for (const Case& c : {Case{4, 0}, Case{5, 1}}) {
        SCOPED_TRACE(c.progress);
        lines.clear();
        core::GameState::SetProgress(c.progress);
        // The drag at the end of the previous row was never confirmed, so loading again puts Hero
        // 2 back in the roster.
        LoadHome();
        pointer.TapObject(Hero(2));
        EXPECT_EQ(CountLines("panel"), c.panels);
        EXPECT_EQ(Hero(2)->transform()->position(), RosterPosition(2));
        // A held drag is no tap.
        DragHeroToSlot(2, 1);
        EXPECT_EQ(CountLines("panel"), c.panels);
    }
}

}  // namespace
}  // namespace fern::battle
