/*
 * Gives tween tests a subject that records its callbacks and helpers that run frames until its
 * tweens are done. Subject must come before recorder(), which dereferences the pointer that
 * Subject sets.
 */
#pragma once

#include <string>
#include <vector>

#include "libs/tween_engine.h"
#include "platform/objects/behaviour.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace fern::libs::test {

// Receives a tween's callbacks by method name and writes down what came, with the game time.
class TweenRecorder : public platform::Behaviour {
public:
    std::vector<std::string> events;
    std::vector<float> values;

    void OnBegin() { events.push_back("begin@" + std::to_string(platform::Time::time())); }
    void OnValue(float value) { values.push_back(value); }
    void OnEnd() { events.push_back("end@" + std::to_string(platform::Time::time())); }
    // Callbacks are looked up by these strings, so they must match the names a test passes, such
    // as "OnEnd" for "onend".
    static void RegisterMethods(platform::MethodTable& table) {
        table.Method("OnBegin", &TweenRecorder::OnBegin);
        table.Method("OnValue", &TweenRecorder::OnValue);
        table.Method("OnEnd", &TweenRecorder::OnEnd);
    }
};

// Dyadic frames so that sums of times are exact.
inline constexpr float kFrame = 0.25f;

class TweenTest : public fern::test::EngineTest {
protected:
    platform::GameObject* Subject(std::string name = "Subject") {
        platform::GameObject* object = MakeObject(std::move(name));
        // A further call moves recorder() on to the newest subject.
        recorder_ = object->AddComponent<TweenRecorder>();
        return object;
    }
    TweenRecorder& recorder() { return *recorder_; }
    void Frames(int count) { RunFrames(count, kFrame); }
    // Returns whether the subject's tweens ended within the limit; 200 frames of 0.25 s allow 50 s
    // of game time.
    bool RunUntilIdle(platform::GameObject* subject, int maxFrames = 200) {
        return RunUntil([subject] { return TweenEngine::CountTweens(subject) == 0; }, maxFrames, kFrame);
    }

private:
    TweenRecorder* recorder_ = nullptr;
};

}  // namespace fern::libs::test
