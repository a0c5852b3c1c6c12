#pragma once

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"

namespace fern::battle {

// The banner between two waves: a second after a wave is cleared its parts slide in, the field is reset
// as they arrive, and when they have slid out again the next wave starts. One play per cleared wave.
class WaveIntroBanner : public platform::Behaviour {
public:
    static constexpr float playDelay = 1.0f;
    static constexpr float moveSeconds = 0.3f;
    static constexpr float holdSeconds = 1.5f;

    platform::Ref<platform::Transform> partA;
    platform::Ref<platform::Transform> partB;
    platform::Ref<platform::Transform> partC;
    platform::Ref<platform::Transform> partD;
    // World positions of the parts when the banner started.
    platform::Vector3 homeA;
    platform::Vector3 homeB;
    platform::Vector3 homeC;
    platform::Vector3 homeD;
    bool busy = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnWaveCleared();
    void Play();
    void RaiseFieldReset();

    static void RegisterMethods(platform::MethodTable& table);

private:
    static void SlideIn(platform::Transform* part);
    static void SlideOut(platform::Transform* part, platform::Vector3 home, bool first);
};

}  // namespace fern::battle
