#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/services/services.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data_builder.h"
#include "platform/time/time.h"
#include "platform/tween/tweens.h"
#include "tests/support/message_journal.h"

namespace fern::platform {
namespace {

using test::Note;

// Notes its own passes and the kits' callbacks, with whether the clip that ends in the probed frame still
// plays: the audio step comes after the skeletons and before the coroutines.
class KitProbe : public Behaviour {
public:
    Ref<AudioSource> speaker;
    bool listening = false;

    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnMouseDown() override { Note("Pointer"); }
    void OnSkeletonEvent(AnimationState&, int, const AnimationEvent&) { Note("Skeleton" + Sound()); }
    Routine Frames() {
        for (;;) {
            co_await WaitForNextFrame{};
            Note("Routine" + Sound());
        }
    }
    std::string Sound() const { return speaker && speaker->isPlaying() ? " (sound on)" : " (sound off)"; }
};

class FrameKitsTest : public test::JournalTest {};

TEST_F(FrameKitsTest, KitsRunAtTheirPlacesInTheFrame) {
    TimeControl::SetFixedDeltaTime(0.125f);
    AudioClip::Register("test-blip", 0.25f);
    SkeletonDataBuilder("test-ticker")
        .AddBone("root")
        .AddAnimation("tick", 0.25f, {{0.125f, "tick"}})
        .Register();
    GameObject* object = MakeObject("Probe");
    object->AddComponent<BoxCollider2D>()->size = {10.0f, 10.0f};
    auto* skeleton = object->AddComponent<SkeletonAnimation>(std::string("test-ticker"));
    auto* speaker = object->AddComponent<AudioSource>();
    speaker->clip = Resources::Load<AudioClip>("test-blip");
    auto* probe = object->AddComponent<KitProbe>();
    probe->speaker = speaker;
    skeleton->state().Event.Add(probe, &KitProbe::OnSkeletonEvent);
    skeleton->state().SetAnimation(0, "tick", true);
    Step(0.125f);  // Starts run; the tick keyed at 0.125 s is reached in the next frame.
    speaker->Play();
    Step(0.125f);
    probe->StartCoroutine(probe->Frames());
    Tweens::To(object, 10.0f, "position", Vector3{1.0f, 0.0f, 0.0f}, {.onUpdate = [] { Note("Tween"); }});
    Services::Post([] { Note("Service"); });
    Input::PointerDown({0.0f, 0.0f});
    lines.clear();

    // The blip played for 0.125 s of its 0.25 s; it ends in this frame's audio step.
    Step(0.125f);
    const std::vector<std::string> expected = {
        "FixedUpdate",         "Service",   "Pointer", "Update", "Tween", "Skeleton (sound on)",
        "Routine (sound off)", "LateUpdate"};
    EXPECT_EQ(lines, expected);
    skeleton->state().Event.Remove(probe, &KitProbe::OnSkeletonEvent);
}

}  // namespace
}  // namespace fern::platform
