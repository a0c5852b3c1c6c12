/*
 * Guards the texts under which game state is saved: they must be distinct, known to this test and
 * unchanged. Families() runs the key builders over their inputs, and EveryKey() joins the results
 * with the fixed table so that the collision test can compare them in one map. ReadKeysHeader()
 * parses the header's text, which lets a second test notice constants and builders that were added
 * without being listed. The remaining tests pin exact strings, first for the joining rules and
 * then for sample keys.
 */
#include "core/keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/gear_names.h"

namespace fern::core {
namespace {

using KeyList = std::vector<std::pair<std::string, std::string>>;

// The enum families below loop over this list of value and name pairs, so an enumerator it holds
// is covered without an edit here. It returns a reference, which avoids a copy of the list for
// each family.
template <class E>
constexpr const auto& Members() {
    return platform::EnumNames<E>::members();
}

// Makes the meaning shown when keys collide, such as "recruited of Hero1". It has no influence on
// the key itself.
std::string Of(std::string_view what, std::string_view name) {
    return std::string(what) + " of " + std::string(name);
}

// As the home scene names its treasure nodes: a prefix and the stage number in two digits at least.
std::string MapNodeName(int stage) {
    // Stage 7 gives TreasureNode07 and stage 12 gives TreasureNode12. The padding assumes a stage
    // of 0 or more, which is where the MapNodeVisited family starts.
    return (stage < 10 ? "TreasureNode0" : "TreasureNode") + std::to_string(stage);
}

// The object names and numbers that builders take: daily stage buttons are named like the stage buttons or
// by their own names; stage numbers run past every stage there is, from -1 (no stage).
std::vector<std::string> ButtonNames() {
    // Together with Stage0 to Stage120 this makes 125 names, and the attempts, day stamp and
    // attempts set families each build one key from each of them.
    std::vector<std::string> names = {"DailyStage", "DailyStage1", "DailyStage2", "DailyStage3"};
    for (int number = 0; number <= 120; ++number)
        names.push_back("Stage" + std::to_string(number));
    return names;
}
// Bag slots of the largest grid any screen builds.
constexpr int kLastBagSlot = 60;
// Formation slots of the widest row a scene could hold.
constexpr int kLastFormationSlot = 9;
// Both ends are inclusive, so the families that start here cover 122 stage numbers, from -1 to
// 120.
constexpr int kFirstStage = -1;
constexpr int kLastStage = 120;
// Tiers start at 0, so each stage gets four keys.
constexpr int kLastTier = 3;

// Each key builder of Keys with every key it builds from every member of the enums it takes.
struct Family {
    // Must be spelled exactly as the function is in core/keys.h, because the coverage test
    // compares it as text with the names parsed from there.
    std::string_view builder;
    // Appends to a list shared by all families, so it must not clear or reorder what is already
    // there.
    std::function<void(KeyList&)> build;
};

// The table is built on the first call and reused by both the collision test and the coverage
// test. A new key builder needs an entry here whose lambda really walks its inputs: the coverage
// test sees only the name, not how many keys are built.
const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"ItemCount",
         [](KeyList& keys) {
             for (const auto& [kind, name] : Members<ItemKind>())
                 keys.emplace_back(Keys::ItemCount(kind), Of("item count", name));
         }},
        {"HeroSkillChoice",
         [](KeyList& keys) {
             for (const auto& [hero, name] : Members<HeroType>())
                 keys.emplace_back(Keys::HeroSkillChoice(hero), Of("skill choice", name));
         }},
        {"HeroRecruited",
         [](KeyList& keys) {
             for (const auto& [hero, name] : Members<HeroType>())
                 keys.emplace_back(Keys::HeroRecruited(hero), Of("recruited", name));
         }},
        {"HeroSaved",
         [](KeyList& keys) {
             // The two loops give one key for each pair of hero and value. Names are joined
             // without a separator, as in Hero2SpentAgility, so a value name could run into the
             // text of another hero family; the collision test is what rules that out.
             for (const auto& [hero, heroName] : Members<HeroType>())
                 for (const auto& [value, valueName] : Members<HeroSavedValue>())
                     keys.emplace_back(Keys::HeroSaved(hero, value), Of(valueName, heroName));
         }},
        {"Skill",
         [](KeyList& keys) {
             for (const auto& [hero, heroName] : Members<HeroType>())
                 for (const auto& [slot, slotName] : Members<SkillSlot>())
                     keys.emplace_back(Keys::Skill(hero, slot),
                                       Of("level of " + std::string(slotName), heroName));
         }},
        {"SkillUnlocked",
         [](KeyList& keys) {
             // These keys extend those of the Skill family: Hero3Skill2 holds the level and
             // Hero3Skill2Unlocked the unlock, so no skill slot may itself be named like another
             // slot plus that ending.
             for (const auto& [hero, heroName] : Members<HeroType>())
                 for (const auto& [slot, slotName] : Members<SkillSlot>())
                     keys.emplace_back(Keys::SkillUnlocked(hero, slot),
                                       Of("unlock of " + std::string(slotName), heroName));
         }},
        {"CompanionSlotKind",
         [](KeyList& keys) {
             for (const auto& [slot, name] : Members<CompanionSlot>())
                 keys.emplace_back(Keys::CompanionSlotKind(slot), Of("companion kind", name));
         }},
        {"CompanionSlotGrade",
         [](KeyList& keys) {
             // The text does not follow the builder's name: the grade is kept under
             // CompanionSlot2Level, while the level of a slot is kept under a key such as
             // CompanionSlot3BattleScene.
             for (const auto& [slot, name] : Members<CompanionSlot>())
                 keys.emplace_back(Keys::CompanionSlotGrade(slot), Of("companion grade", name));
         }},
        {"CompanionSlotLevel",
         [](KeyList& keys) {
             for (const auto& [slot, name] : Members<CompanionSlot>())
                 keys.emplace_back(Keys::CompanionSlotLevel(slot), Of("companion level", name));
         }},
        {"GearItem",
         [](KeyList& keys) {
             for (const auto& [hero, heroName] : Members<HeroType>())
                 for (std::string_view slot : GearNames::slotNames)
                     keys.emplace_back(Keys::GearItem(hero, slot),
                                       Of("item in " + std::string(slot), heroName));
         }},
        {"GearLevel",
         [](KeyList& keys) {
             for (const auto& [hero, heroName] : Members<HeroType>())
                 for (std::string_view slot : GearNames::slotNames)
                     keys.emplace_back(Keys::GearLevel(hero, slot),
                                       Of("level in " + std::string(slot), heroName));
         }},
        {"BagSlot",
         [](KeyList& keys) {
             // Bag slots are counted from 1, unlike the formation slots below, which are counted
             // from 0.
             for (int number = 1; number <= kLastBagSlot; ++number)
                 keys.emplace_back(Keys::BagSlot(number), "bag slot " + std::to_string(number));
         }},
        {"FormationSlot",
         [](KeyList& keys) {
             for (int index = 0; index <= kLastFormationSlot; ++index)
                 keys.emplace_back(Keys::FormationSlot(index), "formation slot " + std::to_string(index));
         }},
        {"BagSlotLevel",
         [](KeyList& keys) {
             // BagSlotLevel takes the finished slot key, not the number: 7 becomes BagSlot7, and
             // that becomes BagSlot7Level.
             for (int number = 1; number <= kLastBagSlot; ++number)
                 keys.emplace_back(Keys::BagSlotLevel(Keys::BagSlot(number)),
                                   "item level in bag slot " + std::to_string(number));
         }},
        {"Attempts",
         [](KeyList& keys) {
             for (const std::string& name : ButtonNames())
                 keys.emplace_back(Keys::Attempts(name), Of("attempts", name));
         }},
        {"RatePromptFirstShown",
         [](KeyList& keys) {
             // Both rate prompt builders get the same object name, so the two keys can differ only
             // by what the builders add.
             keys.emplace_back(Keys::RatePromptFirstShown("RatePrompt"), "rate prompt 1 shown");
         }},
        {"RatePromptSecondShown",
         [](KeyList& keys) {
             keys.emplace_back(Keys::RatePromptSecondShown("RatePrompt"), "rate prompt 2 shown");
         }},
        {"DayStamp",
         [](KeyList& keys) {
             for (const std::string& name : ButtonNames())
                 keys.emplace_back(Keys::DayStamp(name), Of("day stamp", name));
         }},
        {"AttemptsSet",
         [](KeyList& keys) {
             for (const std::string& name : ButtonNames())
                 keys.emplace_back(Keys::AttemptsSet(name), Of("attempts set", name));
         }},
        {"MapNodeVisited",
         [](KeyList& keys) {
             // Stages 0 to 120 at four tiers give 484 keys. The tier has to be part of the key, or
             // visiting a node at one tier would mark it at the others.
             for (int stage = 0; stage <= kLastStage; ++stage)
                 for (int level = 0; level <= kLastTier; ++level)
                     keys.emplace_back(
                         Keys::MapNodeVisited(MapNodeName(stage), level),
                         "map node " + std::to_string(stage) + " tier " + std::to_string(level));
         }},
        {"GiftClaimed",
         [](KeyList& keys) {
             // The gifts are named by what they give and the Gems bought that open them.
             for (const char* gift : {"GiftCoins", "GiftCrystals", "GiftGems", "GiftItems"})
                 for (int threshold : {0, 100, 500, 1000})
                     keys.emplace_back(Keys::GiftClaimed(gift + std::to_string(threshold)),
                                       Of("gift claimed", gift + std::to_string(threshold)));
         }},
        {"StageClearedByIndex",
         [](KeyList& keys) {
             for (int index = kFirstStage; index <= kLastStage; ++index)
                 keys.emplace_back(Keys::StageClearedByIndex(index),
                                   "cleared by index " + std::to_string(index));
         }},
        {"StageRecordCleared",
         [](KeyList& keys) {
             // These keys begin like the button names, for example Stage7, so only the text after
             // the number keeps them apart from the attempts and day stamp keys of the same stage.
             for (int number = kFirstStage; number <= kLastStage; ++number)
                 for (int tier = 0; tier <= kLastTier; ++tier)
                     keys.emplace_back(
                         Keys::StageRecordCleared(number, tier),
                         "stage " + std::to_string(number) + " cleared at tier " + std::to_string(tier));
         }},
    };
    return families;
}

// Every key and save-file name of the game state with what it stores.
KeyList EveryKey() {
    // The order matters only for messages: the fixed keys come first, so a builder that repeats
    // one is reported as the second use.
    KeyList keys;
    for (const Keys::StoredKey& stored : Keys::storedKeys)
        keys.emplace_back(std::string(stored.text), std::string(stored.meaning));
    for (const Family& family : Families())
        family.build(keys);
    return keys;
}

// What core/keys.h declares, read from the source: C++ cannot list a struct's members.
struct Declared {
    // Names of the string_view constants, whether they are whole keys, pieces of keys or resource
    // names.
    std::set<std::string> constants;
    // Names of the constants listed in the storedKeys table, not the key texts they hold.
    std::set<std::string> stored;
    std::set<std::string> builders;
};

// If the file cannot be opened, the text is empty and so are all three sets. The coverage test
// checks for that before it relies on them.
Declared ReadKeysHeader() {
    std::ifstream file(std::string(FERN_SOURCE_DIR) + "/core/keys.h");
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    Declared declared;
    // Stores the first capture group of each match. The iterator points into the searched string,
    // so that string must outlive the loop; a temporary passed as the argument does, since it
    // lives until the call ends.
    const auto collect = [](const std::string& in, const std::regex& pattern, std::set<std::string>& into) {
        for (std::sregex_iterator it(in.begin(), in.end(), pattern), end; it != end; ++it)
            into.insert((*it)[1]);
    };
    collect(source, std::regex(R"(static constexpr std::string_view (\w+) =)"), declared.constants);
    collect(source, std::regex(R"(static std::string (\w+)\()"), declared.builders);
    const std::size_t table = source.find("storedKeys[] = {");
    // Starting at the table skips the ends of earlier declarations. Only the text between the two
    // positions is searched, because the entry pattern is loose enough to match other braces.
    const std::size_t tableEnd = source.find("};", table);
    // A position of npos would make substr throw. Leaving the set empty instead lets the size
    // check in the coverage test report the problem.
    if (table != std::string::npos && tableEnd != std::string::npos)
        collect(source.substr(table, tableEnd - table), std::regex(R"(\{(\w+), ")"), declared.stored);
    return declared;
}

TEST(Keys, NoTwoStoredValuesShareAKey) {
    std::map<std::string, std::string> seen;
    for (const auto& [key, meaning] : EveryKey()) {
        EXPECT_FALSE(key.empty()) << meaning;
        // emplace leaves an existing entry alone, so on a clash the iterator still gives the first
        // meaning and the message can name both uses.
        const auto [it, inserted] = seen.emplace(key, meaning);
        EXPECT_TRUE(inserted) << "'" << key << "' is used for " << it->second << " and for " << meaning;
    }
}

TEST(Keys, EveryFixedKeyAndEveryBuilderIsChecked) {
    const Declared declared = ReadKeysHeader();
    // Without this check and the next, empty sets would let the loops below pass without testing
    // anything.
    ASSERT_FALSE(declared.constants.empty()) << "core/keys.h was not read";
    // Compares the names parsed from the text with the size of the compiled table. The set drops
    // repeats, so a constant listed twice fails here too.
    ASSERT_EQ(declared.stored.size(), std::size(Keys::storedKeys)) << "the stored-key table was not read";
    // A constant that is no stored key is a piece of keys or a resource name, and says so by its name.
    const std::regex piece(R"(\w+(Prefix|Suffix|Separator|SceneName|Clip|Sprite))");
    for (const std::string& name : declared.constants) {
        // Keys in the table already go through the collision test by way of EveryKey(), so their
        // names are free of the ending rule.
        if (declared.stored.count(name)) continue;
        EXPECT_TRUE(std::regex_match(name, piece))
            << "Keys::" << name
            << " is not in Keys::storedKeys; list it there with what it stores, or name it "
            << "as a piece of keys (...Prefix, ...Suffix, ...Separator) or a resource (...SceneName, "
               "...Clip, "
               "...Sprite)";
    }
    std::set<std::string> covered = {"NameThenText", "NumberBetween"};  // the joining rules build no key
    for (const Family& family : Families())
        covered.insert(std::string(family.builder));
    for (const std::string& builder : declared.builders)
        EXPECT_TRUE(covered.count(builder))
            << "Keys::" << builder
            << " builds keys the collision test does not know; add it to Families() here";
}

TEST(Keys, PiecesJoinAsPlainTextWithDecimalNumbers) {
    EXPECT_EQ(Keys::NameThenText("Hero2", "AutoSkill"), "Hero2AutoSkill");
    EXPECT_EQ(Keys::NumberBetween("BattleScene", -12, "Cleared"), "BattleScene-12Cleared");
    // Tier 0 adds no digit, while tier 2 ends in 2.
    EXPECT_EQ(Keys::StageRecordCleared(7, 0), "Stage7ClearedTier");
    EXPECT_EQ(Keys::StageRecordCleared(7, 2), "Stage7ClearedTier2");
    EXPECT_EQ(Keys::StageClearedByIndex(7), std::string(Keys::battleSceneName) + "7Cleared");
    EXPECT_EQ(Keys::ItemCount(ItemKind::RageFill), platform::EnumName(ItemKind::RageFill));
}

// The expected texts are written out as literals, so renaming an enum member or a gear slot fails
// here. A changed text would look up a different entry, and values saved under the old one would
// no longer be found.
TEST(Keys, BuiltKeysKeepTheirShippedTexts) {
    const std::pair<std::string, const char*> cases[] = {
        {Keys::ItemCount(ItemKind::Revive), "Revive"},
        {Keys::HeroSkillChoice(HeroType::Hero4), "Hero4AutoSkill"},
        {Keys::HeroRecruited(HeroType::Hero1), "Hero1Recruited"},
        {Keys::HeroSaved(HeroType::Hero2, HeroSavedValue::SpentAgility), "Hero2SpentAgility"},
        {Keys::HeroSaved(HeroType::Hero1, HeroSavedValue::LevelIndex), "Hero1LevelIndex"},
        {Keys::Skill(HeroType::Hero3, SkillSlot::Skill2), "Hero3Skill2"},
        {Keys::SkillUnlocked(HeroType::Hero3, SkillSlot::Skill2), "Hero3Skill2Unlocked"},
        {Keys::CompanionSlotKind(CompanionSlot::CompanionSlot1), "CompanionSlot1Kind"},
        {Keys::CompanionSlotGrade(CompanionSlot::CompanionSlot2), "CompanionSlot2Level"},
        {Keys::CompanionSlotLevel(CompanionSlot::CompanionSlot3), "CompanionSlot3BattleScene"},
        {Keys::Attempts("DailyStage"), "DailyStageAttempts"},
        {Keys::DayStamp("Stage12"), "Stage12DayStamp"},
        {Keys::GearItem(HeroType::Hero2, GearNames::slot3), "Hero2SlotHelmet"},
        {Keys::GearLevel(HeroType::Hero2, GearNames::slot3), "Hero2SlotHelmetLevel"},
        {Keys::BagSlot(7), "BagSlot7"},
        {Keys::BagSlotLevel("BagSlot7"), "BagSlot7Level"},
    };
    for (const auto& [key, shipped] : cases)
        EXPECT_EQ(key, shipped);
}

}  // namespace
}  // namespace fern::core
