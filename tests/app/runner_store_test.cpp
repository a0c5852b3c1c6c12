/*
 * Runs the runner as a separate process with a script that taps through two shops, then checks
 * both what the run printed and what it left on disk. Each case gets its own temporary folder, a
 * copy of the same script and one option that decides how the store answers. ReadBack then opens
 * that folder from the test process and returns the balances, which the loop compares with the
 * case and, for gems, with the other cases.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/save_store.h"
#include "menus/shops/iap_store.h"
#include "platform/base/statics.h"
#include "platform/persistence/memory_prefs_store.h"
#include "platform/persistence/player_prefs.h"
#include "platform/persistence/save_files.h"
#include "platform/persistence/sqlite_prefs_store.h"
#include "tests/support/file_bytes.h"
#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::app {
namespace {

namespace fs = std::filesystem;

// Plain copies of the saved values, so they can be compared after the store they came from is no
// longer in use.
struct Stored {
    int gems = 0;
    int purchasedGems = 0;
    bool doubleSpeed = false;
};

// What the run left in its data folder, read as the next launch reads it.
Stored ReadBack(const fs::path& data) {
    // The statics are reset before the root and the database are set, so nothing an earlier case
    // left in memory can answer for this folder.
    platform::ResetStatics();
    EXPECT_TRUE(platform::SaveFiles::SetRoot(data));
    platform::PlayerPrefs::Use(platform::SqlitePrefsStore::Open(data / "prefs.sqlite"));
    const Stored stored{core::SaveStore::GetGems(), core::SaveStore::GetPurchasedGems(),
                        core::SaveStore::HasDoubleSpeed()};
    // The values are already copied, so the memory store can take over before the caller's
    // temporary folder goes away with its database.
    platform::PlayerPrefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::ResetStatics();
    return stored;
}

// A script buys a gem pack in the two-tab store and the double speed in the gem store panel, by the
// buttons' names; the store's other answers leave the data as a fresh boot made it.
TEST(RunnerStoreTest, AScriptBuysProductsByNameAndTheStoresOtherAnswersBuyNothing) {
    struct Case {
        const char* options;
        bool bought;
        std::string line;
    };
    const Case cases[] = {
        {"", true, "IapStore: product 7 (com.fernhollow.speed) granted"},
        {"--purchase-fails", false, "did not go through"},
        {"--purchase-cancelled", false, "did not go through"},
        {"--purchase-defers", false, std::string(ui::IapStore::deferredLogPrefix) + "com.fernhollow.gems40"},
        {"--store-fails", false, "the store is not ready; purchase ignored"},
    };
    // Minus one means no such case has run yet. The starting gems are learned from the runs
    // instead of being written here.
    int freshGems = -1;
    int boughtGems = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        test::TempFolder data;
        const fs::path script = data.path() / "buy.txt";
        test::WriteBytes(script,
                         "tap GemShopButton\n"
                         "wait 0.5\n"
                         "tap BuyGems40Button\n"
                         "wait 0.5\n"
                         "tap CloseStoreButton\n"
                         "wait 0.5\n"
                         "tap GemStoreButton\n"
                         "wait 0.5\n"
                         "tap BuyDoubleSpeedButton\n"
                         "wait 0.5\n"
                         "tap CloseGemStoreButton\n"
                         "expect-scene HomeScene\n");
        // The script's five waits add up to 2.5 seconds of game time, and the 240 frames have to
        // outlast them for the last line to be reached.
        const test::RunnerResult run =
            test::RunRunner("--data " + data.path().string() + " --scene HomeScene --frames 240 --script " +
                            script.string() + " " + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find(c.line), std::string::npos) << run.output;
        const Stored stored = ReadBack(data.path());
        EXPECT_EQ(stored.purchasedGems, c.bought ? 40 : 0);
        EXPECT_EQ(stored.doubleSpeed, c.bought);
        if (c.bought) {
            boughtGems = stored.gems;
        } else {
            // The first case without a purchase passes on freshGems < 0 and sets the mark; the
            // later ones must match it.
            EXPECT_TRUE(freshGems < 0 || stored.gems == freshGems) << stored.gems << " " << freshGems;
            freshGems = stored.gems;
        }
    }
    // The pack adds exactly 40 to the fresh balance. The comparison waits until after the loop
    // because the buying case runs first, before any fresh balance is known.
    EXPECT_EQ(boughtGems, freshGems + 40);
}

}  // namespace
}  // namespace fern::app
