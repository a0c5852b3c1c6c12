#include "content/content_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/runner_process.h"
#include "tests/support/temp_folder.h"

namespace fern::content {
namespace {

// A record of each type that checks, to break one field of at a time.
const std::string kRaider =
    R"({"type": "enemy", "id": "Raider", "kind": "EnemyKind01", "variant": 0, "hp": 120, "damage": [8, 12], )"
    R"("critChance": 10, "dodgeChance": 5, "coins": 6, "description": "Strikes"})";
const std::string kRows = R"({"type": "layout", "id": "Rows", "slots": [[2.5, -2.5, 0], [2.5, -1, 0]]})";
const std::string kStage =
    R"({"type": "stage", "id": 0, "mode": 0, "backdrop": "Meadow", "music": "BattleTheme1", "layout": "Rows", )"
    R"("english": "Gate", "chinese": "门", "waves": [["Raider", ""]], "rewards": ["Hero1Weapon0"], )"
    R"("gridCount": 3})";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

struct DataFileText {
    std::string name;
    std::string text;
};

struct BrokenData {
    std::string what;
    std::vector<DataFileText> files;
    // After the folder's path and a slash.
    std::string error;
};

std::string Listed(const std::vector<std::string>& records) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < records.size(); ++i)
        text += "  " + records[i] + (i + 1 < records.size() ? ",\n" : "\n");
    return text + "]\n";
}

std::vector<BrokenData> BrokenDataCases() {
    const std::string stages = Listed({kRows, kStage});
    return {
        {"not JSON",
         {{"a.json", "[\n  {\"type\": \"enemy\",\n  }\n]\n"}},
         "a.json:3:3: syntax error while parsing object key - unexpected '}'; expected string literal"},
        {"not a list", {{"a.json", "{}"}}, "a.json:1:1: a data file holds a list of records"},
        {"a record that is no object", {{"a.json", "[\n  3\n]"}}, "a.json:2:3: a record is an object"},
        {"missing type", {{"a.json", "[\n  {\"id\": \"Raider\"}\n]"}}, "a.json:2:3: missing field \"type\""},
        {"unknown type",
         {{"a.json", Listed({Replaced(kRaider, "\"enemy\"", "\"monster\"")})}},
         "a.json:2:12: unknown type \"monster\""},
        {"missing field",
         {{"e.json", Listed({Replaced(kRaider, "\"hp\": 120, ", "")})}},
         "e.json:2:3: missing field \"hp\""},
        {"wrong type",
         {{"e.json", Listed({Replaced(kRaider, "120", "\"lots\"")})}},
         "e.json:2:80: \"hp\" should be a whole number, not a text"},
        {"a fraction for a whole number",
         {{"e.json", Listed({Replaced(kRaider, "120", "120.5")})}},
         "e.json:2:80: \"hp\" should be a whole number, not a fraction"},
        {"a pair of three",
         {{"e.json", Listed({Replaced(kRaider, "[8, 12]", "[8, 12, 1]")})}},
         "e.json:2:95: \"damage\" should be 2 numbers"},
        {"unknown kind",
         {{"e.json", Listed({Replaced(kRaider, "EnemyKind01", "EnemyKind99")})}},
         "e.json:2:45: unknown kind \"EnemyKind99\""},
        {"unknown variant name",
         {{"e.json", Listed({Replaced(Replaced(kRaider, "EnemyKind01", "EnemyKind04"), "\"variant\": 0",
                                      "\"variant\": \"Dragon\"")})}},
         "e.json:2:71: unknown variant \"Dragon\""},
        {"misspelt field",
         {{"e.json", Listed({Replaced(kRaider, "\"coins\"", "\"coin\"")})}},
         "e.json:2:3: missing field \"coins\""},
        {"unknown field",
         {{"e.json", Listed({Replaced(kRaider, "\"coins\": 6", "\"coins\": 6, \"cons\": 6")})}},
         "e.json:2:160: unknown field \"cons\""},
        {"duplicate",
         {{"e.json", Listed({kRaider, kRaider})}},
         "e.json:3:27: duplicate enemy \"Raider\" (first at {folder}/e.json:2:27)"},
        {"duplicate across files",
         {{"a.json", Listed({kRaider})}, {"b.json", Listed({kRaider})}},
         "b.json:2:27: duplicate enemy \"Raider\" (first at {folder}/a.json:2:27)"},
        {"summons for a kind that calls none",
         {{"e.json", Listed({Replaced(kRaider, "\"coins\": 6", "\"coins\": 6, \"summons\": [\"Raider\"]")})}},
         "e.json:2:163: EnemyKind01 calls no summons"},
        {"summon of nothing",
         {{"e.json", Listed({Replaced(Replaced(kRaider, "EnemyKind01", "EnemyKind03"), "\"coins\": 6",
                                      "\"coins\": 6, \"summons\": [\"Dragon\"]")})}},
         "e.json:2:164: no enemy \"Dragon\""},
        {"wave enemy of nothing",
         {{"e.json", Listed({kRaider})}, {"s.json", Replaced(stages, "\"Raider\", \"\"", "\"Dragon\"")}},
         "s.json:3:152: no enemy \"Dragon\""},
        {"layout of nothing",
         {{"e.json", Listed({kRaider})},
          {"s.json", Replaced(stages, "\"layout\": \"Rows\"", "\"layout\": \"Ring\"")}},
         "s.json:3:98: no layout \"Ring\""},
        {"reward of nothing",
         {{"e.json", Listed({kRaider})}, {"s.json", Replaced(stages, "Hero1Weapon0", "Hero9Weapon0")}},
         "s.json:3:180: no equipment item \"Hero9Weapon0\""},
        {"unknown backdrop",
         {{"e.json", Listed({kRaider})}, {"s.json", Replaced(stages, "Meadow", "Moon")}},
         "s.json:3:53: unknown backdrop \"Moon\""},
        {"more enemies than slots",
         {{"e.json", Listed({kRaider})},
          {"s.json", Replaced(stages, "[\"Raider\", \"\"]", "[\"Raider\", \"\", \"Raider\"]")}},
         "s.json:3:166: the wave has more enemies than layout \"Rows\" has slots"},
    };
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(ContentDataTest, ABrokenFileIsRefusedWithItsFileLineColumnAndReason) {
    for (const BrokenData& broken : BrokenDataCases()) {
        SCOPED_TRACE(broken.what);
        const test::TempFolder folder;
        for (const DataFileText& file : broken.files)
            Write(folder.path() / file.name, file.text);
        const ContentData::ReadResult read = ContentData::Read(folder.path());
        EXPECT_EQ(read.data, nullptr);
        const std::string prefix = folder.path().string();
        std::string expected = prefix + "/" + broken.error;
        if (const std::size_t at = expected.find("{folder}"); at != std::string::npos)
            expected.replace(at, 8, prefix);
        EXPECT_EQ(read.error, expected);
    }
}

TEST(ContentDataTest, ColumnsCountCharactersNotBytes) {
    const test::TempFolder folder;
    Write(folder.path() / "s.json",
          Listed({kRaider, kRows, Replaced(kStage, "\"Gate\"", "\"门门\", \"x\": 1")}));
    EXPECT_EQ(ContentData::Read(folder.path()).error,
              folder.path().string() + "/s.json:4:128: unknown field \"x\"");
}

TEST(ContentDataTest, EveryShippedFileLoadsAndChecks) {
    const ContentData::ReadResult read = ContentData::Read(ContentData::DefaultFolder());
    ASSERT_NE(read.data, nullptr) << read.error;
    EXPECT_FALSE(read.data->enemies.empty());
    EXPECT_FALSE(read.data->stages.empty());
    EXPECT_FALSE(read.data->layouts.empty());
}

TEST(ContentDataTest, TheRunnerStopsOnABrokenFileWithExitCodeTwo) {
    const test::TempFolder folder;
    Write(folder.path() / "e.json", Listed({Replaced(kRaider, "EnemyKind01", "EnemyKind99")}));
    const test::RunnerResult run = test::RunRunner("--frames 1 --content " + folder.path().string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output, folder.path().string() + "/e.json:2:45: unknown kind \"EnemyKind99\"\n");
}

}  // namespace
}  // namespace fern::content
