/*
 * Checks skeleton playback and appearance on one small registered knight. The playback tests set
 * or queue animations on a track of the AnimationState, step the engine, and compare the callbacks
 * a SkeletonWatcher wrote down, with frame number and state text, against the exact expected
 * sequence. Its react hook lets a test change the state from inside a callback, which is where the
 * order of End, Start and queued entries matters. The later tests cover skins, attachments, bones,
 * properties and the rebuilding of a renderer, and finally how the builder repairs bad tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/objects/engine.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data_builder.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

constexpr std::string_view kKnight = "test-knight";

// The animation lengths and event times are sums of powers of two, so track times can be compared
// exactly. Attack has an event on its very last moment and idle one at time 0, the two places
// where the order against Complete and Start is easiest to get wrong. Must run before a component
// asks for the knight by name, and is repeated after each RestartEngine.
void RegisterKnight() {
    SkeletonDataBuilder(std::string(kKnight))
        .AddBone("root")
        .AddBone("body", "root", 0.0f, 1.0f, 90.0f)
        .AddBone("hand", "body", 2.0f, 0.0f, 0.0f, 0.5f, 0.5f)
        .AddSlot("weapon", "hand", "sword")
        .AddSlot("shield", "body", "buckler")
        .AddSlot("hitbox", "body", "box")
        .AddRegion("weapon", "sword")
        .AddRegion("weapon", "axe")
        .AddRegion("shield", "buckler")
        .AddBoundingBox("hitbox", "box", {-1, 0, 1, 0, 1, 2, -1, 2})
        .AddRegion("weapon", "sword", "gold")
        .AddAnimation("idle", 1.0f, {{0.0f, "breath"}})
        .AddAnimation("attack", 1.0f, {{0.25f, "lunge"}, {0.5f, "hit", 7, 1.5f, "heavy"}, {1.0f, "return"}})
        .AddAnimation("hurt", 0.5f, {{0.25f, "ouch"}})
        .AddAnimation("cheer", 0.5f)
        .AddAnimation("walk", 0.25f, {{0.125f, "step"}})
        .Register();
}

// Compared as a whole, so a callback in the wrong frame fails a test as surely as a missing one.
struct Record {
    int frame;
    std::string text;
    friend bool operator==(const Record&, const Record&) = default;
};

// Lets a failed comparison print readable records such as "2:Event:lunge(attack)".
std::ostream& operator<<(std::ostream& out, const Record& record) {
    return out << record.frame << ":" << record.text;
}

// Writes down every callback of a state with the state's text as read inside the callback, and lets a test
// react inside the callbacks.
class SkeletonWatcher : public Behaviour {
public:
    std::vector<Record> records;
    // Runs after the callback has been recorded. Callbacks that it causes in turn are therefore
    // recorded behind the one that caused them.
    std::function<void(AnimationState&, const std::string&)> react;

    void Watch(AnimationState& state) {
        state.Start.Add(this, &SkeletonWatcher::OnStart);
        state.End.Add(this, &SkeletonWatcher::OnEnd);
        state.Complete.Add(this, &SkeletonWatcher::OnComplete);
        state.Event.Add(this, &SkeletonWatcher::OnEvent);
    }
    // Must mirror Watch: a handler added there but not removed here would stay attached to the
    // state.
    void Unwatch(AnimationState& state) {
        state.Start.Remove(this, &SkeletonWatcher::OnStart);
        state.End.Remove(this, &SkeletonWatcher::OnEnd);
        state.Complete.Remove(this, &SkeletonWatcher::OnComplete);
        state.Event.Remove(this, &SkeletonWatcher::OnEvent);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const Record& record : records)
            out.push_back(record.text);
        return out;
    }

private:
    // The push comes before the reaction on purpose. SetAnimation inside react can raise End and
    // Start at once, and they would otherwise be listed ahead of their cause.
    void Note(AnimationState& state, const std::string& text) {
        records.push_back({Time::frameCount(), text});
        if (react) react(state, text);
    }
    // The track number is dropped; the state's text, which joins all the playing tracks, shows
    // instead which entry counts as current during the callback.
    void OnStart(AnimationState& state, int) { Note(state, "Start(" + state.ToString() + ")"); }
    void OnEnd(AnimationState& state, int) { Note(state, "End(" + state.ToString() + ")"); }
    void OnComplete(AnimationState& state, int, int loops) {
        Note(state, "Complete:" + std::to_string(loops) + "(" + state.ToString() + ")");
    }
    void OnEvent(AnimationState& state, int, const AnimationEvent& event) {
        Note(state, "Event:" + event.ToString() + "(" + state.ToString() + ")");
    }
};

class SkeletonTest : public test::EngineTest {
protected:
    // The knight is registered before the component that looks it up by name is created. Watching
    // begins before any animation is set, so that the first Start is recorded too.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterKnight();
        GameObject* object = MakeObject("Knight");
        skeleton = object->AddComponent<SkeletonAnimation>(std::string(kKnight));
        watcher = object->AddComponent<SkeletonWatcher>();
        watcher->Watch(state());
    }
    // Handlers are removed while the engine still holds the objects. A test that restarts the
    // engine must point skeleton and watcher at its new objects, since these members are what is
    // used here.
    void TearDown() override {
        if (watcher) watcher->Unwatch(state());
        EngineTest::TearDown();
    }
    AnimationState& state() { return skeleton->state(); }

    SkeletonAnimation* skeleton = nullptr;
    SkeletonWatcher* watcher = nullptr;
};

TEST_F(SkeletonTest, KeyedEventsFireInTheFrameTheirTimeIsReachedWhateverTheFrameLength) {
    // Times on the track; a moment at time t fires in the first frame whose end reaches t.
    const std::vector<std::pair<float, std::string>> moments = {
        {0.25f, "Event:lunge(attack)"}, {0.5f, "Event:hit(attack)"},  {1.0f, "Event:return(attack)"},
        {1.0f, "Complete:1(attack)"},   {1.0f, "End(attack)"},        {1.0f, "Start(idle)"},
        {1.0f, "Event:breath(idle)"},   {2.0f, "Complete:1(idle)"},   {2.0f, "Event:breath(idle)"},
        {3.0f, "Complete:2(idle)"},     {3.0f, "Event:breath(idle)"},
    };
    // 0.5 spans two events in one frame, 0.75 the attack's end and then the idle's loop wrap, 3 everything.
    for (const float frame : {0.125f, 0.25f, 0.5f, 0.75f, 1.0f, 3.0f}) {
        SCOPED_TRACE("frame length " + std::to_string(frame));
        // Each frame length gets a fresh engine, which brings the frame count back to 0 and
        // discards the objects of the previous round.
        RestartEngine();
        RegisterKnight();
        GameObject* object = MakeObject("Knight");
        skeleton = object->AddComponent<SkeletonAnimation>(std::string(kKnight));
        watcher = object->AddComponent<SkeletonWatcher>();
        watcher->Watch(state());
        // Start(attack) is raised inside this call, before any frame has run, hence frame 0 in the
        // expected list. A delay of 0 queues the idle for the end of the attack.
        state().SetAnimation(0, "attack", false);
        state().AddAnimation(0, "idle", true, 0.0f);

        RunSeconds(3.0f, frame);

        std::vector<Record> expected = {{0, "Start(attack)"}};
        // Worked for the moment at 1.0: frames of 0.125 reach it in frame 8, frames of 0.75 in
        // frame 2 since 1.0/0.75 is rounded up, and a frame of 3 in frame 1. Moments falling into
        // the same frame keep the order of the table.
        for (const auto& [time, text] : moments)
            expected.push_back({static_cast<int>(std::ceil(time / frame)), text});
        EXPECT_EQ(watcher->records, expected);
        EXPECT_EQ(state().ToString(), "idle");
        // The idle starts at 1.0 and so has played for 2.0 after three seconds. Its track time
        // runs on across loops instead of wrapping at its length of 1.0.
        EXPECT_EQ(state().GetCurrent(0)->time, 2.0f) << "the idle goes on with the rest of the frame";
    }
}

// Waits started with an animation, one per keyed moment of the attack.
class MomentWaiter : public Behaviour {
public:
    std::vector<Record> records;
    // The text is taken by value because the coroutine still reads it after the wait, when the
    // caller's string may be gone.
    Routine WaitFor(float seconds, std::string text) {
        co_await WaitForSeconds(seconds);
        records.push_back({Time::frameCount(), text});
    }
};

// Parts pair a keyed moment with a wait of the same length; both must follow the one scaled clock, also
// with frame times whose sums are not exact and after the clock has run a while.
TEST_F(SkeletonTest, KeyedMomentsFireInTheFrameAWaitOfTheSameLengthEnds) {
    for (const float frame : {1.0f / 60.0f, 0.1f, 1.0f / 30.0f, 0.05f, 0.3f}) {
        for (const float timeScale : {1.0f, 0.5f}) {
            SCOPED_TRACE("frame length " + std::to_string(frame) + ", time scale " +
                         std::to_string(timeScale));
            RestartEngine();
            RegisterKnight();
            // Set after the restart and before the lead-in frames, so that the animation and the
            // waits both run on the scaled clock throughout.
            Time::SetTimeScale(timeScale);
            // Lets rounding build up in the clock first; starting from exactly 0 would hide a
            // difference between the two ways of adding up time.
            RunFrames(13, frame);
            GameObject* object = MakeObject("Knight");
            skeleton = object->AddComponent<SkeletonAnimation>(std::string(kKnight));
            watcher = object->AddComponent<SkeletonWatcher>();
            watcher->Watch(state());
            auto* waiter = object->AddComponent<MomentWaiter>();
            // The animation and the waits are started between the same two frames, so they count
            // from the same clock time.
            state().SetAnimation(0, "attack", false);
            // The two waits of 1.0 are started in the order in which the attack fires its last
            // event and its Complete, because the comparison covers order as well as frame.
            for (const auto& [seconds, text] : {std::pair{0.25f, "Event:lunge(attack)"},
                                                {0.5f, "Event:hit(attack)"},
                                                {1.0f, "Event:return(attack)"},
                                                {1.0f, "Complete:1(attack)"}})
                waiter->StartCoroutine(waiter->WaitFor(seconds, text));
            // At a time scale of 0.5 the one-second attack takes two seconds of frames to finish.
            RunSeconds(2.0f, frame);
            // Start and End have no wait to match them and are filtered out.
            std::vector<Record> fired;
            for (const Record& record : watcher->records)
                if (record.text.starts_with("Event") || record.text.starts_with("Complete"))
                    fired.push_back(record);
            EXPECT_EQ(fired, waiter->records);
        }
    }
}

// How units read the state in their callbacks: an attack with the idle queued behind it on track 0 and a
// looping overlay on track 1. Complete and End of the attack still name it (a companion ends its phase on
// the attack's Complete, an enemy its turn on the attack's End), Start names the newcomer, and an
// animation set inside the End (a victory cheer) takes the place of the queued idle.
TEST_F(SkeletonTest, CallbacksShowTheEntryTheyConcernAsCurrent) {
    // One second holds four passes of the 0.25-second walk, each with a step and then a Complete.
    // Track 0 is advanced first, so all of these already name its new entry.
    const auto overlay = [](const std::string& front) {
        const std::string text = "(" + front + ", walk)";
        return std::vector<std::string>{"Event:step" + text, "Complete:1" + text, "Event:step" + text,
                                        "Complete:2" + text, "Event:step" + text, "Complete:3" + text,
                                        "Event:step" + text, "Complete:4" + text};
    };
    struct Case {
        const char* name;
        const char* setInEnd;
        std::vector<std::string> track0;
        std::string front;
    };
    // With no interference the idle starts exactly at the end of the frame and still fires its
    // event at time 0. The cheer has no events, so only its Start appears.
    const Case cases[] = {
        {"idle takes over", nullptr, {"Start(idle, walk)", "Event:breath(idle, walk)"}, "idle"},
        {"cheer set in the End", "cheer", {"Start(cheer, walk)"}, "cheer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends whatever the previous row left playing. The End and Start callbacks of this setup
        // are removed again by the clear further down, which must therefore come after the
        // animations are set.
        state().ClearTracks();
        state().SetAnimation(1, "walk", true);
        state().SetAnimation(0, "attack", false);
        state().AddAnimation(0, "idle", true, 0.0f);
        watcher->records.clear();
        // The exact text limits the reaction to the attack's End. The hook holds a reference to
        // the row and is taken off after the step.
        watcher->react = [&c](AnimationState& s, const std::string& text) {
            if (c.setInEnd && text == "End(attack, walk)") s.SetAnimation(0, c.setInEnd, false);
        };
        Step(1.0f);
        watcher->react = nullptr;
        // One frame covers the whole attack, so its three events, Complete and End arrive
        // together, each still naming the attack.
        std::vector<std::string> expected = {"Event:lunge(attack, walk)", "Event:hit(attack, walk)",
                                             "Event:return(attack, walk)", "Complete:1(attack, walk)",
                                             "End(attack, walk)"};
        expected.insert(expected.end(), c.track0.begin(), c.track0.end());
        const std::vector<std::string> track1 = overlay(c.front);
        expected.insert(expected.end(), track1.begin(), track1.end());
        EXPECT_EQ(watcher->texts(), expected);
        EXPECT_EQ(state().ToString(), c.front + ", walk");
    }
}

TEST_F(SkeletonTest, AnEventCarriesItsKeyedValues) {
    std::vector<AnimationEvent> fired;
    // Handlers are bound to an object and one of its methods, so a small component is needed to
    // collect whole events where the watcher keeps only text.
    struct Catcher : Behaviour {
        std::vector<AnimationEvent>* out = nullptr;
        void OnEvent(AnimationState&, int, const AnimationEvent& event) { out->push_back(event); }
    };
    auto* catcher = MakeComponent<Catcher>("Catcher");
    catcher->out = &fired;
    state().Event.Add(catcher, &Catcher::OnEvent);
    state().SetAnimation(0, "attack", false);
    // A single frame of 0.5 covers the events at 0.25 and 0.5; the second one is the event with
    // values.
    RunSeconds(0.5f, 0.5f);
    // Removed before the vector that the handler writes into goes out of scope.
    state().Event.Remove(catcher, &Catcher::OnEvent);

    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[1].name, "hit");
    EXPECT_EQ(fired[1].intValue, 7);
    EXPECT_EQ(fired[1].floatValue, 1.5f);
    EXPECT_EQ(fired[1].stringValue, "heavy");
    EXPECT_EQ(fired[1].time, 0.5f);
}

TEST_F(SkeletonTest, LoopingEntryFiresEveryLoopOfALongFrame) {
    state().SetAnimation(0, "walk", true);
    // 1.0 divided by the walk's 0.25 gives four passes. Each fires its own step and Complete, and
    // the loop number counts up.
    Step(1.0f);
    EXPECT_EQ(watcher->texts(),
              (std::vector<std::string>{"Start(walk)", "Event:step(walk)", "Complete:1(walk)",
                                        "Event:step(walk)", "Complete:2(walk)", "Event:step(walk)",
                                        "Complete:3(walk)", "Event:step(walk)", "Complete:4(walk)"}));
}

// The idle's breath is keyed at time 0 of every pass; the walk queued behind it takes over at the end of the
// pass in progress, so the breath of the pass that never plays must not fire. Frame lengths that land on the
// hand-over and that span it.
TEST_F(SkeletonTest, AQueuedEntryTakesOverBeforeTheNextPassOfALoopFiresItsFirstEvents) {
    // Four frames of 0.25 land exactly on the hand-over at 1.0, the third frame of 0.375 crosses
    // it at 1.125, and 2.0 covers everything in one frame.
    for (const float frame : {0.25f, 0.375f, 2.0f}) {
        SCOPED_TRACE("frame length " + std::to_string(frame));
        RestartEngine();
        RegisterKnight();
        GameObject* object = MakeObject("Knight");
        skeleton = object->AddComponent<SkeletonAnimation>(std::string(kKnight));
        watcher = object->AddComponent<SkeletonWatcher>();
        watcher->Watch(state());
        state().SetAnimation(0, "idle", true);
        state().AddAnimation(0, "walk", true, 0.0f);
        Step(frame);
        // The walk's first step falls at 1.0 + 0.125 = 1.125, so 1.25 seconds are enough to see
        // it; the long frame is already past that.
        if (frame < 1.25f) RunSeconds(1.25f - frame, frame);
        const std::vector<std::string> texts = watcher->texts();
        // Only the first six callbacks are compared, since a longer run adds more passes of the
        // walk. The minimum keeps the range inside the list if fewer arrived.
        const std::vector<std::string> head(texts.begin(),
                                            texts.begin() + std::min<std::ptrdiff_t>(6, std::ssize(texts)));
        EXPECT_EQ(head, (std::vector<std::string>{"Start(idle)", "Event:breath(idle)", "Complete:1(idle)",
                                                  "End(idle)", "Start(walk)", "Event:step(walk)"}));
        // Counted over the whole list: the one breath belongs to the first pass, and none is fired
        // for the pass that would have begun at 1.0.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Event:breath(idle)"), 1);
    }
}

TEST_F(SkeletonTest, ReplacingTheEntryInsideAnEventStopsItsRemainingEventsAndComplete) {
    state().SetAnimation(0, "attack", false);
    state().AddAnimation(0, "idle", true, 0.0f);
    // Replaces the attack at 0.25 within a frame that spans all of it. The events at 0.5 and 1.0
    // and the Complete must then be missing, while End is still raised before the newcomer's
    // Start.
    watcher->react = [](AnimationState& s, const std::string& text) {
        if (text == "Event:lunge(attack)") s.SetAnimation(0, "hurt", false);
    };
    Step(2.0f);
    EXPECT_EQ(watcher->texts(), (std::vector<std::string>{"Start(attack)", "Event:lunge(attack)",
                                                          "End(attack)", "Start(hurt)"}));
    EXPECT_EQ(state().GetCurrent(0)->time, 0.0f)
        << "an entry set inside a callback first advances next frame";

    watcher->react = nullptr;
    watcher->records.clear();
    // Half a second is the full length of hurt, so its event, Complete and End all come in this
    // frame. Nothing is queued, and the track is left empty.
    Step(0.5f);
    EXPECT_EQ(watcher->texts(),
              (std::vector<std::string>{"Event:ouch(hurt)", "Complete:1(hurt)", "End(hurt)"}));
    EXPECT_EQ(state().ToString(), "") << "the idle queued behind the attack went with it";
}

TEST_F(SkeletonTest, SetAnimationInsideCompleteReplacesTheQueuedIdle) {
    state().SetAnimation(0, "attack", false);
    state().AddAnimation(0, "idle", true, 0.0f);
    // SetAnimation drops the queued idle, and AddAnimation then queues the walk behind the cheer.
    // In the opposite order the walk would be dropped as well.
    watcher->react = [](AnimationState& s, const std::string& text) {
        if (text != "Complete:1(attack)") return;
        s.SetAnimation(0, "cheer", false);
        s.AddAnimation(0, "walk", true, 0.0f);
    };
    // Goes 0.5 past the attack's end, which is as long as the cheer, yet the cheer only starts: an
    // entry set in a callback does not use up the rest of the frame.
    Step(1.5f);
    EXPECT_EQ(watcher->texts(),
              (std::vector<std::string>{"Start(attack)", "Event:lunge(attack)", "Event:hit(attack)",
                                        "Event:return(attack)", "Complete:1(attack)", "End(attack)",
                                        "Start(cheer)"}));
    watcher->react = nullptr;
    watcher->records.clear();
    Step(0.5f);
    EXPECT_EQ(watcher->texts(), (std::vector<std::string>{"Complete:1(cheer)", "End(cheer)", "Start(walk)"}))
        << "the walk queued in the handler follows the cheer";
}

TEST_F(SkeletonTest, AHandlerOfTheEndThatSetAnimationCausedHasTheLastWord) {
    state().SetAnimation(0, "idle", true);
    // SetAnimation for the attack first ends the idle, and that End sets hurt from inside the
    // outer call. The outer call then finds the track taken and does not start the attack, so no
    // Start(attack) is recorded.
    watcher->react = [](AnimationState& s, const std::string& text) {
        if (text == "End(idle)") s.SetAnimation(0, "hurt", false);
    };
    const TrackEntry* attack = state().SetAnimation(0, "attack", false);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->animationName(), "attack") << "the entry handed back stays readable";
    EXPECT_EQ(watcher->texts(), (std::vector<std::string>{"Start(idle)", "End(idle)", "Start(hurt)"}));
    EXPECT_EQ(state().ToString(), "hurt");
}

TEST_F(SkeletonTest, ClearTrackEndsTheCurrentEntryAndDropsTheQueue) {
    state().SetAnimation(0, "attack", false);
    state().AddAnimation(0, "idle", true, 0.0f);
    Step(0.125f);
    // A cleared entry gets an End but no Complete, as it did not play through, and the queued idle
    // is never started.
    state().ClearTrack(0);
    EXPECT_EQ(watcher->texts(), (std::vector<std::string>{"Start(attack)", "End(attack)"}));
    EXPECT_EQ(state().GetCurrent(0), nullptr);
    EXPECT_EQ(state().ToString(), "");
    // 20 frames of 0.125 are 2.5 seconds, long enough for the rest of the attack and for an idle
    // to have shown up.
    RunFrames(20, 0.125f);
    EXPECT_EQ(watcher->records.size(), 2u) << "a cleared track fires nothing";
}

TEST_F(SkeletonTest, OneShotWithNothingQueuedEndsAndLeavesTheTrackEmpty) {
    state().SetAnimation(0, "cheer", false);
    // A one-shot is not held on its last pose as the current entry: after Complete it ends by
    // itself, in the frame that reaches its length.
    Step(0.5f);
    EXPECT_EQ(watcher->texts(),
              (std::vector<std::string>{"Start(cheer)", "Complete:1(cheer)", "End(cheer)"}));
    EXPECT_EQ(state().ToString(), "");
}

TEST_F(SkeletonTest, SettingTheSameAnimationAgainRestartsIt) {
    state().SetAnimation(0, "attack", false);
    Step(0.375f);
    // At 0.375 the lunge at 0.25 has fired. The restart goes back to 0, so the next 0.25 seconds
    // fire it a second time.
    state().SetAnimation(0, "attack", false);
    EXPECT_EQ(state().GetCurrent(0)->time, 0.0f);
    Step(0.25f);
    EXPECT_EQ(watcher->texts(),
              (std::vector<std::string>{"Start(attack)", "Event:lunge(attack)", "End(attack)",
                                        "Start(attack)", "Event:lunge(attack)"}));
}

TEST_F(SkeletonTest, TimeScaleZeroAnywhereFreezesTheStateAndFiresNothing) {
    struct Case {
        const char* name;
        std::function<void(SkeletonAnimation&, float)> setScale;
    };
    // One row for each place where a scale can be set: the state, the component, the playing entry
    // and the game clock.
    const std::vector<Case> cases = {
        {"state", [](SkeletonAnimation& s, float v) { s.state().timeScale = v; }},
        {"skeleton", [](SkeletonAnimation& s, float v) { s.timeScale = v; }},
        {"entry", [](SkeletonAnimation& s, float v) { s.state().GetCurrent(0)->timeScale = v; }},
        {"game", [](SkeletonAnimation&, float v) { Time::SetTimeScale(v); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the End left by the ClearTrack that closes the previous row.
        watcher->records.clear();
        state().SetAnimation(0, "walk", true);
        // Comes after SetAnimation because the entry row needs a current entry to set its scale
        // on.
        c.setScale(*skeleton, 0.0f);
        // One second of frames, in which an unfrozen walk would fire four passes.
        RunFrames(8, 0.125f);
        EXPECT_EQ(watcher->texts(), std::vector<std::string>{"Start(walk)"})
            << "nothing fires, not even time 0";
        EXPECT_EQ(state().GetCurrent(0)->time, 0.0f);
        // Proves that the walk resumes from 0, and also resets the scale, since all of these but
        // the entry's would carry over into the next row.
        c.setScale(*skeleton, 1.0f);
        Step(0.125f);
        EXPECT_EQ(watcher->texts(), (std::vector<std::string>{"Start(walk)", "Event:step(walk)"}));
        state().ClearTrack(0);
    }
}

TEST_F(SkeletonTest, TimeScalesMultiply) {
    skeleton->timeScale = 2.0f;
    state().timeScale = 0.5f;
    // The entry's scale is set through the returned pointer. Together the scales give 0.125 * 2 *
    // 0.5 * 4 = 0.5.
    state().SetAnimation(0, "attack", false)->timeScale = 4.0f;
    Step(0.125f);
    EXPECT_EQ(state().GetCurrent(0)->time, 0.5f);
}

TEST_F(SkeletonTest, QueuedEntryStartsAtItsDelay) {
    struct Case {
        const char* name;
        const char* current;
        bool loop;
        float queuedAt;  // track time of the current entry when the next is queued
        float delay;
        float startsAt;  // track time of the current entry when the next takes over
    };
    // In the second row the idle is in its second pass at 1.25, which ends at 2.0. In the third
    // the attack's length of 1.0 less 0.25 gives 0.75. In the last the cheer is over at 0.5 but
    // stays current until 1.0.
    const Case cases[] = {
        {"positive delay counts from the start", "idle", true, 0.25f, 0.75f, 0.75f},
        {"no delay waits for the end of the loop in progress", "idle", true, 1.25f, 0.0f, 2.0f},
        {"negative delay starts before the end", "attack", false, 0.25f, -0.25f, 0.75f},
        {"a delay past a one-shot's end holds it", "cheer", false, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state().SetAnimation(0, c.current, c.loop);
        RunSeconds(c.queuedAt, 0.125f);
        watcher->records.clear();
        state().AddAnimation(0, "walk", true, c.delay);
        // No row expects a negative time, so -1 marks a walk that never started.
        float startedAt = -1.0f;
        const float begin = Time::time();
        // Turns the clock back into track time of the current entry. In the first row the walk
        // starts 0.5 seconds after being queued at 0.25, which gives 0.75. All steps are 0.125, so
        // the sums are exact.
        watcher->react = [&](AnimationState&, const std::string& text) {
            if (text == "Start(walk)") startedAt = c.queuedAt + (Time::time() - begin);
        };
        // Three seconds, longer than any of the waits.
        RunFrames(24, 0.125f);
        // The hook refers to variables of this row and must be gone before they are.
        watcher->react = nullptr;
        EXPECT_EQ(startedAt, c.startsAt);
        EXPECT_EQ(state().ToString(), "walk");
        state().ClearTrack(0);
    }
}

TEST_F(SkeletonTest, StateTextJoinsTheTracksThatPlay) {
    state().SetAnimation(0, "idle", true);
    state().SetAnimation(2, "walk", true);
    // Tracks are joined in order of their number, and the empty track 1 leaves no gap in the text.
    EXPECT_EQ(state().ToString(), "idle, walk");
    state().ClearTrack(0);
    EXPECT_EQ(state().ToString(), "walk");
    // The component's name reports track 0 only, so the walk on track 2 does not count.
    EXPECT_EQ(skeleton->animationName(), "");
}

TEST_F(SkeletonTest, UnknownAnimationOrTrackIsLoggedAndChangesNothing) {
    state().SetAnimation(0, "idle", true);
    EXPECT_EQ(state().SetAnimation(0, "dance", false), nullptr);
    EXPECT_EQ(state().AddAnimation(0, "dance", false, 0.0f), nullptr);
    // -1 and kMaxTracks are the nearest numbers outside the valid range, which runs from 0 to
    // kMaxTracks - 1.
    EXPECT_EQ(state().SetAnimation(-1, "idle", false), nullptr);
    EXPECT_EQ(state().SetAnimation(AnimationState::kMaxTracks, "idle", false), nullptr);
    EXPECT_TRUE(log().Contains("no animation named 'dance'"));
    EXPECT_TRUE(log().Contains("track -1 is out of range"));
    EXPECT_EQ(state().ToString(), "idle");
    // The refused calls come to nothing before the idle is touched, so it gets no End.
    EXPECT_EQ(watcher->texts(), std::vector<std::string>{"Start(idle)"});
}

TEST_F(SkeletonTest, AnimationNameSetsTrackZeroOnceWithTheLoopFlag) {
    // Set before the name, because the entry takes the flag over when it is created.
    skeleton->loop = true;
    skeleton->SetAnimationName("walk");
    // Giving the same name again does nothing, unlike SetAnimation on the state, which restarts
    // the entry. An empty name ends the animation.
    skeleton->SetAnimationName("walk");
    EXPECT_EQ(skeleton->animationName(), "walk");
    EXPECT_TRUE(state().GetCurrent(0)->loop);
    skeleton->SetAnimationName("");
    EXPECT_EQ(watcher->texts(), (std::vector<std::string>{"Start(walk)", "End(walk)"}));
}

TEST_F(SkeletonTest, FramesStepOnlyStartedActiveEnabledSkeletons) {
    state().SetAnimation(0, "walk", true);
    // A disabled component and an inactive object are tried separately. Frames missed in either
    // way are not made up: after the last step the time is one frame's 0.125.
    skeleton->SetEnabled(false);
    Step(0.125f);
    EXPECT_EQ(state().GetCurrent(0)->time, 0.0f);
    skeleton->SetEnabled(true);
    skeleton->gameObject()->SetActive(false);
    Step(0.125f);
    EXPECT_EQ(state().GetCurrent(0)->time, 0.0f);
    skeleton->gameObject()->SetActive(true);
    Step(0.125f);
    EXPECT_EQ(state().GetCurrent(0)->time, 0.125f);
}

TEST_F(SkeletonTest, AFrameFarLongerThanALoopSkipsTheEarlierLoopsInsteadOfHanging) {
    // A frame of 10 seconds would hold 100,000 passes of this animation.
    SkeletonDataBuilder("test-flicker").AddAnimation("flicker", 0.0001f, {{0.0f, "tick"}}).Register();
    auto* flicker = MakeComponent<SkeletonAnimation>("Flicker", std::string("test-flicker"));
    auto* counter = MakeComponent<SkeletonWatcher>("Counter");
    counter->Watch(flicker->state());
    flicker->state().SetAnimation(0, "flicker", true);
    Step(10.0f);
    // TearDown only detaches the fixture's own watcher, so this one is detached here.
    counter->Unwatch(flicker->state());
    // Each pass played adds a tick and a Complete, hence the factor of two. The extra two leave
    // room for the Start and one further tick.
    EXPECT_LE(counter->records.size(), 2u * AnimationState::kMaxPassesPerUpdate + 2u);
    EXPECT_TRUE(log().Contains("loops too often in one frame"));
}

// These tests check how the skeleton looks and not what it fires, so there is no watcher.
class SkeletonLookTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterKnight();
        renderer = MakeComponent<SkeletonAnimation>("Knight", std::string(kKnight));
    }
    // Asks the renderer on every call, so a test sees the new skeleton after Initialize(true) has
    // replaced the old one.
    Skeleton& skeleton() { return renderer->skeleton(); }
    // The slot must exist, since the result of FindSlot is used unchecked; an empty slot reads as
    // "(none)".
    std::string Shown(std::string_view slot) {
        const Attachment* attachment = skeleton().FindSlot(slot)->attachment();
        return attachment ? attachment->name() : "(none)";
    }
    SkeletonAnimation* renderer = nullptr;
};

TEST_F(SkeletonLookTest, SkinsAndAttachmentsSwapAndReturnToTheSetupPose) {
    ASSERT_TRUE(renderer->valid());
    const Attachment* plainSword = skeleton().FindSlot("weapon")->attachment();
    EXPECT_EQ(Shown("weapon"), "sword");

    EXPECT_TRUE(skeleton().SetSkin("gold"));
    // Both skins name their sword "sword", so only the pointers can tell them apart.
    const Attachment* goldSword = skeleton().FindSlot("weapon")->attachment();
    EXPECT_NE(goldSword, plainSword) << "the gold skin's own sword";
    EXPECT_EQ(Shown("weapon"), "sword");
    EXPECT_EQ(Shown("shield"), "buckler") << "slots the skin lacks keep the default skin's attachment";

    // The axe belongs to the default skin alone and is found there while the gold skin is active.
    // An empty name, as for the shield, takes the attachment off.
    EXPECT_TRUE(skeleton().SetAttachment("weapon", "axe"));
    EXPECT_EQ(Shown("weapon"), "axe");
    EXPECT_TRUE(skeleton().SetAttachment("shield", ""));
    EXPECT_EQ(Shown("shield"), "(none)");

    // Restores the attachments through the active skin, so the weapon returns to the gold sword
    // and not to the plain one.
    skeleton().SetSlotsToSetupPose();
    EXPECT_EQ(skeleton().FindSlot("weapon")->attachment(), goldSword);
    EXPECT_EQ(Shown("shield"), "buckler");
}

TEST_F(SkeletonLookTest, UnknownSkinSlotOrAttachmentIsLoggedAndIgnored) {
    EXPECT_FALSE(skeleton().SetSkin("ruby"));
    EXPECT_FALSE(skeleton().SetAttachment("cape", "red"));
    EXPECT_FALSE(skeleton().SetAttachment("weapon", "spear"));
    EXPECT_TRUE(log().Contains("no skin named 'ruby'"));
    EXPECT_TRUE(log().Contains("no slot named 'cape'"));
    EXPECT_TRUE(log().Contains("no attachment named 'spear'"));
    // The default skin is in use but was never chosen, and skin() reports only a chosen one. The
    // failed call did not change that.
    EXPECT_EQ(skeleton().skin(), nullptr);
    EXPECT_EQ(Shown("weapon"), "sword");
}

TEST_F(SkeletonLookTest, BoundingBoxesAndSkinContentsAreReadable) {
    const auto* box = dynamic_cast<const BoundingBoxAttachment*>(skeleton().FindSlot("hitbox")->attachment());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->vertices, (std::vector<float>{-1, 0, 1, 0, 1, 2, -1, 2}));
    const int weapon = skeleton().FindSlotIndex("weapon");
    // Names come back sorted, although the sword was added before the axe. The gold skin's sword
    // is not part of the default skin's list; that skin is the second of the two counted below.
    EXPECT_EQ(skeleton().data()->defaultSkin->FindNamesForSlot(weapon),
              (std::vector<std::string>{"axe", "sword"}));
    EXPECT_EQ(skeleton().data()->skins.size(), 2u);
}

TEST_F(SkeletonLookTest, BoneWorldTransformsFollowParentsAndMirroring) {
    Bone* hand = skeleton().FindBone("hand");
    ASSERT_NE(hand, nullptr);
    // The body stands at (0, 1) turned 90°, so the hand 2 along the body's x lies straight above it.
    EXPECT_NEAR(hand->worldX(), 0.0f, 1e-5f);
    EXPECT_NEAR(hand->worldY(), 3.0f, 1e-5f);
    EXPECT_EQ(hand->worldRotation(), 90.0f);
    EXPECT_EQ(hand->worldScaleX(), 0.5f);

    // Moving the root by 1 puts the hand at (1, 3), and the mirror turns its height to -3. The new
    // values reach the bones through UpdateWorldTransform.
    skeleton().flipY = true;
    skeleton().FindBone("root")->x = 1.0f;
    skeleton().UpdateWorldTransform();
    EXPECT_NEAR(hand->worldX(), 1.0f, 1e-5f);
    EXPECT_NEAR(hand->worldY(), -3.0f, 1e-5f);
    EXPECT_EQ(hand->worldRotation(), 90.0f) << "the world rotation leaves the mirror to its readers";
    EXPECT_EQ(skeleton().FindBone("tail"), nullptr);

    // A bone between others changed alone carries what hangs below it along; an update with nothing
    // changed leaves every bone where it was.
    skeleton().UpdateWorldTransform();
    EXPECT_NEAR(hand->worldY(), -3.0f, 1e-5f);
    // With the body unturned, the hand lies 2 to its right: x is 1 + 0 + 2 = 3 and y is 1,
    // mirrored to -1.
    hand->parent()->rotation = 0.0f;
    skeleton().UpdateWorldTransform();
    EXPECT_NEAR(hand->worldX(), 3.0f, 1e-5f);
    EXPECT_NEAR(hand->worldY(), -1.0f, 1e-5f);
    EXPECT_EQ(hand->worldRotation(), 0.0f);
    // Only the mirror changes here, no bone, and the height must still come back to 1.
    skeleton().flipY = false;
    skeleton().UpdateWorldTransform();
    EXPECT_NEAR(hand->worldY(), 1.0f, 1e-5f);
}

TEST_F(SkeletonLookTest, TintIsTheRendererColourProperty) {
    EXPECT_TRUE(renderer->WriteProperty("color", Color{0.8f, 0.8f, 1.0f, 0.5f}));
    EXPECT_EQ(skeleton().r, 0.8f);
    EXPECT_EQ(skeleton().a, 0.5f);
    // Writes the alpha alone; the other three channels keep the tint set above, as the read below
    // shows.
    EXPECT_TRUE(renderer->WriteProperty("alpha", 1.0f));
    PropertyValue value;
    ASSERT_TRUE(renderer->ReadProperty("color", value));
    EXPECT_EQ(std::get<Color>(value), (Color{0.8f, 0.8f, 1.0f, 1.0f}));
    // A value of the wrong type and an unknown property name are both refused by returning false.
    EXPECT_FALSE(renderer->WriteProperty("color", 1.0f));
    EXPECT_FALSE(renderer->ReadProperty("position", value));
}

// Changes the skeleton from inside the callback, which shows whether the callback comes after the
// new skeleton is in place.
class ResetCounter : public Behaviour {
public:
    int resets = 0;
    void OnReset(SkeletonRenderer& renderer) {
        ++resets;
        renderer.skeleton().SetAttachment("weapon", "axe");
    }
};

TEST_F(SkeletonLookTest, ReinitialisingRebuildsTheSkeletonAndRaisesTheResetCallback) {
    auto* counter = MakeComponent<ResetCounter>("Helper");
    renderer->OnReset.Add(counter, &ResetCounter::OnReset);
    // The skin and the animation give the old skeleton a state that must be gone after the forced
    // rebuild.
    skeleton().SetSkin("gold");
    renderer->state().SetAnimation(0, "idle", true);

    renderer->Initialize(false);
    EXPECT_EQ(counter->resets, 0) << "a valid renderer is left alone";
    // True forces the rebuild. The axe put on by the handler survives because OnReset is raised
    // last, while the gold skin and the idle are lost.
    renderer->Initialize(true);
    EXPECT_EQ(counter->resets, 1);
    EXPECT_EQ(skeleton().skin(), nullptr);
    EXPECT_EQ(Shown("weapon"), "axe") << "the reset handler applied itself to the new skeleton";
    EXPECT_EQ(renderer->state().ToString(), "");
    renderer->OnReset.Remove(counter, &ResetCounter::OnReset);
}

TEST_F(SkeletonLookTest, RendererSettingsApplyWhenTheSkeletonIsBuilt) {
    GameObject* object = MakeObject("Veteran");
    // An inactive object puts off the building of the skeleton, which leaves time to fill in the
    // settings; activation then builds it with them.
    object->SetActive(false);
    auto* veteran = object->AddComponent<SkeletonAnimation>(std::string(kKnight));
    veteran->initialSkinName = "gold";
    veteran->initialAnimationName = "walk";
    veteran->loop = true;
    object->SetActive(true);
    EXPECT_EQ(veteran->skeleton().skin()->name(), "gold");
    EXPECT_EQ(veteran->animationName(), "walk");

    // The copy carries the same settings, and its own skeleton comes up with the same skin and
    // animation.
    GameObject* copy = Instantiate(object);
    auto* copied = copy->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(copied->skeleton().skin()->name(), "gold");
    EXPECT_EQ(copied->animationName(), "walk");
}

TEST_F(SkeletonLookTest, MissingSkeletonDataLeavesAnInvalidRendererThatAnswersWithNothing) {
    // Without data the renderer still has a skeleton and a state to ask. They answer with null or
    // empty text, so callers need not test valid() before each call, and stepping a frame does no
    // harm either.
    auto* broken = MakeComponent<SkeletonAnimation>("Broken", std::string("test-missing"));
    EXPECT_FALSE(broken->valid());
    EXPECT_TRUE(log().Contains("no skeleton data named 'test-missing'"));
    EXPECT_EQ(broken->skeleton().FindBone("root"), nullptr);
    EXPECT_EQ(broken->state().SetAnimation(0, "idle", true), nullptr);
    Step();
    EXPECT_EQ(broken->animationName(), "");
}

// Building data needs no engine, so this test runs without the fixture and installs its own log
// capture.
TEST(SkeletonDataBuilderTest, MendsDamagedTablesWithALogLine) {
    test::LogCapture log;
    log.Install();
    // The faults are a negative scale, a slot on an unknown bone, a bone with an unknown parent, a
    // region for an unknown slot, event times outside the animation and a repeated animation. The
    // orphan slot makes a root bone, which turns the explicit root into a duplicate.
    const auto data = SkeletonDataBuilder("test-damaged")
                          .SetScale(-1.0f)
                          .AddSlot("orphan", "nowhere", "x")
                          .AddBone("root")
                          .AddBone("arm", "shoulder")
                          .AddRegion("cape", "red")
                          .AddAnimation("swing", 1.0f, {{2.0f, "late"}, {0.5f, "mid"}, {-1.0f, "early"}})
                          .AddAnimation("swing", 2.0f)
                          .Build();
    // Removed before the assertions, because a failing ASSERT leaves the function at once.
    log.Remove();
    EXPECT_EQ(data->scale, 1.0f);
    ASSERT_EQ(data->bones.size(), 2u) << "a root was made for the orphan slot; the second root is skipped";
    // An unknown parent turns the bone into one without a parent, written as -1.
    EXPECT_EQ(data->bones[1].parent, -1);
    EXPECT_EQ(data->slots[0].bone, 0);
    ASSERT_EQ(data->animations.size(), 1u);
    const auto& events = data->animations[0].events;
    // No event is dropped. Times are brought into the range 0 to 1.0 and sorted, so -1 becomes 0,
    // 0.5 stays, and 2 becomes 1.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "early");
    EXPECT_EQ(events[0].time, 0.0f);
    EXPECT_EQ(events[1].name, "mid");
    EXPECT_EQ(events[2].time, 1.0f);
    EXPECT_GE(log.CountAtLeast(LogLevel::Warning), 6);
}

}  // namespace
}  // namespace fern::platform
