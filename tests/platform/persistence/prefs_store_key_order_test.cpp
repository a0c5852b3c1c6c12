/*
 * Damages the preferences file by swapping two stored keys in place, then checks that opening it
 * notices the wrong order. The bytes are edited between two openings of the store, after the first
 * has closed. The damaged file must be set aside and an empty store started that reads back what
 * it is given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "platform/persistence/sqlite_prefs_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace fern::platform {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Both texts must have the same length and must not overlap. The offsets are found before either
// replacement, and a longer or shorter first replacement would shift the second. A failed ASSERT
// leaves this function but not the caller.
void SwapText(std::string& bytes, const std::string& a, const std::string& b) {
    const std::size_t first = bytes.find(a);
    const std::size_t second = bytes.find(b);
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    bytes.replace(first, a.size(), b);
    bytes.replace(second, b.size(), a);
}

// Found by fuzzing the store's file: two keys swapped in place leave a file the quick check passes, and
// then a value just set did not read back.
TEST(PrefsStoreKeyOrderTest, KeysOutOfOrderCountAsDamageAndTheFreshStoreReadsBackWhatIsSet) {
    test::TempFolder folder;
    test::LogCapture log;
    log.Install();
    const fs::path file = folder.path() / "prefs.db";
    {
        // The inner scope closes the store before the file is read, so that the rows are in the
        // main file and not in its log.
        auto store = SqlitePrefsStore::Open(file);
        store->Set("aaaaakey", PrefValue(1));
        store->Set("mmmmkey", PrefValue(2));
        store->Set("zzzzzkey", PrefValue(3));
    }
    std::string bytes = ReadFile(file);
    // Both keys have eight characters, so record sizes stay valid and only the order changes, from
    // a, m, z to z, m, a.
    SwapText(bytes, "aaaaakey", "zzzzzkey");
    // The temporary stream is flushed and closed at the end of this statement, before the store
    // opens the file again.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    auto store = SqlitePrefsStore::Open(file);
    EXPECT_TRUE(log.Contains("damaged")) << log.Text();
    EXPECT_TRUE(fs::exists(folder.path() / "prefs.db.damaged-1"));
    // This key was not touched by the swap, yet it is gone too: the new store starts empty and
    // does not salvage rows.
    EXPECT_FALSE(store->Has("mmmmkey"));
    store->Set("fuzz", PrefValue(std::string("value")));
    const auto back = store->Get("fuzz");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(std::get<std::string>(*back), "value");
    log.Remove();
}

}  // namespace
}  // namespace fern::platform
