/*
 * Plays short registered clips on an audio source and steps frames by hand to check when sounds
 * start, wrap and end, and what stops them. The fixture gives each test a source holding a
 * one-second clip; a test then plays, advances time with Step or RunFrames and reads the source's
 * state. Steps and clip lengths are sums of powers of two, so times can be compared for exact
 * equality.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

class AudioTest : public test::EngineTest {
protected:
    // The base set-up goes first, since the clips and the source are made inside the engine it
    // prepares.
    void SetUp() override {
        EngineTest::SetUp();
        AudioClip::Register("test-chime", 1.0f);
        AudioClip::Register("test-click", 0.25f);
        source = MakeComponent<AudioSource>("Speaker");
        source->clip = Resources::Load<AudioClip>("test-chime");
    }
    AudioSource* source = nullptr;
};

// Playback keeps real time, as on the device: slow motion must not hold the effect pool's sources.
TEST_F(AudioTest, ASoundPlaysForItsLengthOverPitchOfUnscaledTime) {
    struct Case {
        float pitch;
        float timeScale;
    };
    const Case cases[] = {{0.5f, 1.0f},  {1.0f, 1.0f}, {2.0f, 1.0f}, {1.0f, 0.01f},
                          {2.0f, 0.01f}, {1.0f, 0.5f}, {1.0f, 2.0f}, {0.5f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pitch " + std::to_string(c.pitch) + ", time scale " + std::to_string(c.timeScale));
        Time::SetTimeScale(c.timeScale);
        source->pitch = c.pitch;
        source->Play();
        const double realStart = Time::unscaledTimeExact();
        // A one-second clip at pitch 0.5 lasts 2 s, or eight steps; at pitch 2 it lasts 0.5 s, or
        // two. The time scale has no part in the sum.
        const double lasts = 1.0 / static_cast<double>(c.pitch);
        int frames = 0;
        // The frame limit turns a sound that never ends into a failed check instead of a hang.
        while (source->isPlaying() && frames < 1000) {
            Step(0.25f);
            ++frames;
            const double elapsed = Time::unscaledTimeExact() - realStart;
            // The comparison is strict: on the frame where elapsed time equals the length, the
            // source must already have stopped.
            ASSERT_EQ(source->isPlaying(), elapsed < lasts) << "after " << elapsed << " s of real time";
        }
        EXPECT_EQ(Time::unscaledTimeExact() - realStart, lasts);
    }
}

TEST_F(AudioTest, PlaybackStartsCountingFromTheFrameAfterPlay) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Play itself does not advance the clip; the first step then adds its full 0.25 s.
    EXPECT_EQ(source->time(), 0.0f);
    Step(0.25f);
    EXPECT_EQ(source->time(), 0.25f);
}

TEST_F(AudioTest, ALoopingSoundPlaysUntilStoppedAndItsTimeWraps) {
    source->loop = true;
    source->Play();
    // Ten steps make 2.5 s, which is two full passes of the one-second clip and 0.5 s into the
    // third.
    RunFrames(10, 0.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.5f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, TimeScaleZeroDoesNotHoldPlaybackOrOneShots) {
    source->Play();
    source->PlayOneShot(Resources::Load<AudioClip>("test-click"));
    // One step at normal scale brings the clip to 0.25 s and one at scale 0 to 0.5 s; the two
    // after that reach its full second, still at scale 0.
    Step(0.25f);
    Time::SetTimeScale(0.0f);
    Step(0.25f);
    EXPECT_EQ(source->time(), 0.5f);
    EXPECT_TRUE(source->oneShots().empty()) << "the 0.25 s click ended on real time";
    RunFrames(2, 0.25f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, AOneShotPlaysBesideTheClipForItsOwnLength) {
    source->pitch = 0.5f;
    source->PlayOneShot(Resources::Load<AudioClip>("test-click"), 0.4f);
    EXPECT_EQ(source->clip->name, "test-chime") << "a one-shot leaves the clip alone";
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_EQ(source->oneShots()[0].volumeScale, 0.4f);
    // Play was never called, so the one-shot alone makes the source count as playing.
    EXPECT_TRUE(source->isPlaying());
    Step(0.25f);
    EXPECT_TRUE(source->isPlaying());
    Step(0.25f);
    EXPECT_FALSE(source->isPlaying()) << "0.25 s of clip at pitch 0.5 lasts 0.5 s";
    source->PlayOneShot(Resources::Load<AudioClip>("test-click"));
    source->Stop();
    EXPECT_FALSE(source->isPlaying()) << "Stop silences one-shots too";
}

TEST_F(AudioTest, NoClipOrAnInactiveSourcePlaysNothing) {
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());

    // The clip is put back so that the inactive object is the only reason left for silence.
    source->clip = Resources::Load<AudioClip>("test-chime");
    source->gameObject()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log().Contains("AudioSource on 'Speaker' is disabled or inactive"));

    source->gameObject()->SetActive(true);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying()) << "deactivating a source stops it";
}

TEST_F(AudioTest, ACopyTakesTheSettingsButNotThePlayback) {
    source->volume = 0.3f;
    source->minDistance = 4.0f;
    source->maxDistance = 9.0f;
    // The original is playing when it is copied, so playback state would show up in the copy if it
    // were carried over.
    source->Play();
    GameObject* copy = Instantiate(source->gameObject());
    auto* copied = copy->GetComponent<AudioSource>();
    EXPECT_FALSE(copied->isPlaying());
    EXPECT_EQ(copied->clip, source->clip);
    EXPECT_EQ(copied->volume, 0.3f);
    EXPECT_EQ(copied->minDistance, 4.0f);
    EXPECT_EQ(copied->maxDistance, 9.0f);
    // Destroying the copy must not stop the original, which is only 0.25 s into its second.
    Destroy(copy);
    Step(0.25f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenEnabled) {
    GameObject* object = MakeObject("Ambience");
    // The object is kept inactive while the clip and flag are set; otherwise the source would be
    // enabled before it had anything to play. No step is needed afterwards, as the sound starts
    // within SetActive.
    object->SetActive(false);
    auto* ambience = object->AddComponent<AudioSource>();
    ambience->clip = Resources::Load<AudioClip>("test-chime");
    ambience->playOnAwake = true;
    object->SetActive(true);
    EXPECT_TRUE(ambience->isPlaying());
}

TEST_F(AudioTest, ClipsWithABadLengthLastNoTime) {
    AudioClip::Register("test-broken", -3.0f);
    // A negative length is stored as 0 and logged; the clip is still registered and can be loaded.
    EXPECT_EQ(Resources::Load<AudioClip>("test-broken")->length, 0.0f);
    EXPECT_TRUE(log().Contains("AudioClip 'test-broken'"));
}

TEST_F(AudioTest, ListenerVolumeIsProcessWideAndStartsAtOne) {
    AudioListener::SetVolume(0.5f);
    EXPECT_EQ(AudioListener::volume(), 0.5f);
    // A volume below zero is held at 0. The reset then restores 1, so one test's setting does not
    // reach the next.
    AudioListener::SetVolume(-1.0f);
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    ResetStatics();
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

}  // namespace
}  // namespace fern::platform
