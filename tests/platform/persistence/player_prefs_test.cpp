/*
 * Exercises the static preferences interface, first over its default store in memory and a file
 * store given to it, then inside a running engine with preferences on disk. The interface is
 * shared state that outlives a test, so the first fixture resets it on both sides of each test.
 * The engine tests watch the size of the database file to tell when logged changes are folded into
 * it.
 */
#include "platform/persistence/player_prefs.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/memory_prefs_store.h"
#include "platform/persistence/sqlite_prefs_store.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_moments.h"
#include "tests/support/temp_folder.h"

namespace fern::platform {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Discards a store left by an earlier test before capture starts, so that nothing logged
        // while it closes is counted here.
        ResetStatics();
        log_.Install();
    }
    void TearDown() override {
        // Resets before the capture is removed, so messages from closing the store still go to the
        // capture.
        ResetStatics();
        log_.Remove();
    }

    test::LogCapture log_;
};

TEST_F(PlayerPrefsTest, StartsWithAnEmptyStoreInMemory) {
    // A pointer cast gives null for any other store type, so a different default shows as a failed
    // check and not as an exception.
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&PlayerPrefs::Store()), nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
    EXPECT_EQ(PlayerPrefs::GetInt("gold", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "");
}

// Values are not converted between types. The int 5 read as a float gives the default -1, not 5.0,
// and the stored entry remains readable under its own type.
TEST_F(PlayerPrefsTest, AKeyOfAnotherTypeReadsAsTheDefault) {
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("string", "text");

    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "default"), "default");

    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("float", -1.0f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("float", "default"), "default");

    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("string", "default"), "text");

    // A read that falls back to its default does not mean the key is absent. HasKey looks at the
    // key whatever its type.
    for (const char* key : {"int", "float", "string"})
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAllRemoveEntries) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "2");
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 9), 9);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, SetsThroughAFileStoreAreStoredBeforeSave) {
    const test::TempFolder folder;
    const fs::path file = folder.path() / "prefs.db";
    PlayerPrefs::Use(SqlitePrefsStore::Open(file));
    PlayerPrefs::SetInt("gold", 10);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("hero", "Ash");

    {
        // Opens a second store on the same file while the first is still open and unsaved, so what
        // it reads must already have reached the file or its log.
        const auto other = SqlitePrefsStore::Open(file);
        EXPECT_EQ(other->Get("gold"), PrefValue(10));
        EXPECT_EQ(other->Get("volume"), PrefValue(0.75f));
        EXPECT_EQ(other->Get("hero"), PrefValue(std::string("Ash")));
    }
    PlayerPrefs::Save();
    EXPECT_TRUE(log_.lines().empty());
    // The local folder is destroyed before TearDown runs, so the store is released here while its
    // files still exist.
    ResetStatics();
}

TEST_F(PlayerPrefsTest, ResetReturnsToAFreshStoreInMemory) {
    PlayerPrefs::SetInt("gold", 10);
    ResetStatics();
    EXPECT_FALSE(PlayerPrefs::HasKey("gold"));
    EXPECT_NE(dynamic_cast<MemoryPrefsStore*>(&PlayerPrefs::Store()), nullptr);
}

// A null store is reported with a single warning and does not replace the store in use, so later
// calls still have somewhere to write.
TEST_F(PlayerPrefsTest, NoStoreGivenKeepsAWorkingStoreInMemory) {
    PlayerPrefs::Use(nullptr);
    EXPECT_EQ(log_.CountAtLeast(LogLevel::Warning), 1);
    PlayerPrefs::SetInt("gold", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 3);
}

}  // namespace
}  // namespace fern::platform

namespace fern::platform {
namespace {

class PrefsCheckpointTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseDiskPrefs();
        SceneRegistry::Register("Quiet", [] { GameObject::Create("Nothing"); });
    }

    // Measures the main database file without its write-ahead log. Sets that are still in the log
    // leave this number unchanged.
    std::uintmax_t FileSize() const { return fs::file_size(dataDir() / "prefs.sqlite"); }
};

TEST_F(PrefsCheckpointTest, LogIsFoldedInWhenTheGamePausesQuitsOrLoadsASceneNotDuringPlay) {
    for (const test::StoreMoment& c : test::StoreMoments()) {
        SCOPED_TRACE(c.name);
        // Folds in what earlier rounds left in the log, so the size taken next is a baseline for
        // this moment alone.
        PlayerPrefs::Save();
        const auto before = FileSize();
        // 120 frames of 10 sets make 1200 commits, more than SQLite's automatic checkpoint
        // threshold of 1000 pages, so an automatic checkpoint would show as growth.
        for (int frame = 0; frame < 120; ++frame) {
            // Keys start with the moment's name and run from 0 to 1199. New rows are needed in
            // each round, because rewriting old ones might not make the file grow.
            for (int i = 0; i < 10; ++i)
                PlayerPrefs::SetString(std::string(c.name) + " " + std::to_string(frame * 10 + i), "value");
            Step();
        }
        // Being told that the game is not paused must not count as a pause, so this call may not
        // fold anything in.
        engine().SendApplicationPause(false);
        EXPECT_EQ(FileSize(), before) << "folded in during play";

        c.happen(engine());
        EXPECT_GT(FileSize(), before);
    }
}

}  // namespace
}  // namespace fern::platform
