/*
 * Tests when a particle system plays and stops: by duration in scaled time, by looping, through
 * its children and by its active state. Most tests start from MakeSystem, which hands over a
 * stopped one-shot system lasting one second.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/objects/engine.h"
#include "platform/render/particle_system.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

class ParticleTest : public test::EngineTest {
protected:
    ParticleSystem* MakeSystem(const std::string& name, GameObject* parent = nullptr) {
        auto* system = MakeObject(name, parent)->AddComponent<ParticleSystem>();
        system->playOnAwake = false;
        system->loop = false;
        system->duration = 1.0f;
        // Clearing playOnAwake above comes too late for this system, so it has to be stopped by
        // hand.
        system->Stop(false);  // it played on awake, as systems do by default
        return system;
    }
};

TEST_F(ParticleTest, AOneShotSystemPlaysForItsDurationOfGameTime) {
    for (const float timeScale : {1.0f, 0.5f, 2.0f}) {
        SCOPED_TRACE("time scale " + std::to_string(timeScale));
        Time::SetTimeScale(timeScale);
        ParticleSystem* system = MakeSystem("Sparks");
        system->Play();
        const float realStart = Time::unscaledTime();
        int frames = 0;
        // At scale 0.5 a frame adds 0.0625 of game time, so 16 frames or 2 real seconds pass; at
        // scale 2, 4 frames. The cap ends the loop if the system never stops.
        while (system->isPlaying() && frames < 1000) {
            Step(0.125f);
            ++frames;
        }
        EXPECT_EQ(Time::unscaledTime() - realStart, 1.0f / timeScale);
        Destroy(system->gameObject());
    }
}

TEST_F(ParticleTest, ALoopingSystemPlaysUntilStopped) {
    ParticleSystem* system = MakeSystem("Aura");
    system->loop = true;
    system->Play();
    RunFrames(20, 0.125f);
    EXPECT_TRUE(system->isPlaying());
    // 20 * 0.125 = 2.5 seconds, and the time wraps at the duration of 1, leaving 0.5.
    EXPECT_EQ(system->time(), 0.5f);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleTest, PlayAndStopReachTheChildrenUnlessToldOtherwise) {
    ParticleSystem* parent = MakeSystem("Burst");
    ParticleSystem* child = MakeSystem("Smoke", parent->gameObject());
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    // The parent is already playing, yet the call must still reach the child.
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Stop();
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticleTest, PlayOnAwakeStartsItWhenEnabledAndDisablingStopsIt) {
    GameObject* object = MakeObject("Glow");
    // Deactivated before the component is added, so playOnAwake cannot start it yet.
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->Play();
    EXPECT_FALSE(system->isPlaying()) << "an inactive system does not play";
    object->SetActive(true);
    EXPECT_TRUE(system->isPlaying()) << "playOnAwake is on by default";
    system->SetEnabled(false);
    EXPECT_FALSE(system->isPlaying());
}

}  // namespace
}  // namespace fern::platform
