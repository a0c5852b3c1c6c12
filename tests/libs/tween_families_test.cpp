/*
 * Runs tint, sound, travel, size and spin tweens through the static calls of TweenEngine and
 * compares what they write into components with values worked out by hand. A From launch is
 * checked at two moments: straight after the call, when the subject already holds the given value,
 * and after RunUntilIdle, when it holds its earlier value again. The last test covers the update
 * calls, whose results are read at once after the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "libs/tween_engine.h"
#include "platform/audio/audio_source.h"
#include "platform/render/renderer.h"
#include "tests/libs/tween_test_support.h"

namespace fern::libs {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector3;

class TweenFamiliesTest : public test::TweenTest {};

TEST_F(TweenFamiliesTest, TintFromCoversTheChildrenWhoseCopiesSendNoCallbacks) {
    GameObject* parent = Subject("Parent");
    parent->AddComponent<platform::Renderer>();
    for (const char* name : {"Left", "Right"}) {
        GameObject* child = MakeObject(name, parent);
        child->AddComponent<platform::Renderer>();
        child->AddComponent<test::TweenRecorder>();
    }
    TweenEngine::TintFromWithArgs(parent,
                                  TweenEngine::MakeArgs({"delta", 0.5f, "duration", 1.0f, "onend", "OnEnd"}));
    // One tween for the parent and one for each of its two children make 1 + 2 = 3, counted before
    // a frame has run.
    EXPECT_EQ(TweenEngine::CountTweens(), 3);
    EXPECT_EQ(parent->GetComponent<platform::Renderer>()->material().color().a, 0.5f);
    EXPECT_FALSE(TweenEngine::activeTables().front().Has("delta"));
    ASSERT_TRUE(RunUntilIdle(parent));
    EXPECT_EQ(parent->GetComponent<platform::Renderer>()->material().color(), Color::white());
    // The arguments name an end callback and no begin callback, so the parent's recorder holds
    // exactly one event. The children carry recorders of their own, so a callback sent by a
    // child's copy would show up in the loop below.
    EXPECT_EQ(recorder().events.size(), 1u);
    for (platform::Transform* child : parent->transform()->children())
        EXPECT_TRUE(child->gameObject()->GetComponent<test::TweenRecorder>()->events.empty());
}

TEST_F(TweenFamiliesTest, TintOfARendererWritesEveryMaterialsNamedColour) {
    GameObject* subject = Subject();
    auto* renderer = subject->AddComponent<platform::Renderer>();
    renderer->SetMaterials(std::vector<platform::Material>(3));
    TweenEngine::TintToWithArgs(subject, TweenEngine::MakeArgs({"opacity", 0.0f, "duration", 0.5f}));
    ASSERT_TRUE(RunUntilIdle(subject));
    const Color clearWhite{1.0f, 1.0f, 1.0f, 0.0f};
    // An opacity of 0 changes the alpha and leaves red, green and blue at 1. With three materials,
    // a tween that wrote just the first would fail here.
    for (const platform::Material& material : renderer->materials())
        EXPECT_EQ(material.GetColor("_Color"), clearWhite);
}

TEST_F(TweenFamiliesTest, SoundFromJumpsToTheGivenVolumeAndComesBack) {
    GameObject* subject = Subject();
    auto* source = subject->AddComponent<platform::AudioSource>();
    TweenEngine::SoundFrom(subject, 0.0f, 2.0f, 0.5f);
    EXPECT_EQ(source->volume, 0.0f);
    EXPECT_EQ(source->pitch, 2.0f);
    ASSERT_TRUE(RunUntilIdle(subject));
    // The test sets neither volume nor pitch, so the 1.0 expected for both is what a new source
    // starts with.
    EXPECT_EQ(source->volume, 1.0f);
    EXPECT_EQ(source->pitch, 1.0f);
}

TEST_F(TweenFamiliesTest, FromLaunchesJumpAndComeBackAndRelativeSizesMultiply) {
    GameObject* subject = Subject();
    TweenEngine::TravelFrom(subject, Vector3(1.0f, 0.0f, 0.0f), 0.5f);
    EXPECT_EQ(subject->transform()->position(), Vector3(1.0f, 0.0f, 0.0f));
    ASSERT_TRUE(RunUntilIdle(subject));
    EXPECT_EQ(subject->transform()->position(), Vector3::zero());

    subject->transform()->SetLocalScale({1.0f, 3.0f, 1.0f});
    // The factor applies to y alone: 3 x 2 = 6, where adding would give 5. The axes without an
    // argument keep their 1.
    TweenEngine::SizeRelativeWithArgs(subject, TweenEngine::MakeArgs({"axisy", 2.0f, "duration", 0.5f}));
    ASSERT_TRUE(RunUntilIdle(subject));
    EXPECT_EQ(subject->transform()->localScale(), Vector3(1.0f, 6.0f, 1.0f));
}

TEST_F(TweenFamiliesTest, SpinGoalTurnsTheShortWay) {
    GameObject* subject = Subject();
    subject->transform()->SetEulerAngles({0.0f, 350.0f, 0.0f});
    TweenEngine::SpinTo(subject, Vector3(0.0f, 10.0f, 0.0f), 0.5f);
    Step(test::kFrame);
    // From 350 to 10 degrees the short way is 20 forward, so the stored goal is 350 + 20 = 370. A
    // goal of 10 would turn the subject back through 340 degrees.
    EXPECT_NEAR(subject->GetComponent<TweenEngine>()->triples[1].y, 370.0f, 1e-3f);
}

TEST_F(TweenFamiliesTest, PerFrameUpdatesStepFromRestEveryCall) {
    Step(0.1f);
    // The 0.1 s frame above fixes the result: a gap of 10, times 2, times 0.1 s, gives 2.
    EXPECT_FLOAT_EQ(TweenEngine::ScalarUpdate(0.0f, 10.0f, 2.0f), 2.0f);
    GameObject* subject = Subject();
    TweenEngine::TravelUpdate(subject, Vector3(10.0f, 0.0f, 0.0f), 2.0f);
    const float first = subject->transform()->position().x;
    // Putting the subject back and repeating the call within the same frame must give the same x.
    // Speed carried over from the first call would make the second step differ.
    subject->transform()->SetPosition(Vector3::zero());
    TweenEngine::TravelUpdate(subject, Vector3(10.0f, 0.0f, 0.0f), 2.0f);
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 10.0f);
    EXPECT_EQ(subject->transform()->position().x, first);
}

}  // namespace
}  // namespace fern::libs
