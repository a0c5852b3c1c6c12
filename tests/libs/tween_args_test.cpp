/*
 * Checks the argument tables that every launch of a tween takes, from pairing keys with values to
 * the fields of the component that runs it. MakeArgs builds a table, NormaliseArgs lowers its keys
 * and turns its numbers into floats, and a launch keeps its own normalised copy in the engine's
 * list of active tables. A TweenArgs is a handle, so copying one shares the table behind it, and
 * several tests turn on which table a change reaches. No test here advances a frame: whatever is
 * read from a component was set during the launch itself.
 */
#include "libs/tween_args.h"

#include <gtest/gtest.h>

#include <string>

#include "libs/tween_engine.h"
#include "libs/tween_keys.h"
#include "tests/libs/tween_test_support.h"

namespace fern::libs {
namespace {

using platform::Vector3;

class TweenArgsTest : public test::TweenTest {};

TEST_F(TweenArgsTest, MakeArgsPairsKeysWithValuesAndRefusesAnOddCount) {
    // An empty list still gives something that can be counted, while refused lists give a handle
    // that tests false.
    EXPECT_EQ(TweenEngine::MakeArgs({}).Count(), 0);
    EXPECT_FALSE(TweenEngine::MakeArgs({"duration", 1.0f, "wait"}));
    EXPECT_TRUE(log().Contains("pairs"));
    // The count is even here, so it is the repeated key that gets the list refused.
    EXPECT_FALSE(TweenEngine::MakeArgs({"wait", 1.0f, "wait", 2.0f}));
    const TweenArgs args = TweenEngine::MakeArgs({"place", Vector3(1.0f, 2.0f, 3.0f), "duration", 2});
    EXPECT_EQ(args.Get<Vector3>("place"), Vector3(1.0f, 2.0f, 3.0f));
    // The 2 is still an int at this point; only NormaliseArgs makes it a float.
    EXPECT_EQ(args.Get<int>("duration"), 2);
}

TEST_F(TweenArgsTest, NormaliseLowersKeysAndTurnsNumbersIntoFloatsInTheCallersTableToo) {
    TweenArgs callers = TweenEngine::MakeArgs({"Duration", 2, "WAIT", 0.5, "Label", "shake"});
    const TweenArgs normalised = TweenEngine::NormaliseArgs(callers);
    EXPECT_EQ(normalised.Get<float>("duration"), 2.0f);
    EXPECT_EQ(normalised.Get<float>("wait"), 0.5f);
    EXPECT_EQ(normalised.Get<std::string>("label"), "shake");
    // The caller's value under "Duration" has become a float in place, but its key keeps its
    // capitals, so "duration" is not found there.
    EXPECT_EQ(callers.Get<float>("Duration"), 2.0f);
    EXPECT_FALSE(callers.Has("duration"));
    // "a" and "A" differ until they are lowered; then both claim one key, which throws.
    EXPECT_THROW(TweenEngine::NormaliseArgs(TweenEngine::MakeArgs({"a", 1, "A", 2})), TweenArgError);
}

TEST_F(TweenArgsTest, ALaunchNormalisesACopyOfATableItsCallerStillHolds) {
    TweenArgs callers = TweenEngine::MakeArgs({"Place", Vector3(1.0f, 0.0f, 0.0f), "Duration", 2});
    TweenEngine::TravelToWithArgs(Subject(), callers);
    const TweenArgs& active = TweenEngine::activeTables().front();
    EXPECT_FALSE(active.SameTable(callers));
    EXPECT_EQ(active.Get<float>("duration"), 2.0f);
    EXPECT_EQ(active.Get<std::string>("family"), "travel");
    // The "family" entry went into the engine's copy only, so the caller still counts its two
    // keys.
    EXPECT_EQ(callers.Count(), 2);
    EXPECT_TRUE(callers.Has("Place"));
    EXPECT_EQ(callers.Get<float>("Duration"), 2.0f);
}

TEST_F(TweenArgsTest, TablesAreSharedByHandleAndCastsFailOnTheWrongKind) {
    TweenArgs one = TweenEngine::MakeArgs({"delta", 0.5f});
    TweenArgs same = one;
    same.Set("delta", 0.25f);
    EXPECT_EQ(one.Get<float>("delta"), 0.25f);
    EXPECT_TRUE(one.SameTable(same));
    EXPECT_FALSE(one.Copy().SameTable(one));
    // Get throws for a value of another kind as well as for a missing key; GetIfPresent answers a
    // missing key with null.
    EXPECT_THROW(one.Get<Vector3>("delta"), TweenArgError);
    EXPECT_THROW(one.Get<float>("missing"), TweenArgError);
    EXPECT_EQ(one.GetIfPresent<float>("missing"), nullptr);
}

TEST_F(TweenArgsTest, StartKeepsAGivenIdAndSubjectAndPutsTheNewestTableFirst) {
    platform::GameObject* subject = Subject();
    TweenEngine::TravelToWithArgs(
        subject, TweenEngine::MakeArgs({"place", Vector3(1.0f, 0.0f, 0.0f), "tweenid", "mine"}));
    TweenEngine::SizeTo(subject, Vector3(2.0f, 2.0f, 2.0f), 1.0f);
    ASSERT_EQ(TweenEngine::CountTweens(), 2);
    EXPECT_EQ(TweenEngine::activeTables().front().Get<std::string>(TweenKeys::family), "size");
    const auto tweens = subject->GetComponents<TweenEngine>();
    ASSERT_EQ(tweens.size(), 2u);
    // Components come oldest first and active tables newest first, so index 0 is the travel while
    // front() is the size.
    EXPECT_EQ(tweens[0]->tweenId, "mine");
    EXPECT_EQ(tweens[1]->family, "size");
    EXPECT_EQ(tweens[1]->tweenId.size(), 36u);
    EXPECT_NE(tweens[1]->tweenId, TweenEngine::GenerateTweenId());
}

TEST_F(TweenArgsTest, EnumerationsComeAsMembersOrNamesInAnyCaseAndNumbersFallBackWithAWarning) {
    platform::GameObject* subject = Subject();
    TweenEngine::TravelToWithArgs(
        subject, TweenEngine::MakeArgs({"place", Vector3(1.0f, 0.0f, 0.0f), "CURVE", "linear", "repeat",
                                        TweenLoopKind::BackAndForth}));
    TweenEngine::SizeToWithArgs(subject,
                                TweenEngine::MakeArgs({"size", Vector3(2.0f, 2.0f, 2.0f), "curve", 21}));
    const auto tweens = subject->GetComponents<TweenEngine>();
    EXPECT_EQ(tweens[0]->curve, TweenEaseKind::Linear);
    EXPECT_EQ(tweens[0]->repeat, TweenLoopKind::BackAndForth);
    // A number is not taken as a member of the enumeration, so 21 leaves the default curve in
    // place.
    EXPECT_EQ(tweens[1]->curve, TweenDefaults::curve);
    EXPECT_TRUE(log().Contains("'curve' names no member"));
}

TEST_F(TweenArgsTest, KeysTextsKeepTheirShapes) {
    EXPECT_EQ(std::string(TweenKeys::onStep) + std::string(TweenKeys::argSuffix), TweenKeys::onStepArg);
    EXPECT_EQ(TweenEngine::FamilyIndex("plainvalue"), 0);
    EXPECT_EQ(TweenEngine::FamilyIndex("chime"), 9);
    // FamilyIndex compares case exactly and answers -1 for no match.
    EXPECT_EQ(TweenEngine::FamilyIndex("Travel"), -1);
}

}  // namespace
}  // namespace fern::libs
