/*
 * Plays battles frame by frame and checks what follows the last kill of a wave or a stage, or the
 * fall of the only hero: the banner, the clear steps, the shared experience, the chests and the
 * saved progress. LoadStage adds a journal component that writes the signals, with their scaled
 * times, into the fixture's lines, and the tests read them back by name through TimeOf and Count.
 * GameState, the time scale, the random script and the preferences are static and shared, so the
 * order of setup matters: some values are set before the load, others after it or after the win.
 * The last fixture fights a whole stage with the pointer and then restarts the engine to see what
 * was kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/hero_unit.h"
#include "battle/hud/battle_chest.h"
#include "battle/units/battle_names.h"
#include "battle/units/hero_roster.h"
#include "battle/units/stage_clear_popup.h"
#include "battle/units/wave_intro_banner.h"
#include "content/equipment_items.h"
#include "content/unit_prefabs.h"
#include "core/audio_hub.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/save_store.h"
#include "core/tags.h"
#include "platform/base/random.h"
#include "platform/canvas/image.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/persistence/player_prefs.h"
#include "platform/sprite/tk2d_text_mesh.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::battle {
namespace {

using core::ClearStep;
using core::GameEvents;
using core::GameState;
using core::HitInfo;
using platform::GameObject;
using platform::Time;

// Notes the end-of-wave and end-of-stage signals with the scaled time they came at, as "<what>@<time>".
class EndJournal : public platform::Behaviour {
public:
    // The event lists are static and outlive a single battle, so each Add here needs its Remove in
    // OnDisable. Some tests load several battles in a loop, and a journal left registered would
    // note every signal a second time.
    void OnEnable() override {
        GameEvents::WaveCleared.Add(this, &EndJournal::OnCleared);
        GameEvents::FieldReset.Add(this, &EndJournal::OnReset);
        GameEvents::WaveSpawned.Add(this, &EndJournal::OnSpawned);
        GameEvents::StageClearStep.Add(this, &EndJournal::OnStep);
        GameEvents::ChestOpened.Add(this, &EndJournal::OnChest);
        GameEvents::ResultButton1Pressed.Add(this, &EndJournal::OnButton1);
        GameEvents::ResultButton2Pressed.Add(this, &EndJournal::OnButton2);
        core::MessageEvents::NoticeRequested.Add(this, &EndJournal::OnNotice);
    }
    void OnDisable() override {
        GameEvents::WaveCleared.Remove(this, &EndJournal::OnCleared);
        GameEvents::FieldReset.Remove(this, &EndJournal::OnReset);
        GameEvents::WaveSpawned.Remove(this, &EndJournal::OnSpawned);
        GameEvents::StageClearStep.Remove(this, &EndJournal::OnStep);
        GameEvents::ChestOpened.Remove(this, &EndJournal::OnChest);
        GameEvents::ResultButton1Pressed.Remove(this, &EndJournal::OnButton1);
        GameEvents::ResultButton2Pressed.Remove(this, &EndJournal::OnButton2);
        core::MessageEvents::NoticeRequested.Remove(this, &EndJournal::OnNotice);
    }

private:
    static void At(const std::string& what) { test::Note(what + "@" + std::to_string(Time::timeExact())); }
    void OnCleared() { At("cleared"); }
    void OnReset() { At("reset"); }
    void OnSpawned() { At("spawned"); }
    void OnStep(ClearStep step) { At("step" + std::to_string(static_cast<int>(step))); }
    void OnChest() { At("chest"); }
    void OnButton1() { At("button1"); }
    void OnButton2() { At("button2"); }
    void OnNotice(core::NoticeKind kind) { At("notice" + std::to_string(static_cast<int>(kind))); }
};

class StageEndTest : public test::BattleTest {
protected:
    // The stage index and the number in the stage record must agree, and both are set before the
    // load, which builds the battle from them.
    void LoadStage(int stage, int heroes = 1, bool heroKinds = false) {
        GameState::stageIndex = stage;
        GameState::currentStage->number = stage;
        // As the boot step of every battle does.
        GameState::Reset();
        // Emptied before the load and not after it, so the spawn of the first wave stays in the
        // journal. That is why the banner tests count two spawns after one banner.
        lines.clear();
        LoadBattle({.heroes = heroes, .stages = true, .heroKinds = heroKinds},
                   [] { GameObject::Create("EndJournal")->AddComponent<EndJournal>(); });
    }

    // The kill rests on instantKill, as the amount is only 1. The draw is fixed at 50 for this one
    // hit, and the script is cleared at once so that it cannot reach later draws.
    static void Kill(EnemyUnit* enemy) {
        HitInfo hit(HitInfo::damageKind);
        hit.amount = 1;
        hit.instantKill = true;
        platform::Random::Script({50.0f});
        enemy->ReceiveHit(hit);
        platform::Random::ClearScript();
    }

    // The scaled time of the first journal line that starts with `what`, or -1.
    double TimeOf(const std::string& what) const {
        for (const std::string& line : lines)
            if (line.rfind(what + "@", 0) == 0) return std::stod(line.substr(what.size() + 1));
        // No battle time is negative, so a missing signal fails the lower bounds and the near
        // comparisons. An upper bound alone would pass with -1.
        return -1.0;
    }

    // Journal lines end in a time and differ from one another, so they are counted by name and "@"
    // instead of by the whole line.
    int Count(const std::string& what) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.rfind(what + "@", 0) == 0;
        }));
    }

    // Searched for at each call, because a further LoadStage in the same test can bring a new
    // popup.
    StageClearPopup* Popup() const { return platform::FindObjectOfType<StageClearPopup>(); }
    // The index must lie below the number of chests, so this is not for the test that empties the
    // list.
    BattleChest* Chest(int index) const { return Popup()->chests[static_cast<std::size_t>(index)].get(); }

    // Wins stage 0 and runs until the chests have popped in.
    void WinToChests() {
        // Stage 0 must be loaded: it has one wave with one enemy, so a single kill wins it. A
        // failed ASSERT in this helper ends the helper only, not the test that called it.
        Kill(Enemy(0));
        ASSERT_TRUE(RunUntil([&] { return Count("button2") == 1; }, 400, kFrame));
        // A chest ignores taps while it is still growing, so the extra second lets the tweens end
        // before a test taps one.
        RunBattleSeconds(1.0f);
    }

    // Skips empty entries and templates, since a prefab of the same name would add a text that was
    // never shown. The order is that of the engine's object list, so callers should not rely on
    // it.
    std::vector<std::string> RewardNumbers() {
        std::vector<std::string> texts;
        for (const auto& object : engine().objects())
            if (object && !object->isTemplate() && object->name() == "RewardNumber")
                texts.push_back(object->GetComponent<platform::Tk2dTextMesh>()->text());
        return texts;
    }

    // The driver advances the battle through this callback, so taps and drags take frames of
    // battle time.
    test::PointerDriver pointer{[this] { Step(kFrame); }};
};

TEST_F(StageEndTest, BannerPlaysOnTheScaledClockAndStartsTheNextWave) {
    LoadStage(1);
    Time::SetTimeScale(0.5f);
    Kill(Enemy(0));
    Kill(Enemy(1));
    // Nothing has stepped since the second kill, so this is the time of the kill itself.
    const double last = Time::timeExact();
    ASSERT_TRUE(RunUntil([&] { return Count("spawned") == 2; }, 200, kFrame));
    // At half speed a frame adds half of kFrame to the scaled clock. The bounds below allow one
    // such frame, which a banner running on unscaled time would miss.
    const double frame = kFrame * 0.5;
    // The kill does not report the wave by itself; the report comes on the following frame.
    EXPECT_DOUBLE_EQ(TimeOf("cleared"), last + frame);
    // Tweens end on the first frame that reaches their end.
    const double cleared = TimeOf("cleared");
    EXPECT_GE(TimeOf("reset"), cleared + 1.3);
    EXPECT_LT(TimeOf("reset"), cleared + 1.3 + frame);
    // The next wave's spawn is the banner's last step.
    std::vector<double> spawns;
    // TimeOf would return the spawn of wave zero, which came with the load, so all spawns are
    // collected and the second is checked. The 8 is the length of "spawned@".
    for (const std::string& line : lines)
        if (line.rfind("spawned@", 0) == 0) spawns.push_back(std::stod(line.substr(8)));
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_GE(spawns[1], cleared + 2.8);
    EXPECT_LT(spawns[1], cleared + 2.8 + frame);
    EXPECT_EQ(GameState::waveIndex, 1);
    EXPECT_EQ(CountLines("player"), 2);
    // The field was reset under the banner: only the new wave's enemies stand in the slots.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(core::Tags::enemy).size(), 2u);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(core::Tags::dead).size(), 0u);
}

TEST_F(StageEndTest, TwoClearedReportsWithinASecondPlayTheBannerOnce) {
    LoadStage(1);
    Kill(Enemy(0));
    Kill(Enemy(1));
    RunBattleSeconds(0.5f);
    ASSERT_EQ(Count("cleared"), 1);
    // Raised by hand half a second into the banner. The 4 seconds that follow outlast the 2.8 a
    // banner needs, so a second banner would show up as another reset and a third spawn.
    GameEvents::WaveCleared.Raise();
    RunBattleSeconds(4.0f);
    EXPECT_EQ(Count("reset"), 1);
    EXPECT_EQ(Count("spawned"), 2);
}

TEST_F(StageEndTest, VictoryRampsTheTimeScaleThenRunsTheStepsAndShowsTheChests) {
    // The pool is the stage experience to be shared, and chestsAfter counts seconds from the
    // return to normal speed until the chest row shows. Level 120 with an empty pool gives no
    // level-up, while level 1 with 100000 does, which moves the chests from 4.5 to 5.5.
    struct Case {
        int level;
        int pool;
        double chestsAfter;
    };
    // A level-up during the share holds the chests back a second.
    for (const Case& c : {Case{120, 0, 4.5}, Case{1, 100000, 5.5}}) {
        SCOPED_TRACE(c.level);
        LoadStage(0);
        lines.clear();
        Hero(1)->stats->level = c.level;
        // Starting at double speed shows that the ramp sets its own values instead of scaling the
        // speed it finds.
        Time::SetTimeScale(2.0f);
        Kill(Enemy(0));
        ASSERT_TRUE(RunUntil([&] { return Count("step0") == 1; }, 10, kFrame));
        // Set only after the kill, so the pool holds exactly this amount whatever the kill may
        // have added.
        GameState::stageXp = c.pool;
        std::vector<float> scales;
        ASSERT_TRUE(RunUntil(
            [&] {
                // Only changes are kept, so the list does not depend on how many frames each value
                // lasts.
                if (scales.empty() || scales.back() != Time::timeScale()) scales.push_back(Time::timeScale());
                return Time::timeScale() == 1.0f;
            },
            100, kFrame));
        // Built by repeated float addition because the lists are compared exactly, and literals
        // could differ in the last bit. The sixth sum lands just under 0.06f, so the loop adds a
        // seventh value near 0.07; with the closing 1.0 that makes eight.
        std::vector<float> ramp{0.01f};
        while (ramp.back() < 0.06f)
            ramp.push_back(ramp.back() + 0.01f);
        ramp.push_back(1.0f);
        EXPECT_EQ(scales, ramp);
        EXPECT_EQ(ramp.size(), 8u);
        EXPECT_TRUE(Popup()->resultPanel->activeSelf());
        // The moment the scale is back at 1. The steps below are measured from here, not from the
        // kill.
        const double full = Time::timeExact();
        ASSERT_TRUE(RunUntil([&] { return Popup()->chestRow->gameObject()->activeSelf(); }, 100, kFrame));
        // Covers the six decimals of the journal and the rounding of summed frame times.
        constexpr double kSlack = 1e-6;
        EXPECT_NEAR(Time::timeExact(), full + c.chestsAfter, kSlack);
        EXPECT_NEAR(TimeOf("step1"), full + 1.0, kSlack);
        EXPECT_NEAR(TimeOf("step2"), full + 2.5, kSlack);
        EXPECT_NEAR(TimeOf("reset"), full + 2.5, kSlack);
        EXPECT_NEAR(TimeOf("step3"), full + 3.0, kSlack);
        EXPECT_TRUE(Popup()->backdrop->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        // Progress is one more than the index of the stage won, so winning stage 0 gives 1.
        EXPECT_EQ(GameState::GetProgress(), 1);
        EXPECT_TRUE(core::SaveStore::IsStageCleared(0));
    }
}

TEST_F(StageEndTest, TheExperiencePoolIsSharedAmongTheLivingHeroesByTheirGear) {
    LoadStage(0, 4);
    // Three heroes are left to share 100, which is 33 each, and ten percent more makes this share
    // 36 with the fraction dropped. Had the dead hero counted, the base share would be 25.
    Hero(3)->stats->gear.xpBonus = 10.0f;
    Hero(4)->gameObject()->SetTag(std::string(core::Tags::dead));
    GameState::stageXp = 100;
    // Raising the step directly leaves out the victory sequence. The numbers are read without a
    // frame in between, so the share has to happen inside the call.
    GameEvents::RaiseStageClearStep(ClearStep::XpShared);
    std::vector<std::string> shares = RewardNumbers();
    std::sort(shares.begin(), shares.end());
    EXPECT_EQ(shares, (std::vector<std::string>{"+33", "+33", "+36"}));
}

TEST_F(StageEndTest, FirstChestIsFreeTheNextCostsAGemAndWithoutGemsANoticeAndARefusal) {
    LoadStage(0);
    // The first argument is added and the second taken away, so this empties the purse whatever it
    // held.
    core::SaveStore::ChangeGems(0, core::SaveStore::GetGems());
    WinToChests();
    ASSERT_TRUE(pointer.TapObject(Chest(0)->gameObject()));
    EXPECT_TRUE(Chest(0)->opening);
    EXPECT_TRUE(GameState::freeChestOpened);
    RunBattleSeconds(2.0f);
    EXPECT_EQ(Count("chest"), 1);
    // The opened chest leaves its prize and hands over to the leave buttons.
    EXPECT_FALSE(Popup()->swapA->activeSelf());
    EXPECT_TRUE(Popup()->swapB->activeSelf());
    EXPECT_EQ(Count("button1"), 1);
    EXPECT_TRUE(GameState::currentStage->IsCleared());

    // Starts the counts afresh, so the notice and the refusal sound can only come from the next
    // tap, and the chest count at the end belongs to the second chest alone.
    lines.clear();
    ASSERT_TRUE(pointer.TapObject(Chest(1)->gameObject()));
    EXPECT_FALSE(Chest(1)->opening);
    EXPECT_EQ(Count("notice2"), 1);
    EXPECT_EQ(CountLines("sfx " + std::string(BattleNames::refusalClip)), 1);

    // One gem is exactly the price, so the balance returns to 0. The refused tap must not have
    // used up the chest, as the same one opens now.
    core::SaveStore::ChangeGems(1, 0);
    ASSERT_TRUE(pointer.TapObject(Chest(1)->gameObject()));
    EXPECT_TRUE(Chest(1)->opening);
    EXPECT_EQ(core::SaveStore::GetGems(), 0);
    RunBattleSeconds(1.25f);
    EXPECT_EQ(Count("chest"), 1);
}

// A player who leaves the result screen without opening a chest has still cleared the stage at its tier.
TEST_F(StageEndTest, AVictoryMarksTheTierClearedBeforeAnyChestIsOpened) {
    LoadStage(0);
    GameState::currentStage->level = 2;
    WinToChests();
    EXPECT_EQ(Count("chest"), 0);
    // The record is kept per stage and tier: winning at tier 2 sets that key and leaves tier 0
    // unset.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(core::Keys::StageRecordCleared(0, 2)), 1);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(core::Keys::StageRecordCleared(0, 0)), 0);
}

TEST_F(StageEndTest, ATapWhileTheChestPopsInCostsNothingAndOpensNothing) {
    LoadStage(0);
    Kill(Enemy(0));
    ASSERT_TRUE(RunUntil([&] { return Popup()->chestRow->gameObject()->activeSelf(); }, 400, kFrame));
    // Chest 0 grows between 0.7 s and 0.85 s after the row is shown.
    RunSeconds(0.75f, 1.0f / 64.0f);
    // Checked before and after the tap, because the tap itself takes frames and both ends must
    // fall within the growth of the chest.
    ASSERT_TRUE(platform::Tweens::IsTweening(Chest(0)->transform()));
    // At 0.75 s about 0.1 s of growth is left, or some six steps of 1/64 s. The fixture's own
    // driver moves by kFrame, so this one uses the finer step.
    test::PointerDriver fine{[this] { Step(1.0f / 64.0f); }};
    ASSERT_TRUE(fine.TapObject(Chest(0)->gameObject()));
    ASSERT_TRUE(platform::Tweens::IsTweening(Chest(0)->transform()));
    EXPECT_FALSE(Chest(0)->opening);
    EXPECT_FALSE(GameState::freeChestOpened);
}

TEST_F(StageEndTest, ThePrizeItemIsChosenByTheDraw) {
    struct Case {
        int items;
        int roll;
        int chosen;
    };
    const std::vector<std::string> names = {
        content::EquipmentItems::ItemName(core::HeroType::Hero1, core::EquipmentKind::Weapon, 1),
        content::EquipmentItems::ItemName(core::HeroType::Hero1, core::EquipmentKind::Helmet, 1),
        content::EquipmentItems::ItemName(core::HeroType::Hero1, core::EquipmentKind::Shield, 1)};
    // The cases sit on both sides of each limit. With two items a draw up to 25 takes the first
    // and 26 the second; with three, up to 25, up to 60 and above; a single item is taken even at
    // 99.
    for (const Case& c :
         {Case{2, 25, 0}, Case{2, 26, 1}, Case{3, 25, 0}, Case{3, 60, 1}, Case{3, 61, 2}, Case{1, 99, 0}}) {
        SCOPED_TRACE(std::to_string(c.items) + " " + std::to_string(c.roll));
        LoadStage(0);
        GameState::currentStage->rewardItems.clear();
        for (int i = 0; i < c.items; ++i)
            GameState::currentStage->rewardItems.emplace_back(platform::Resources::LoadPrefab(
                std::string(core::Keys::itemPrefix) + names[static_cast<std::size_t>(i)]));
        WinToChests();
        // At progress 1 every chest holds an item.
        ASSERT_TRUE(pointer.TapObject(Chest(2)->gameObject()));
        // Scripted after the win and the tap, so the one value is left for the draw made while the
        // chest opens.
        platform::Random::Script({static_cast<float>(c.roll)});
        RunBattleSeconds(1.25f);
        platform::Random::ClearScript();
        const std::string& expected = names[static_cast<std::size_t>(c.chosen)];
        int copies = 0;
        for (platform::Transform* child : Chest(2)->transform()->children())
            if (child->gameObject()->name() == expected) ++copies;
        // The chosen item hangs under the chest twice. Only one of the two goes into the bag, as
        // the next test checks.
        EXPECT_EQ(copies, 2);
    }
}

TEST_F(StageEndTest, OnlyTheFirstCopyOfAPrizeItemGoesIntoTheBagAtTheStageLevel) {
    std::vector<platform::Image*> bag;
    // Three slots leave room for a second copy, so an empty second slot at the end shows that the
    // copy was held back and not that the bag was full.
    for (int slot = 1; slot <= 3; ++slot) {
        bag.push_back(MakeComponent<platform::Image>(core::Keys::BagSlot(slot)));
        core::Inventory::slots.emplace_back(bag.back());
    }
    const std::string item =
        content::EquipmentItems::ItemName(core::HeroType::Hero2, core::EquipmentKind::Helmet, 2);
    GameState::currentStage->level = 2;
    LoadStage(0);
    GameState::currentStage->rewardItems = {
        platform::Resources::LoadPrefab(std::string(core::Keys::itemPrefix) + item)};
    WinToChests();
    ASSERT_TRUE(pointer.TapObject(Chest(0)->gameObject()));
    RunBattleSeconds(1.25f);
    EXPECT_EQ(platform::PlayerPrefs::GetString(core::Keys::BagSlot(1)), item);
    // The level is stored under a key derived from the slot's key, and it is the tier set on the
    // stage record above.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(core::Keys::BagSlotLevel(core::Keys::BagSlot(1))), 2);
    EXPECT_FALSE(platform::PlayerPrefs::HasKey(core::Keys::BagSlot(2)));
}

TEST_F(StageEndTest, WithoutRewardItemsEveryChestPaysCoins) {
    LoadStage(0);
    GameState::currentStage->rewardItems.clear();
    WinToChests();
    // Set after the win and still honoured, so the range is read when a chest opens and not when
    // the chests appear.
    GameState::currentStage->coinRange = {10.0f, 20.0f};
    // Both totals are taken before the tap, so their growth is the prize alone. The draw is not
    // scripted, so the test checks the range and that purse, stage total and label agree.
    const int coins = core::SaveStore::GetCoins();
    const int earned = GameState::coinsEarned;
    ASSERT_TRUE(pointer.TapObject(Chest(1)->gameObject()));
    RunBattleSeconds(1.25f);
    GameObject* prize = Chest(1)->transform()->Find("CoinPrize")
                            ? Chest(1)->transform()->Find("CoinPrize")->gameObject()
                            : nullptr;
    ASSERT_NE(prize, nullptr);
    const int paid = core::SaveStore::GetCoins() - coins;
    EXPECT_GE(paid, 10);
    EXPECT_LE(paid, 20);
    EXPECT_EQ(GameState::coinsEarned - earned, paid);
    EXPECT_EQ(prize->GetComponentInChildren<platform::Tk2dTextMesh>()->text(), "+" + std::to_string(paid));
}

TEST_F(StageEndTest, WithNoChestsTheRowShowsAndNothingIsDrawn) {
    LoadStage(0);
    // Emptied before the win, so the reveal runs over an empty list and must still reach the
    // second button's signal.
    Popup()->chests.clear();
    Kill(Enemy(0));
    ASSERT_TRUE(RunUntil([&] { return Count("button2") == 1; }, 400, kFrame));
    EXPECT_TRUE(Popup()->chestRow->gameObject()->activeSelf());
}

TEST_F(StageEndTest, DefeatShowsThePanelAndRecordsNothing) {
    LoadStage(0);
    // The boost and a full pool are there to be lost: if defeat shared experience or used up the
    // boost, the checks at the end would show it.
    GameState::GrantXpBoost();
    GameState::stageXp = 500;
    const float xp = Hero(1)->stats->xp;
    const int level = Hero(1)->stats->level;
    HitInfo hit(HitInfo::damageKind);
    // Here the damage alone has to fell the hero, as instantKill is not set.
    hit.amount = 100000;
    platform::Random::Script({99.0f});
    Hero(1)->ReceiveHit(hit);
    platform::Random::ClearScript();
    RunBattleSeconds(3.0f);
    EXPECT_EQ(CountLines("defeated"), 1);
    EXPECT_TRUE(Popup()->backdrop->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Popup()->backdrop->color().a, StageClearPopup::defeatAlpha);
    EXPECT_EQ(Popup()->buttonsPanel->localPosition(), platform::Vector3::zero());
    EXPECT_EQ(GameState::GetProgress(), 0);
    EXPECT_FALSE(core::SaveStore::IsStageCleared(0));
    EXPECT_FALSE(GameState::currentStage->IsCleared());
    EXPECT_EQ(Count("button1"), 0);
    EXPECT_TRUE(GameState::HasXpBoost());
    EXPECT_EQ(Hero(1)->stats->xp, xp);
    EXPECT_EQ(Hero(1)->stats->level, level);
    EXPECT_EQ(Count("step0"), 0);
}

class WholeStageTest : public StageEndTest {
protected:
    // The first hero still to act, while no other hero's action runs.
    HeroUnit* ReadyHero() const {
        // Lists of unequal length mean that an action is still running. The nullptr makes
        // FightByDrags step on instead of starting another drag.
        const HeroRoster& roster = *Roster();
        if (roster.turnQueue.empty() || roster.canAct.size() != roster.turnQueue.size()) return nullptr;
        GameObject* first = roster.turnQueue.front().get();
        return first ? first->GetComponent<HeroUnit>() : nullptr;
    }

    // The player's script: every ready hero is dragged onto the first enemy standing, one after the other,
    // until the stage is won.
    bool FightByDrags(int maxFrames) {
        // The limit counts turns of the loop, not frames, since a drag steps the battle several
        // times through the pointer's callback.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (Count("step0") == 1) return true;
            HeroUnit* hero = ReadyHero();
            GameObject* enemy = GameObject::FindWithTag(core::Tags::enemy);
            if (hero && enemy) {
                pointer.PressObject(hero->gameObject());
                pointer.MoveToObject(enemy);
                pointer.Release();
                ++drags;
            } else {
                // Without a drag nothing else moves the clock, so the loop has to step here or it
                // would wait for a ready hero in vain.
                Step(kFrame);
            }
        }
        return false;
    }

    int drags = 0;
};

TEST_F(WholeStageTest, AStageOfThreeWavesFoughtByDragsIsWonAndItsProgressKept) {
    // Must come before the battle saves anything, as the checks after RestartEngine read what was
    // written to disk.
    UseDiskPrefs();
    // The prefab itself is changed, before the load, so the enemies spawned from it in later waves
    // are weak too.
    GameObject* enemy = platform::Resources::LoadPrefab(content::UnitPrefabs::drillEnemy);
    // Weak enemies with a feeble swing, so two heroes clear every wave without falling.
    enemy->GetComponent<EnemyUnit>()->hp = 10;
    enemy->GetComponent<EnemyUnit>()->damage = {1.0f, 1.0f};
    LoadStage(1, 2, true);
    ASSERT_TRUE(FightByDrags(3000));
    EXPECT_GE(drags, 5);
    EXPECT_EQ(Count("spawned"), 3);
    // Two for three waves, because the last one raises the first clear step instead of a cleared
    // report.
    EXPECT_EQ(Count("cleared"), 2);
    ASSERT_TRUE(RunUntil([&] { return Count("button2") == 1; }, 400, kFrame));
    RunBattleSeconds(1.0f);
    ASSERT_TRUE(pointer.TapObject(Chest(0)->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return Count("button1") == 1; }, 100, kFrame));
    // Adding the level keeps the check independent of level-ups: some experience at level 1
    // passes, and so does level 2 with none.
    EXPECT_GT(Hero(1)->stats->xp + static_cast<float>(Hero(1)->stats->level), 1.0f);

    RestartEngine();
    EXPECT_EQ(GameState::GetProgress(), 2);
    EXPECT_TRUE(core::SaveStore::IsStageCleared(1));
    // A fresh record knows only its number, so its answer has to come from the saved data.
    core::StageRecord stage;
    stage.number = 1;
    EXPECT_TRUE(stage.IsCleared());
    // Stage 1 was played directly, and a progress of 2 does not mark the stage before it as
    // cleared.
    EXPECT_FALSE(core::SaveStore::IsStageCleared(0));
}

}  // namespace
}  // namespace fern::battle
