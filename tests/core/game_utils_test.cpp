/*
 * Runs the list, dictionary, asset and component helpers on the engine fixture and checks results
 * as well as side effects. Shuffles can take a seeded generator that counts its draws, so the
 * tests pin how much randomness they use. Asset tests register tables first and then load them
 * through the cache. Some outcomes show up in the fixture's log, so those tests match parts of its
 * messages.
 */
#include "core/game_utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/random.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/resources.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

struct LevelTable {
    int levels = 0;
};
struct PriceTable {
    int price = 0;
};

class Marker : public platform::Behaviour {};

class GameUtilsTest : public test::EngineTest {};

TEST_F(GameUtilsTest, ListShuffleDrawsOncePerSwapAndKeepsEveryElement) {
    struct Case {
        std::vector<int> list;
        int draws;
    };
    // A list of n elements takes n - 1 draws, so six elements take five, and lists of zero or one
    // element take none. The inputs are ascending because the shuffled copy is sorted before it is
    // compared with them.
    const Case cases[] = {{{}, 0}, {{7}, 0}, {{1, 2}, 1}, {{1, 2, 3, 4, 5, 6}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.size());
        std::vector<int> shuffled = c.list;
        ShuffleRandom random(42);
        GameUtils::ListShuffle(shuffled, random);
        EXPECT_EQ(random.draws(), c.draws);
        std::vector<int> sorted = shuffled;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, c.list);
    }
}

TEST_F(GameUtilsTest, ListShuffleMovesElementsWithItsOwnGeneratorOnly) {
    std::vector<int> list(20);
    for (int i = 0; i < 20; ++i)
        list[static_cast<std::size_t>(i)] = i;
    const std::vector<int> original = list;
    // The last check compares this value with the first one after seeding with 1. It holds only if
    // the fixture starts in that same state and the shuffle draws nothing from the shared
    // generator.
    const float before = platform::Random::value();
    platform::Random::InitState(1);
    GameUtils::ListShuffle(list);
    EXPECT_NE(list, original);
    EXPECT_EQ(platform::Random::value(), before);
}

TEST_F(GameUtilsTest, LoadCachedJoinsFolderAndNameWithOneSeparator) {
    // Two tables share the last name, so a lost folder shows up as 4 levels where 9 are expected.
    platform::Resources::Register<LevelTable>("Tables/Levels",
                                              std::make_shared<const LevelTable>(LevelTable{9}));
    platform::Resources::Register<LevelTable>("Levels", std::make_shared<const LevelTable>(LevelTable{4}));
    struct Case {
        const char* folder;
        int levels;
    };
    const Case cases[] = {{"", 4}, {"Tables", 9}, {"/Tables", 9}, {"Tables/", 9}, {"/Tables/", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(GameUtils::LoadCached<LevelTable>("Levels", c.folder)->levels, c.levels);
    }
}

TEST_F(GameUtilsTest, LoadCachedLooksUpAMissingAssetOnceAndHandsOutFreshEmptyOnes) {
    const auto first = GameUtils::LoadCached<LevelTable>("Nowhere", "Tables");
    const auto second = GameUtils::LoadCached<LevelTable>("Nowhere", "Tables");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both calls return an object, but not the same one: the empty asset is not shared. The failed
    // lookup is remembered, so it is logged once, while the helper's own message appears for each
    // call.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->levels, 0);
    EXPECT_EQ(log().Count("nothing named 'Tables/Nowhere'"), 1);
    EXPECT_EQ(log().Count("Nowhere could not be loaded"), 2);
}

TEST_F(GameUtilsTest, LoadCachedOfAnotherTypeUnderACachedPathGivesAnEmptyAssetAndALogLine) {
    platform::Resources::Register<LevelTable>("Shared", std::make_shared<const LevelTable>(LevelTable{3}));
    EXPECT_EQ(GameUtils::LoadCached<LevelTable>("Shared", "")->levels, 3);
    // The path already holds a LevelTable, and asking for another type gives a default PriceTable
    // instead of null.
    const auto other = GameUtils::LoadCached<PriceTable>("Shared", "");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->price, 0);
    EXPECT_TRUE(log().Contains("cached under Shared is not a"));
}

TEST_F(GameUtilsTest, DictionarySortsAreStableAndLeaveTheInputAlone) {
    const OrderedDictionary<std::string, int> input{{"pear", 2}, {"apple", 1}, {"fig", 2}, {"kiwi", 0}};

    const auto byKey = GameUtils::SortDictionaryByKey(input);
    const auto byValue = GameUtils::SortDictionaryByValue(input);

    EXPECT_EQ(byKey,
              (OrderedDictionary<std::string, int>{{"apple", 1}, {"fig", 2}, {"kiwi", 0}, {"pear", 2}}));
    // pear and fig both hold 2 and keep their input order, pear first; breaking ties by key would
    // put fig first.
    EXPECT_EQ(byValue,
              (OrderedDictionary<std::string, int>{{"kiwi", 0}, {"apple", 1}, {"pear", 2}, {"fig", 2}}));
    EXPECT_EQ(input.Entries().front().first, "pear");
    EXPECT_TRUE(log().Contains("SortDictionaryByKey"));
    EXPECT_TRUE(log().Contains("SortDictionaryByValue"));
}

TEST_F(GameUtilsTest, ShuffleDictionaryKeepsEveryEntryWithOneDrawEach) {
    OrderedDictionary<int, std::string> input;
    for (int i = 0; i < 10; ++i)
        input.Add(i, std::to_string(i));
    ShuffleRandom random(7);
    const auto shuffled = GameUtils::ShuffleDictionary(input, random);
    EXPECT_EQ(random.draws(), 10);
    ASSERT_EQ(shuffled.Count(), 10u);
    // Both sides hold the same entries, so this inequality relies on the dictionary comparing
    // order too.
    EXPECT_NE(shuffled, input);
    for (const auto& [key, value] : input) {
        ASSERT_NE(shuffled.Find(key), nullptr);
        EXPECT_EQ(*shuffled.Find(key), value);
    }
    GameUtils::ShuffleDictionary(input);
    EXPECT_TRUE(log().Contains("ShuffleDictionary"));
}

TEST_F(GameUtilsTest, ComponentLookupsFindActiveObjectsAndNameWhatIsMissing) {
    platform::GameObject* first = MakeObject("First");
    Marker* firstMarker = first->AddComponent<Marker>();
    platform::GameObject* hidden = MakeObject("Hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    platform::GameObject* plain = MakeObject("Plain");

    EXPECT_EQ(GameUtils::GetComponentTyped<Marker>(first), firstMarker);
    EXPECT_EQ(GameUtils::GetComponentTyped<Marker>(plain), nullptr);
    EXPECT_EQ(GameUtils::FindAllOfType<Marker>(), std::vector<Marker*>{firstMarker});

    EXPECT_EQ(GameUtils::GetComponentOrLogError<Marker>(plain), nullptr);
    // The message carries the full type name with its namespaces, so moving or renaming Marker
    // changes the expected text.
    EXPECT_TRUE(
        log().Contains("no component of type fern::core::(anonymous namespace)::Marker found on Plain"))
        << log().Text();
    EXPECT_EQ(GameUtils::GetComponentOrLogError<Marker>(first), firstMarker);
}

TEST_F(GameUtilsTest, CoalesceTestsThePointerOnly) {
    int a = 1;
    int b = 2;
    EXPECT_EQ(Coalesce(&a, &b), &a);
    // A bare nullptr gives the compiler no type to deduce, hence the explicit int.
    EXPECT_EQ(Coalesce<int>(nullptr, &b), &b);
    EXPECT_EQ(Coalesce<int>(nullptr, nullptr), nullptr);
}

}  // namespace
}  // namespace fern::core
