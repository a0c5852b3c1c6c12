/*
 * Feeds folders of JSON records to ContentData::Read and checks what comes back: null data with
 * one exact message for a faulty folder, filled data for the shipped one. Small valid records are
 * damaged by Replaced, wrapped into file texts by Listed and kept in a table beside the message
 * they should cause. The table's test copies shipped files into a temporary folder, writes the
 * case's own files next to them and compares the error. Expected positions are counted on the
 * record texts, so adding or removing a character in a shared record shifts the columns of the
 * cases built from it. The last test sends one broken folder through the runner and checks its
 * exit code and output.
 */
#include "content/content_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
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
// The id must name a known hero kind and the class a known class. The id's value stands at offset
// 23 of this text; Listed's indent of two and counting from 1 make that column 26, the column of
// the "Hero9" case.
const std::string kKnight =
    R"({"type": "hero", "id": "Hero1", "class": "AreaHero", "displayName": "Knight", "role": "Strikes", )"
    R"("strength": 12, "agility": 6, "intellect": 4, "vitality": 10, "armour": 0.1})";
// The id is not free: it has to be the hero, the kind and the rarity run together, here "Hero1" +
// "Weapon" + "5". Changing the id alone to "Hero1Sword5" is therefore refused, while a rarity of 6
// is refused earlier for leaving the range 0 to 5.
const std::string kItem =
    R"({"type": "item", "id": "Hero1Weapon5", "hero": "Hero1", "kind": "Weapon", "rarity": 5, "english": "Mythic Blade", )"
    R"("chinese": "神话剑", "stats": {"damage": [24, 36], "strength": 5}})";
// Two slots, which is as many entries as a wave of a stage on this layout may have. The wave of
// kStage has two and fits; the case that gives it three is refused at the third entry.
const std::string kRows = R"({"type": "layout", "id": "Rows", "slots": [[2.5, -2.5, 0], [2.5, -1, 0]]})";
// A stage names other records: the layout "Rows", the enemy "Raider" and the item "Hero1Weapon0".
// A folder where this stage should get past those checks needs kRows and kRaider written too,
// while the item comes from the copied shipped files.
const std::string kStage =
    R"({"type": "stage", "id": 0, "mode": "Regular0", "backdrop": "Meadow", "music": "BattleTheme1", "layout": "Rows", )"
    R"("english": "Gate", "chinese": "门", "waves": [["Raider", ""]], "rewards": ["Hero1Weapon0"], )"
    R"("gridCount": 3})";

// Faults of something the map lacks, such as a stage's mapStage record or a widget, are reported
// at this record's id. Its value stands at offset 25, so those cases expect column 28.
const std::string kMapRow =
    R"({"type": "mapRow", "id": "Row", "y": -2, "buttonSize": [1, 1], "nodeOffset": [0, 1], "nodeSize": [1, 1], )"
    R"("iconOffset": [1, 1], "iconSize": [1, 1], "scroll": [-20, 0], "dragArea": [40, 3]})";
// The method has to name a handler of the main menu. In the case without tabs this record is valid
// in itself, and its id (offset 29, column 32) is where the missing tabs are reported.
const std::string kHomeButton =
    R"({"type": "homeButton", "id": "SettingsButton", "method": "OpenSettings", "at": [0, 0]})";

// Works on its own copy of the text, so the shared records stay intact for the next case, and
// calls can be nested to change two fields of one record.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence is changed, so the pattern must be long enough to hit the right
    // place. A pattern that does not occur makes find return npos and replace throw
    // std::out_of_range, so a case that has drifted from its record stops the test instead of
    // quietly using an undamaged record.
    text.replace(text.find(from), from.size(), to);
    return text;
}

// One file of a case: where it goes in the folder and what it says.
struct DataFileText {
    // The name matters when two files are faulty, since the fault in the file that sorts first is
    // the one expected: "a.json" before "zz.json".
    std::string name;
    // Written byte for byte, so lines and columns can be counted directly on this text.
    std::string text;
};

// One way to damage a folder, with the whole message it must cause. The files and the left-out
// names work together: the first adds records, the second takes shipped ones away.
struct BrokenData {
    // Shown by SCOPED_TRACE when the case fails, which is how a failing row of the table is found.
    std::string what;
    // Empty when the fault is purely an absence, as in the case that just leaves out
    // battle_layout.json.
    std::vector<DataFileText> files;
    // With "{folder}" for the folder's path.
    std::string error;
    // Shipped files left out of the folder: the others are copied in beside, since every folder needs a
    // skeleton per kind, a record per hero kind, an item of every kind and rarity and every played sound.
    std::vector<std::string> leftOut = {};
};

// Puts one record on each line after a line holding the opening bracket, so record i (from 0)
// starts at line i + 2, column 3. A value at offset k of a record is thus at column k + 3: the
// "hp" value of kRaider is at offset 77 and its faults are expected at 2:80.
std::string Listed(const std::vector<std::string>& records) {
    std::string text = "[\n";
    // The last record gets no comma, because JSON allows none before the closing bracket and the
    // syntax error would hide the fault under test.
    for (std::size_t i = 0; i < records.size(); ++i)
        text += "  " + records[i] + (i + 1 < records.size() ? ",\n" : "\n");
    return text + "]\n";
}

// A shipped file's text without its record of that type (records hold no braces in their texts).
std::string ShippedWithout(const std::string& file, const std::string& type) {
    std::ifstream in(ContentData::DefaultFolder() / file);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. Stream buffer iterators keep white space, so the text is the file's exact
    // content.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Matches the literal spelling, with "type" as the first field and one space after the colon,
    // and includes the brace so that start is the record's own opening brace.
    const std::size_t start = text.find("{\"type\": \"" + type + "\"");
    std::size_t end = start;
    // Walks from the record's opening brace to the one that closes it, counting nested objects:
    // for {"a": {}} the depth goes 1, 2, 1, 0 and end stays on the final brace. Counting is needed
    // because the first closing brace may belong to an inner object.
    for (int depth = 0; end < text.size(); ++end) {
        if (text[end] == '{') ++depth;
        if (text[end] == '}' && --depth == 0) break;
    }
    // The comma that parted it from the record before.
    const std::size_t comma = text.rfind(',', start);
    // The count takes in both the comma and the closing brace: with the comma at 10 and the brace
    // at 50, 41 characters go. The record must not be the first in its file, since there would be
    // no comma before it and erase would throw.
    return text.erase(comma, end + 1 - comma);
}

// Builds the table of faults. A fault in a field is expected at the field's value, even when its
// name is unknown or repeated: "cons" added to kRaider is reported at column 160, where its 6
// stands. A missing field is expected at the opening brace of the object that lacks it, so column
// 3 for a record and further right for a nested place without its size. A record missing from the
// folder as a whole has no position, and the message names just the folder.
std::vector<BrokenData> BrokenDataCases() {
    const std::string stages = Listed({kRows, kStage});
    return {
        {"not JSON",
         {{"a.json", "[\n  {\"type\": \"enemy\",\n  }\n]\n"}},
         "{folder}/a.json:3:3: syntax error while parsing object key - unexpected '}'; expected string "
         "literal"},
        {"not a list", {{"a.json", "{}"}}, "{folder}/a.json:1:1: a data file holds a list of records"},
        // The files are parsed side by side: the first file's fault is the one reported, whichever kind.
        {"a record's fault before a later file's syntax error",
         {{"a.json", Listed({Replaced(kRaider, "\"coins\"", "\"coin\"")})}, {"zz.json", "[\n  {,\n]\n"}},
         "{folder}/a.json:2:3: missing field \"coins\""},
        {"a syntax error before a later file's faulty record",
         {{"a.json", "[\n  {,\n]\n"}, {"zz.json", Listed({Replaced(kRaider, "\"coins\"", "\"coin\"")})}},
         "{folder}/a.json:2:4: syntax error while parsing object key - unexpected ','; expected string "
         "literal"},
        {"daily stage that pays for its entry",
         {{"e.json", Listed({kRaider})},
          {"s.json", Listed({kRows, Replaced(kStage, "\"gridCount\"",
                                             "\"daily\": true, \"entryGems\": -3, \"gridCount\"")})}},
         "{folder}/s.json:3:234: entryGems is a price of 0 or more"},
        {"home button of no handler",
         {{"h.json", Listed({Replaced(kHomeButton, "OpenSettings", "OpenNothing")})}},
         "{folder}/h.json:2:60: no handler \"OpenNothing\" of the main menu's buttons"},
        {"home currency of nothing",
         {{"h.json",
           Listed(
               {R"({"type": "currencyLabel", "id": "PearlsLabel", "currency": "Pearls", "at": [0, 0]})"})}},
         "{folder}/h.json:2:62: unknown currency \"Pearls\" (Coins, Gems, Crystals or Tokens)"},
        {"an icon for Tokens",
         {{"h.json",
           Listed({R"({"type": "currencyIcon", "id": "TokensIcon", "currency": "Tokens", "at": [0, 0]})"})}},
         "{folder}/h.json:2:60: Tokens announce no change: no icon of theirs can bounce"},
        {"notice of no kind",
         {{"h.json", Listed({R"({"type": "notice", "id": "Oops", "text": "Oops"})"})}},
         "{folder}/h.json:2:28: unknown notice kind \"Oops\""},
        {"home menu without its three tabs",
         {{"h.json", Listed({kHomeButton})}},
         "{folder}/h.json:2:32: the home menu has 0 tabs, not 3",
         {"home.json"}},
        {"map stage off the map",
         {{"m.json", Listed({kMapRow, R"({"type": "mapStage", "id": "Stage12", "x": 0})"})}},
         "{folder}/m.json:3:30: \"Stage12\" names no stage of the map",
         {"map.json"}},
        {"map stage without its record",
         {{"e.json", Listed({kRaider})}, {"m.json", Listed({kMapRow})}, {"s.json", stages}},
         "{folder}/m.json:2:28: map stage 0 has no mapStage record",
         {"map.json"}},
        {"map stage named without its number",
         {{"m.json", Listed({kMapRow, R"({"type": "mapStage", "id": "Stage1x", "x": 0})"})}},
         "{folder}/m.json:3:30: a map stage's id is \"Stage\" and its number (\"Stage0\")",
         {"map.json"}},
        {"map part of no gate",
         {{"m.json",
           Listed({R"({"type": "mapPart", "id": "Moat", "at": [0, 0], "size": [1, 1], "gate": "Moat"})"})}},
         "{folder}/m.json:2:75: unknown gate \"Moat\" (None, ClearedStage, Progress, ProgressUnlock or Tier)",
         {"map.json"}},
        {"map lock hiding nothing",
         {{"m.json", Listed({kMapRow, R"({"type": "mapPart", "id": "Lock", "at": [0, 0], "size": [1, 1], )"
                                      R"("gate": "ProgressUnlock", "threshold": 3, "hides": ["Tower"]})"})}},
         "{folder}/m.json:3:119: no mapPart \"Tower\"",
         {"map.json"}},
        {"gift of no reward",
         {{"g.json",
           Listed({R"({"type": "gift", "id": "G", "reward": "Pearls", "threshold": 1, "at": [0, 0]})"})}},
         "{folder}/g.json:2:41: unknown reward \"Pearls\" (Coins, Crystals, Gems or Items)"},
        {"items gift without items",
         {{"g.json",
           Listed({R"({"type": "gift", "id": "G", "reward": "Items", "threshold": 1, "at": [0, 0]})"})}},
         "{folder}/g.json:2:26: an Items gift names no items",
         {"map.json"}},
        {"gift of an item that is none",
         {{"g.json", Listed({R"({"type": "gift", "id": "G", "reward": "Items", "threshold": 1, )"
                             R"("items": ["Hero9Weapon0"], "at": [0, 0]})"})}},
         "{folder}/g.json:2:76: no item \"Hero9Weapon0\"",
         {"map.json"}},
        {"reward shop short of lines",
         {{"g.json",
           Listed({R"({"type": "rewardShop", "id": "S", "items": ["Hero1Weapon0"], "english": "E", )"
                   R"("chinese": "C", "at": [0, 0]})"})}},
         "{folder}/g.json:2:32: the reward shop offers 1 items for its 3 lines",
         {"map.json", "rewards.json"}},
        {"map widget the panels lack",
         {{"m.json", Listed({R"({"type": "mapWidget", "id": "Moat", "at": [0, 0], "size": [1, 1]})"})}},
         "{folder}/m.json:2:31: no widget \"Moat\" on the map's panels"},
        {"map without its widgets",
         {{"m.json", Listed({kMapRow})}},
         "{folder}/m.json:2:28: no mapWidget \"LevelIndicator\"",
         {"map.json"}},
        {"a record that is no object",
         {{"a.json", "[\n  3\n]"}},
         "{folder}/a.json:2:3: a record is an object"},
        {"missing type",
         {{"a.json", "[\n  {\"id\": \"Raider\"}\n]"}},
         "{folder}/a.json:2:3: missing field \"type\""},
        {"unknown type",
         {{"a.json", Listed({Replaced(kRaider, "\"enemy\"", "\"monster\"")})}},
         "{folder}/a.json:2:12: unknown type \"monster\""},
        {"missing field",
         {{"e.json", Listed({Replaced(kRaider, "\"hp\": 120, ", "")})}},
         "{folder}/e.json:2:3: missing field \"hp\""},
        {"wrong type",
         {{"e.json", Listed({Replaced(kRaider, "120", "\"lots\"")})}},
         "{folder}/e.json:2:80: \"hp\" should be a whole number, not a text"},
        {"a fraction for a whole number",
         {{"e.json", Listed({Replaced(kRaider, "120", "120.5")})}},
         "{folder}/e.json:2:80: \"hp\" should be a whole number, not a fraction"},
        {"a pair of three",
         {{"e.json", Listed({Replaced(kRaider, "[8, 12]", "[8, 12, 1]")})}},
         "{folder}/e.json:2:95: \"damage\" should be 2 numbers"},
        {"unknown kind",
         {{"e.json", Listed({Replaced(kRaider, "EnemyKind01", "EnemyKind99")})}},
         "{folder}/e.json:2:45: unknown kind \"EnemyKind99\""},
        {"unknown variant name",
         {{"e.json", Listed({Replaced(Replaced(kRaider, "EnemyKind01", "EnemyKind04"), "\"variant\": 0",
                                      "\"variant\": \"Dragon\"")})}},
         "{folder}/e.json:2:71: unknown variant \"Dragon\""},
        {"misspelt field",
         {{"e.json", Listed({Replaced(kRaider, "\"coins\"", "\"coin\"")})}},
         "{folder}/e.json:2:3: missing field \"coins\""},
        {"unknown field",
         {{"e.json", Listed({Replaced(kRaider, "\"coins\": 6", "\"coins\": 6, \"cons\": 6")})}},
         "{folder}/e.json:2:160: unknown field \"cons\""},
        {"a layout record missing", {}, "{folder}: no battleHud record", {"battle_layout.json"}},
        {"a second layout record of a type",
         {{"p.json", Listed({R"({"type": "pickups", "id": "More", "smallCoinWorth": 1, "bigCoinWorth": 10, )"
                             R"("glintSeconds": 0.5})"})}},
         "{folder}/p.json:2:29: a second pickups record"},
        {"the unit pop-ups' record missing",
         {{"b.json", ShippedWithout("battle_layout.json", "unitPopups")}},
         "{folder}: no unitPopups record",
         {"battle_layout.json"}},
        {"a second unit pop-ups' record",
         {{"p.json", Listed({R"({"type": "unitPopups", "id": "More"})"})}},
         "{folder}/p.json:2:32: a second unitPopups record"},
        {"a pop-up's place without its size",
         {{"a.json", Listed({R"({"type": "unitPopups", "id": "UnitPopups", "panel": {"at": [0, 0]}})"})}},
         "{folder}/a.json:2:55: missing field \"size\""},
        {"a colour of three numbers",
         {{"a.json", Listed({R"({"type": "effects", "id": "Effects", "damageColour": [1, 0.9, 0.2], )"
                             R"("particleSeconds": 1, "sweepSize": [1, 10]})"})}},
         "{folder}/a.json:2:56: \"damageColour\" should be 4 numbers"},
        {"a widget place without its size",
         {{"a.json", Listed({R"({"type": "battleHud", "id": "BattleHud", "fieldY": -1.5, "frontX": -2, )"
                             R"("spacing": 1.5, "victoryWalk": 1, "canvasDistance": 10, )"
                             R"("coinsLabel": {"at": [-450, 280]}})"})}},
         "{folder}/a.json:2:144: missing field \"size\""},
        {"gear shown in no gear slot",
         {{"a.json", Listed({R"({"type": "gearAttachment", "id": "SlotBoots", "kind": "Weapon"})"})}},
         "{folder}/a.json:2:36: unknown gear slot \"SlotBoots\""},
        {"a field written twice",
         {{"e.json", Listed({Replaced(kRaider, "\"coins\": 6", "\"coins\": 6, \"coins\": 7")})}},
         "{folder}/e.json:2:161: duplicate field \"coins\""},
        {"a fault after escaped texts and keys",
         {{"e.json", Listed({Replaced(kRaider, "\"description\": \"Strikes\"",
                                      R"("description": "Strikes \"hard\" \u00e9", "c\u006fns": 6)")})}},
         "{folder}/e.json:2:207: unknown field \"cons\""},
        {"duplicate",
         {{"e.json", Listed({kRaider, kRaider})}},
         "{folder}/e.json:3:27: duplicate enemy \"Raider\" (first at {folder}/e.json:2:27)"},
        {"duplicate across files",
         {{"a.json", Listed({kRaider})}, {"b.json", Listed({kRaider})}},
         "{folder}/b.json:2:27: duplicate enemy \"Raider\" (first at {folder}/a.json:2:27)"},
        {"summons for a kind that calls none",
         {{"e.json", Listed({Replaced(kRaider, "\"coins\": 6", "\"coins\": 6, \"summons\": [\"Raider\"]")})}},
         "{folder}/e.json:2:163: EnemyKind01 calls no summons"},
        {"summon of nothing",
         {{"e.json", Listed({Replaced(Replaced(kRaider, "EnemyKind01", "EnemyKind03"), "\"coins\": 6",
                                      "\"coins\": 6, \"summons\": [\"Dragon\"]")})}},
         "{folder}/e.json:2:164: no enemy \"Dragon\""},
        {"wave enemy of nothing",
         {{"e.json", Listed({kRaider})}, {"s.json", Replaced(stages, "\"Raider\", \"\"", "\"Dragon\"")}},
         "{folder}/s.json:3:161: no enemy \"Dragon\""},
        {"layout of nothing",
         {{"e.json", Listed({kRaider})},
          {"s.json", Replaced(stages, "\"layout\": \"Rows\"", "\"layout\": \"Ring\"")}},
         "{folder}/s.json:3:107: no layout \"Ring\""},
        {"reward of nothing",
         {{"e.json", Listed({kRaider})}, {"s.json", Replaced(stages, "Hero1Weapon0", "Hero9Weapon0")}},
         "{folder}/s.json:3:189: no equipment item \"Hero9Weapon0\""},
        {"unknown backdrop",
         {{"e.json", Listed({kRaider})}, {"s.json", Replaced(stages, "Meadow", "Moon")}},
         "{folder}/s.json:3:62: unknown backdrop \"Moon\""},
        {"more enemies than slots",
         {{"e.json", Listed({kRaider})},
          {"s.json", Replaced(stages, "[\"Raider\", \"\"]", "[\"Raider\", \"\", \"Raider\"]")}},
         "{folder}/s.json:3:175: the wave has more enemies than layout \"Rows\" has slots"},
        {"hero of no kind",
         {{"h.json", Listed({kKnight, Replaced(kKnight, "Hero1", "Hero9")})}},
         "{folder}/h.json:3:26: unknown hero kind \"Hero9\"",
         {"heroes.json"}},
        {"hero of no class",
         {{"h.json", Listed({Replaced(kKnight, "AreaHero", "Paladin")})}},
         "{folder}/h.json:2:44: unknown class \"Paladin\"",
         {"heroes.json"}},
        {"a hero kind without its record",
         {{"h.json", Listed({kKnight})}},
         "{folder}: no hero record \"Hero2\"",
         {"heroes.json"}},
        {"a kind without its skeleton",
         {{"e.json", Listed({kRaider})},
          {"k.json", Listed({R"({"type": "skeleton", "id": "CompanionSkeleton", "animations": []})"})}},
         "{folder}/e.json:2:45: no skeleton \"EnemyKind01Skeleton\" for EnemyKind01",
         {"skeletons.json"}},
        {"an item of no rarity",
         {{"i.json", Listed({Replaced(kItem, "\"rarity\": 5", "\"rarity\": 6")})}},
         "{folder}/i.json:2:87: \"rarity\" runs from 0 to 5",
         {"items.json"}},
        {"an item under another's name",
         {{"i.json", Listed({Replaced(kItem, "\"Hero1Weapon5\"", "\"Hero1Sword5\"")})}},
         "{folder}/i.json:2:26: the item of Hero1, Weapon and rarity 5 is named \"Hero1Weapon5\"",
         {"items.json"}},
        {"an item stat no one reads",
         {{"i.json", Listed({Replaced(kItem, "\"strength\": 5", "\"luck\": 5")})}},
         "{folder}/i.json:2:173: unknown field \"luck\"",
         {"items.json"}},
        {"a missing item", {{"i.json", "[]"}}, "{folder}: no item \"Hero1Weapon0\"", {"items.json"}},
        {"a played sound without its record",
         {{"u.json", "[]"}},
         "{folder}: no sound \"Heal\"",
         {"sounds.json"}},
        {"a sound of no length",
         {{"u.json", Listed({R"({"type": "sound", "id": "Extra", "length": 0})"})}},
         "{folder}/u.json:2:46: \"length\" should be above 0"},
        {"a shown sprite without its record",
         {{"u.json", "[]"}},
         "{folder}: no sprite \"Splash\"",
         {"sprites.json"}},
        {"a shown text without its record",
         {{"u.json", "[]"}},
         "{folder}: no text \"ReminderAlert\"",
         {"texts.json"}},
        {"a battle item of no kind",
         {{"b.json", Listed({R"({"type": "battleItem", "id": "Elixir", "english": "E", "chinese": "E"})"})}},
         "{folder}/b.json:2:32: unknown item kind \"Elixir\"",
         {"battle_items.json"}},
        {"a companion of no kind",
         {{"c.json", Listed({R"({"type": "companion", "id": "None", "class": "CoinCompanion", )"
                             R"("powerPerLevel": 1, "colourIndex": 1, "maxLevel": 30})"})}},
         "{folder}/c.json:2:31: unknown companion kind \"None\"",
         {"companions.json"}},
        {"a striker without its hit effect",
         {{"c.json", Listed({R"({"type": "companion", "id": "Companion3", "class": "StrikerCompanion1", )"
                             R"("powerPerLevel": 3, "colourIndex": 1, "maxLevel": 30})"})}},
         "{folder}/c.json:2:3: missing field \"hitEffect\"",
         {"companions.json"}},
        {"a hero kind without a skill",
         {{"u.json", "[]"}},
         "{folder}: no skill of Hero1 in slot 1",
         {"skills.json"}},
        {"a skill in no slot",
         {{"s.json",
           Listed(
               {R"({"type": "skill", "id": "Hero1Skill4", "hero": "Hero1", "slot": 4, "next": "", )"
                R"("english": {"name": "", "lead": "", "closing": ""}, "chinese": {"name": "", "lead": "", "closing": ""}})"})}},
         "{folder}/s.json:2:67: a skill's slot is 1 to 3"},
        {"a companion text of no set",
         {{"c.json", Listed({R"({"type": "companionText", "id": "Heal", "english": {}, "chinese": {}})"})}},
         "{folder}/c.json:2:35: unknown companion text \"Heal\"",
         {"companion_texts.json"}},
        {"a key of the wrong type",
         {{"k.json",
           "[\n  {\"type\": \"skeleton\", \"id\": \"Extra\", \"animations\": [\n"
           "    {\"name\": \"Idle\", \"length\": 1, \"events\": [{\"at\": \"soon\", \"event\": \"Hit\"}]}\n  "
           "]}\n]\n"}},
         "{folder}/k.json:3:53: \"at\" should be a number, not a text"},
        {"an animation listed twice",
         {{"k.json",
           "[\n  {\"type\": \"skeleton\", \"id\": \"Extra\", \"animations\": [\n"
           "    {\"name\": \"Idle\", \"length\": 1, \"events\": []},\n"
           "    {\"name\": \"Idle\", \"length\": 2, \"events\": []}\n  ]}\n]\n"}},
         "{folder}/k.json:4:14: duplicate animation \"Idle\""},
        {"a tutorial short of a control its steps use",
         {{"t.json", Listed({R"({"type": "tutorial", "id": "EquipTutorial", "controls": ["A", "B"], )"
                             R"("hints": ["H1", "H2", "H3", "H4"], "objects": [""]})"})}},
         "{folder}/t.json:2:30: EquipTutorial uses control 11; its controls list has 2",
         {"tutorials.json"}},
        {"a tutorial short of a hint",
         {{"t.json", Listed({R"({"type": "tutorial", "id": "FirstStageHints", "hints": ["H1"]})"})}},
         "{folder}/t.json:2:30: FirstStageHints takes 3 hints and 0 objects",
         {"tutorials.json"}},
        {"a tutorial of no kind",
         {{"t.json", Listed({R"({"type": "tutorial", "id": "DanceTutorial"})"})}},
         "{folder}/t.json:2:30: unknown tutorial \"DanceTutorial\"",
         {"tutorials.json"}},
        {"a tutorial missing",
         {{"t.json",
           Listed({R"({"type": "tutorial", "id": "FirstStageHints", "hints": ["H1", "H2", "H3"]})"})}},
         "{folder}: no tutorial \"FirstBattleTutorial\"",
         {"tutorials.json"}},
    };
}

// Creates the file or replaces one of that name.
void Write(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps line ends as given. The stream is a temporary, so it is flushed and closed
    // at the end of this statement and the text is on disk before the folder is read.
    std::ofstream(path, std::ios::binary) << text;
}

// Every shipped file but the enemies and stages (which the cases write) and those left out.
void CopyShipped(const test::TempFolder& folder, std::vector<std::string> leftOut = {}) {
    // The parameter is a copy, so adding these two names leaves the caller's list as it was.
    leftOut.insert(leftOut.end(), {"enemies.json", "stages.json"});
    for (const auto& entry : std::filesystem::directory_iterator(ContentData::DefaultFolder())) {
        const std::string name = entry.path().filename().string();
        // Other extensions are passed over, and names are compared in full with their extension,
        // so entries of leftOut must be written like "items.json".
        if (entry.path().extension() == ".json" &&
            std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end())
            std::filesystem::copy_file(entry.path(), folder.path() / name);
    }
}

// Goes through the table with a new folder per case. Failed expectations do not end the loop, so
// one run lists the cases that went wrong.
TEST(ContentDataTest, ABrokenFileIsRefusedWithItsFileLineColumnAndReason) {
    for (const BrokenData& broken : BrokenDataCases()) {
        SCOPED_TRACE(broken.what);
        // Made inside the loop, so that files of one case cannot add records or faults to the
        // next.
        const test::TempFolder folder;
        // Comes before the case's own files are written: copy_file throws when the target already
        // exists, while Write simply replaces it.
        CopyShipped(folder, broken.leftOut);
        for (const DataFileText& file : broken.files)
            Write(folder.path() / file.name, file.text);
        const ContentData::ReadResult read = ContentData::Read(folder.path());
        // A refusal gives no data at all, not the part that was read before the fault.
        EXPECT_EQ(read.data, nullptr);
        std::string expected = broken.error;
        // Fills in the folder's path, which is known only now. The loop is needed because a
        // message can hold the mark twice, as the duplicate cases do; 8 is the length of
        // "{folder}".
        for (std::size_t at = expected.find("{folder}"); at != std::string::npos;
             at = expected.find("{folder}"))
            expected.replace(at, 8, folder.path().string());
        // Compared as a whole, so a reworded message in the reader needs the same change in the
        // table.
        EXPECT_EQ(read.error, expected);
    }
}

// A name that ends in .json but is no plain file is refused at once: a pipe is not waited on.
TEST(ContentDataTest, ADataFileThatIsNoPlainFileIsRefused) {
    // Pairs a description with a function that makes the odd entry. The lambdas capture nothing
    // and so convert to plain function pointers. They return void because ASSERT_EQ needs that; if
    // mkfifo fails, the assertion leaves the lambda alone and the loop goes on to the read.
    const struct {
        const char* what;
        void (*make)(const std::filesystem::path&);
    } cases[] = {
        {"a folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); }},
        {"a pipe with no writer",
         [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        const test::TempFolder folder;
        // The ".json" ending is what makes the reader take the entry for a data file.
        entry.make(folder.path() / "d.json");
        // Nothing else is in the folder, yet the unreadable file is what gets reported, so this
        // fault comes ahead of the complaints about missing records. With no text to point into,
        // the position is 1:1. Opening a pipe for reading normally blocks until a writer appears,
        // so a reader that lost its check would show up here as a hang rather than a failed
        // comparison.
        EXPECT_EQ(ContentData::Read(folder.path()).error,
                  folder.path().string() + "/d.json:1:1: cannot read the file");
    }
}

TEST(ContentDataTest, AFolderThatIsNotThereIsRefused) {
    const test::TempFolder folder;
    // A name under a new, empty folder is sure not to exist. The end of the message is the
    // system's own text for a missing path.
    EXPECT_EQ(ContentData::Read(folder.path() / "none").error,
              folder.path().string() + "/none: cannot read the content folder: No such file or directory");
}

TEST(ContentDataTest, ColumnsCountCharactersNotBytes) {
    const test::TempFolder folder;
    CopyShipped(folder);
    Write(folder.path() / "s.json",
          Listed({kRaider, kRows, Replaced(kStage, "\"Gate\"", "\"门门\", \"x\": 1")}));
    EXPECT_EQ(ContentData::Read(folder.path()).error,
              folder.path().string() + "/s.json:4:137: unknown field \"x\"");
}

// Reads the shipped folder in place, including the enemies and stages that CopyShipped leaves out.
TEST(ContentDataTest, EveryShippedFileLoadsAndChecks) {
    const ContentData::ReadResult read = ContentData::Read(ContentData::DefaultFolder());
    // Stops here on null, since the lines below use the data, and prints the reader's message so
    // that the faulty record can be found.
    ASSERT_NE(read.data, nullptr) << read.error;
    EXPECT_FALSE(read.data->enemies.empty());
    EXPECT_FALSE(read.data->stages.empty());
    EXPECT_FALSE(read.data->layouts.empty());
}

// Checks that the reader's refusal reaches the command line unchanged.
TEST(ContentDataTest, TheRunnerStopsOnABrokenFileWithExitCodeTwo) {
    const test::TempFolder folder;
    CopyShipped(folder);
    // The same damage as the "unknown kind" case, so the message is already known from the table:
    // the kind's value is at offset 42, column 45.
    Write(folder.path() / "e.json", Listed({Replaced(kRaider, "EnemyKind01", "EnemyKind99")}));
    const test::RunnerResult run = test::RunRunner("--frames 1 --content " + folder.path().string());
    EXPECT_EQ(run.exitCode, 2);
    // The match is exact, so the captured output must hold the message, one line end and nothing
    // more.
    EXPECT_EQ(run.output, folder.path().string() + "/e.json:2:45: unknown kind \"EnemyKind99\"\n");
}

}  // namespace
}  // namespace fern::content
