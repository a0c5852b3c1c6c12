/*
 * Runs the saved balances, counters and flags of the game against real files and preference keys
 * in the fixture's data directory. A balance is read from its legacy preference key while that
 * exists, otherwise from its file, and from a first-boot value when the file cannot supply one.
 * MigratePrefs is the boot step that creates the files and retires the legacy keys. The later
 * tests damage files, replace them with other file types, or fork a child process that runs out of
 * descriptors or is killed, and then check that the stored balances survive.
 */
#include "core/save_store.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/skill_slot.h"
#include "platform/persistence/player_prefs.h"
#include "platform/persistence/save_files.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/file_bytes.h"

namespace fern::core {
namespace {

using platform::PlayerPrefs;
using platform::SaveFiles;

// The event handlers are plain functions and cannot capture a test object, so they share this
// list. It outlives a single test, which is why SetUp clears it.
std::vector<std::string>& HeardSaves() {
    static std::vector<std::string> heard;
    return heard;
}

void OnWalletChanged() {
    HeardSaves().push_back("wallet");
}
void OnCurrencyChanged(CurrencyKind kind) {
    HeardSaves().push_back("currency " + std::to_string(static_cast<int>(kind)));
}

class SaveStoreTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HeardSaves().clear();
    }

    // Subscribes to both events a balance change can raise. They land in one list, so the tests
    // also see their order: the wallet event first, then the currency event.
    void ListenToWallet() {
        EventHub::WalletChanged.Add(&OnWalletChanged);
        SaveStore::CurrencyChanged.Add(&OnCurrencyChanged);
    }

    // Puts bytes straight into the data directory without going through SaveFiles, which lets a
    // test store content that is not a number.
    void WriteRaw(std::string_view file, const std::string& text) {
        test::WriteBytes(dataDir() / std::string(file), text);
    }
};

TEST_F(SaveStoreTest, FirstBootCreatesTheSixFilesWithTheirStartingValues) {
    SaveStore::MigratePrefs();

    EXPECT_EQ(SaveFiles::Load(Keys::coinsFile), 0);
    EXPECT_EQ(SaveFiles::Load(Keys::crystalsFile), 0);
    // Gems and energy are the two balances that do not start at zero.
    EXPECT_EQ(SaveFiles::Load(Keys::gemsFile), 3);
    EXPECT_EQ(SaveFiles::Load(Keys::tokensFile), 0);
    EXPECT_EQ(SaveFiles::Load(Keys::energyFile), 100);
    EXPECT_EQ(SaveFiles::Load(Keys::counterFile), 0);
    EXPECT_EQ(SaveStore::GetGems(), 3);
    EXPECT_EQ(SaveStore::GetEnergy(), 100);
}

TEST_F(SaveStoreTest, LegacyKeyWinsUntilMigratedThenIsDeleted) {
    PlayerPrefs::SetInt(Keys::legacyCoinsKey, 250);
    SaveFiles::Save(Keys::coinsFile, 10);

    EXPECT_EQ(SaveStore::GetCoins(), 250);
    // While the legacy key exists, changes go to it as well: 250 + 5 = 255 lands in the key and
    // the file keeps its 10.
    SaveStore::ChangeCoins(5, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::legacyCoinsKey), 255);
    EXPECT_EQ(SaveFiles::Load(Keys::coinsFile), 10);

    SaveStore::MigratePrefs();
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::legacyCoinsKey));
    // Migration copies the key's 255 over the file's 10 before the key disappears, so the balance
    // read afterwards is the same.
    EXPECT_EQ(SaveFiles::Load(Keys::coinsFile), 255);
    EXPECT_EQ(SaveStore::GetCoins(), 255);
}

TEST_F(SaveStoreTest, SecondBootChangesNothing) {
    PlayerPrefs::SetInt(Keys::legacyGemsKey, 40);
    SaveStore::MigratePrefs();
    SaveStore::ChangeCrystals(9, 0);
    SaveFiles::Save(Keys::energyFile, 55);

    // The second run finds every file present and must keep them: energy stays at 55 rather than
    // returning to 100, and crystals stay at 9.
    SaveStore::MigratePrefs();

    EXPECT_EQ(SaveStore::GetGems(), 40);
    EXPECT_EQ(SaveStore::GetCrystals(), 9);
    EXPECT_EQ(SaveStore::GetCoins(), 0);
    EXPECT_EQ(SaveStore::GetTokens(), 0);
    EXPECT_EQ(SaveStore::GetEnergy(), 55);
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::legacyGemsKey));
}

// One balance change described as data. The getter and changer are pointers to static functions,
// and `announced` lists the events expected in the order they are raised.
struct CurrencyCase {
    const char* name;
    int (*get)();
    void (*change)(int, int);
    std::string_view file;
    int start;
    int add;
    int spend;
    int expected;
    std::vector<std::string> announced;
};

TEST_F(SaveStoreTest, ChangeIsAddPlusCurrentMinusSpendWithNoClampAndTwoAnnouncements) {
    // Each expected value is add + start - spend. Gems give 0 + 3 - 5 = -2, as nothing stops a
    // balance at zero, and coins at INT_MAX plus 1 wrap to INT_MIN. Tokens are stored like the
    // others but raise no event.
    const CurrencyCase cases[] = {
        {"gems below zero",
         &SaveStore::GetGems,
         &SaveStore::ChangeGems,
         Keys::gemsFile,
         3,
         0,
         5,
         -2,
         {"wallet", "currency 2"}},
        {"coins gain",
         &SaveStore::GetCoins,
         &SaveStore::ChangeCoins,
         Keys::coinsFile,
         5,
         10,
         0,
         15,
         {"wallet", "currency 0"}},
        {"crystals add and spend",
         &SaveStore::GetCrystals,
         &SaveStore::ChangeCrystals,
         Keys::crystalsFile,
         1,
         3,
         4,
         0,
         {"wallet", "currency 1"}},
        {"coins wrap at 32 bits",
         &SaveStore::GetCoins,
         &SaveStore::ChangeCoins,
         Keys::coinsFile,
         INT_MAX,
         1,
         0,
         INT_MIN,
         {"wallet", "currency 0"}},
        {"tokens announce nothing",
         &SaveStore::GetTokens,
         &SaveStore::ChangeTokens,
         Keys::tokensFile,
         2,
         0,
         7,
         -5,
         {}},
    };
    ListenToWallet();
    for (const CurrencyCase& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFiles::Save(c.file, c.start);
        // Cleared after the starting value is saved, so the list holds only what the change itself
        // announces.
        HeardSaves().clear();

        c.change(c.add, c.spend);

        EXPECT_EQ(SaveFiles::Load(c.file), c.expected);
        EXPECT_EQ(c.get(), c.expected);
        EXPECT_EQ(HeardSaves(), c.announced);
    }
}

TEST_F(SaveStoreTest, CapacityAndPriceFollowTheLevel) {
    struct Row {
        int level, capacity, price;
    };
    // Capacity is 3 + level and the price is 20 * (level + 1): level 2 gives 5 and 60.
    const Row rows[] = {{0, 3, 20}, {1, 4, 40}, {2, 5, 60}, {3, 6, 80}, {4, 7, 100}};
    // Declared outside the loop because upgrades accumulate; each row adds only the steps missing
    // since the row before.
    int level = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        for (; level < row.level; ++level)
            SaveStore::UpgradeCapacity();
        EXPECT_EQ(SaveStore::GetCapacity(), row.capacity);
        EXPECT_EQ(SaveStore::GetCapacityPrice(), row.price);
    }
    EXPECT_EQ(PlayerPrefs::GetInt(Keys::capacityLevelKey), 4);
    // The reported maximum does not hold UpgradeCapacity back: the last row has already reached 7.
    EXPECT_EQ(SaveStore::GetMaxCapacity(), 6);
}

TEST_F(SaveStoreTest, AttemptsGoBelowZeroAndAreKeptPerButton) {
    EXPECT_EQ(SaveStore::GetAttempts("DailyStage1"), 0);
    SaveStore::UseAttempt("DailyStage1");
    // A button that was never reset starts from 0, so its first use takes it to -1.
    EXPECT_EQ(SaveStore::GetAttempts("DailyStage1"), -1);

    SaveStore::ResetAttempts("DailyStage2");
    // A reset grants 3 attempts, and four uses leave 3 - 4 = -1.
    for (int i = 0; i < 4; ++i)
        SaveStore::UseAttempt("DailyStage2");
    EXPECT_EQ(SaveStore::GetAttempts("DailyStage2"), -1);
    SaveStore::ResetAttempts("DailyStage2");
    EXPECT_EQ(SaveStore::GetAttempts("DailyStage2"), 3);
    // The resets and uses of the second button have not touched the first one's count.
    EXPECT_EQ(SaveStore::GetAttempts("DailyStage1"), -1);
}

TEST_F(SaveStoreTest, NewDayBeginsAfter86399Seconds) {
    SaveStore::SetDayStamp("DailyStage1", 1000);
    EXPECT_EQ(SaveStore::GetDayStamp("DailyStage1"), 1000);
    // The elapsed time must exceed 86399 seconds: exactly 86399 is still the same day, and 86400
    // starts a new one.
    EXPECT_FALSE(SaveStore::IsNewDay(1000 + 86399, "DailyStage1"));
    EXPECT_TRUE(SaveStore::IsNewDay(1000 + 86400, "DailyStage1"));
    // This button has no stamp yet and still counts as a new day at time 86400.
    EXPECT_TRUE(SaveStore::IsNewDay(86400, "DailyStage2"));
}

TEST_F(SaveStoreTest, SkillChoiceIsOneOnlyWhileNeverWritten) {
    EXPECT_EQ(SaveStore::GetHeroSkillChoice(HeroType::Hero2), SkillSlot::Skill1);
    // SkillSlot{} is the zero value. Once stored it must read back as zero, so the default of
    // Skill1 has to depend on whether the key exists, not on the number in it.
    SaveStore::SetHeroSkillChoice(HeroType::Hero2, SkillSlot{});
    SaveStore::SetHeroSkillChoice(HeroType::Hero3, SkillSlot::Skill3);
    EXPECT_EQ(SaveStore::GetHeroSkillChoice(HeroType::Hero2), SkillSlot{});
    EXPECT_EQ(SaveStore::GetHeroSkillChoice(HeroType::Hero3), SkillSlot::Skill3);
    EXPECT_EQ(SaveStore::GetHeroSkillChoice(HeroType::Hero1), SkillSlot::Skill1);
}

TEST_F(SaveStoreTest, PurchaseFlagsAreSeparateAndStaySet) {
    struct Flag {
        const char* name;
        bool (*has)();
        void (*set)();
    };
    const Flag flags[] = {{"starter bundle", &SaveStore::HasStarterBundle, &SaveStore::SetStarterBundle},
                          {"double speed", &SaveStore::HasDoubleSpeed, &SaveStore::SetDoubleSpeed},
                          {"experience boost", &SaveStore::HasXpBoost, &SaveStore::SetXpBoost},
                          {"double coins", &SaveStore::HasDoubleCoins, &SaveStore::SetDoubleCoins}};
    for (std::size_t i = 0; i < std::size(flags); ++i) {
        SCOPED_TRACE(flags[i].name);
        EXPECT_FALSE(flags[i].has());
        flags[i].set();
        // Setting a flag twice must not toggle it back.
        flags[i].set();
        for (std::size_t j = 0; j < std::size(flags); ++j)
            EXPECT_EQ(flags[j].has(), j <= i) << flags[j].name;
    }
}

TEST_F(SaveStoreTest, PurchasedGemsRunningTotal) {
    SaveStore::AddPurchasedGems(100);
    SaveStore::AddPurchasedGems(50);
    EXPECT_EQ(SaveStore::GetPurchasedGems(), 150);
}

TEST_F(SaveStoreTest, StageClearedByIndexAndProgressCopy) {
    SaveStore::MarkStageCleared(4);
    EXPECT_TRUE(SaveStore::IsStageCleared(4));
    EXPECT_FALSE(SaveStore::IsStageCleared(3));
    SaveStore::SetProgressCopy(6);
    // Setting the copy also moves GameState's own progress; the two are not independent values.
    EXPECT_EQ(GameState::GetProgress(), 6);
    EXPECT_EQ(SaveStore::GetProgressCopy(), 6);
}

TEST_F(SaveStoreTest, EnergySpendCountsFromProgressFiveAndStaysWithinZeroToHundred) {
    struct Row {
        int progress, start, add, spend, expected;
    };
    // Spending is ignored at progress 4 and counts at 5, where 100 - 30 = 70. Adding works even at
    // progress 0, but 90 + 40 is cut to 100, and 20 - 25 is raised to 0.
    const Row rows[] = {{4, 100, 0, 30, 100}, {5, 100, 0, 30, 70}, {0, 90, 40, 0, 100}, {5, 20, 0, 25, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "progress " << row.progress << " start " << row.start);
        GameState::SetProgress(row.progress);
        SaveFiles::Save(Keys::energyFile, row.start);
        SaveStore::ChangeEnergy(row.add, row.spend);
        EXPECT_EQ(SaveFiles::Load(Keys::energyFile), row.expected);
    }
}

TEST_F(SaveStoreTest, CounterStopsAtThreeWithoutStoringOrLogging) {
    SaveStore::MigratePrefs();
    // Drops what the boot step logged, so that the exact comparison below sees only the counter's
    // lines.
    log().Clear();
    for (int i = 0; i < 3; ++i)
        SaveStore::ResetCounter::Increment();
    EXPECT_EQ(SaveStore::ResetCounter::Get(), 3);
    std::vector<std::string> logged;
    for (const auto& line : log().lines())
        logged.push_back(line.text);
    EXPECT_EQ(logged, (std::vector<std::string>{"1", "2", "3"}));
    log().Clear();

    // A fourth increment at the limit is silent: the value stays 3 and not even a log line
    // appears.
    SaveStore::ResetCounter::Increment();
    EXPECT_EQ(SaveStore::ResetCounter::Get(), 3);
    EXPECT_TRUE(log().lines().empty());

    SaveStore::ResetCounter::Reset();
    EXPECT_EQ(SaveFiles::Load(Keys::counterFile), 0);
}

TEST_F(SaveStoreTest, MissingFileReadsItsFirstBootValueAndLogs) {
    EXPECT_EQ(SaveStore::GetGems(), 3);
    EXPECT_TRUE(log().Contains(SaveStore::GetPath(Keys::gemsFile) + " is missing"));
    EXPECT_EQ(SaveStore::GetEnergy(), 100);
    EXPECT_EQ(SaveStore::ResetCounter::Get(), 0);

    // A change before the boot step starts from that value and creates the file.
    SaveStore::ChangeGems(2, 0);
    EXPECT_EQ(SaveFiles::Load(Keys::gemsFile), 5);
}

TEST_F(SaveStoreTest, BootLeavesALinkPipeOrFolderInPlaceAndReadsTheFirstBootValue) {
    namespace fs = std::filesystem;
    // `make` is a std::function rather than a plain pointer because the link case captures the
    // test to reach its data directory.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        fs::file_type type;
    };
    const Case cases[] = {
        {"link", [this](const fs::path& at) { fs::create_symlink(dataDir() / "elsewhere", at); },
         fs::file_type::symlink},
        {"pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"folder", [](const fs::path& at) { fs::create_directory(at); }, fs::file_type::directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path gems = dataDir() / std::string(Keys::gemsFile);
        // Removes the object left by the previous case; creating the next one at an occupied path
        // would fail.
        fs::remove_all(gems);
        c.make(gems);
        log().Clear();

        SaveStore::MigratePrefs();
        // symlink_status looks at the link itself. A check that follows links would look for the
        // target, which this test never creates.
        EXPECT_EQ(fs::symlink_status(gems).type(), c.type) << "replaced by the boot step";
        EXPECT_TRUE(log().Contains(SaveStore::GetPath(Keys::gemsFile) + " is not a plain file"));
        log().Clear();
        EXPECT_EQ(SaveStore::GetGems(), 3);
        EXPECT_TRUE(log().Contains(SaveStore::GetPath(Keys::gemsFile) + " cannot be read")) << log().Text();
        EXPECT_EQ(SaveStore::GetCoins(), 0);
        // With the balance unreadable, adding 5 to the fallback of 3 would store an invented 8, so
        // the change is refused and the object stays as it was.
        SaveStore::ChangeGems(5, 0);
        EXPECT_TRUE(log().Contains("the change is refused")) << log().Text();
        EXPECT_EQ(fs::symlink_status(gems).type(), c.type);
    }
}

TEST_F(SaveStoreTest, DamagedFileReadsItsFirstBootValueAndLeavesTheOthersAlone) {
    SaveStore::MigratePrefs();
    SaveStore::ChangeGems(7, 0);
    // The boot's files and the gem change reach the disk first, so the damaged text written next
    // is what remains in the coins file.
    ASSERT_TRUE(SaveFiles::Flush());
    WriteRaw(Keys::coinsFile, "12x");
    log().Clear();

    EXPECT_EQ(SaveStore::GetCoins(), 0);
    EXPECT_TRUE(log().Contains(SaveStore::GetPath(Keys::coinsFile) + " is damaged"));

    SaveStore::MigratePrefs();
    // Another boot with a damaged coins file leaves the gems at 3 + 7 = 10.
    EXPECT_EQ(SaveStore::GetGems(), 10);
    EXPECT_EQ(SaveStore::GetEnergy(), 100);
}

// A read that fails for a reason of the moment (here: no descriptor left) must not let a change write the
// first-boot value plus its delta over the real balance.
TEST_F(SaveStoreTest, AChangeOfAValueThatCannotBeReadIsRefusedAndTheBalanceStays) {
    SaveStore::MigratePrefs();
    SaveStore::ChangeCoins(500, 0);
    // The first boot's files are on the disk, not only on their way there.
    ASSERT_TRUE(SaveFiles::Flush());
    // The descriptor limit is lowered in a child process, because in the test's own process it
    // would also break everything that runs afterwards.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        log().Clear();
        // Every descriptor below the lowest free one is taken: no further file can be opened.
        const int lowest = ::dup(0);
        ::close(lowest);
        // RLIMIT_NOFILE is one more than the highest descriptor allowed. If the lowest free one is
        // 7, a limit of 7 permits only 0 to 6, which are all in use.
        const rlimit limit{static_cast<rlim_t>(lowest), static_cast<rlim_t>(lowest)};
        ::setrlimit(RLIMIT_NOFILE, &limit);
        SaveStore::ChangeCoins(5, 0);
        SaveStore::ChangeEnergy(0, 10);
        // A failed expectation in the child would be recorded only in its own memory, so the
        // result travels back as the exit status. Both the coin and the energy change must have
        // logged a refusal.
        const bool refused = log().Count("the change is refused") == 2;
        ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "both changes should have been refused with a log line";
    // Without the refusal the fallback would have been written: coins 0 + 5 in place of 500, and
    // energy 100 - 10 in place of 100.
    EXPECT_EQ(SaveStore::GetCoins(), 500);
    EXPECT_EQ(SaveStore::GetEnergy(), 100);
}

// Killed outright the moment a change returns, a few times in a row: each balance is there after a restart.
TEST_F(SaveStoreTest, AGameKilledRightAfterAChangeKeepsIt) {
    SaveStore::MigratePrefs();
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            SaveStore::ChangeCoins(10, 0);
            SaveStore::ChangeGems(0, 1);
            ::kill(::getpid(), SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Ending by signal shows that the child got past both changes to the kill; an ordinary
        // exit would mean it did not die there.
        ASSERT_TRUE(WIFSIGNALED(status));
        // The child's changes never reach the parent's memory, so after the restart the parent can
        // know them only from the disk.
        RestartEngine();
        EXPECT_EQ(SaveStore::GetCoins(), 10 * round);
        // Gems fall by one each round and pass zero: 2, 1, 0, then -1.
        EXPECT_EQ(SaveStore::GetGems(), 3 - round);
    }
}

TEST_F(SaveStoreTest, DamagedLegacyKeyIsIgnoredAndDroppedWithoutTouchingTheFile) {
    SaveFiles::Save(Keys::gemsFile, 7);
    PlayerPrefs::SetString(Keys::legacyGemsKey, "lots");

    // "lots" is no number, so the legacy key loses its precedence and the file's 7 is read, with
    // the key named in the log.
    EXPECT_EQ(SaveStore::GetGems(), 7);
    EXPECT_TRUE(log().Contains(std::string(Keys::legacyGemsKey)));

    SaveStore::MigratePrefs();
    // The boot step deletes the key even though it had nothing usable to copy.
    EXPECT_FALSE(PlayerPrefs::HasKey(Keys::legacyGemsKey));
    EXPECT_EQ(SaveFiles::Load(Keys::gemsFile), 7);
}

TEST_F(SaveStoreTest, DamagedKeyReadsItsDefaultAndLogs) {
    PlayerPrefs::SetString(Keys::HeroSkillChoice(HeroType::Hero1), "two");
    // A float under an integer key counts as damage, even when its value is whole. Capacity is
    // therefore 3, as at level 0, and not the 5 of level 2.
    PlayerPrefs::SetFloat(Keys::capacityLevelKey, 2.0f);

    EXPECT_EQ(SaveStore::GetHeroSkillChoice(HeroType::Hero1), SkillSlot::Skill1);
    EXPECT_EQ(SaveStore::GetCapacity(), 3);
    EXPECT_TRUE(log().Contains(Keys::HeroSkillChoice(HeroType::Hero1)));
    EXPECT_TRUE(log().Contains(std::string(Keys::capacityLevelKey)));
}

TEST_F(SaveStoreTest, UnknownHeroKindIsLoggedAndStoresNothing) {
    SaveStore::SetHeroSkillChoice(static_cast<HeroType>(9), SkillSlot::Skill2);
    EXPECT_EQ(SaveStore::GetHeroSkillChoice(static_cast<HeroType>(9)), SkillSlot::Skill1);
    EXPECT_TRUE(log().Contains("no hero kind 9"));
    // The bare suffix, with no hero in front of it, must not have become a key through the
    // rejected write.
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string(Keys::heroSkillChoiceSuffix)));
}

}  // namespace
}  // namespace fern::core
