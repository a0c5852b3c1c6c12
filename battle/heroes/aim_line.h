#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/base/statics.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/sprite/tk2d_sliced_sprite.h"

namespace fern::battle {

// The line that stretches from a dragged hero to the finger and takes the colour of what lies under it.
// The battle scene's one instance publishes its parts when it wakes; the drag drives it statically.
class AimLine : public platform::Behaviour {
public:
    static constexpr platform::Color yellow{1.0f, 0.92f, 0.016f, 1.0f};
    static constexpr platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr platform::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    // Closer to the hero than this the line stays hidden.
    static constexpr float showDistance = 2.0f;
    static constexpr float colourSeconds = 0.5f;
    static constexpr float backSeconds = 0.2f;

    inline static platform::Ref<platform::Tk2dSlicedSprite> sprite;
    inline static platform::Ref<platform::Transform> lineTransform;
    // The sprite's resting size.
    inline static platform::Vector2 defaultSize;
    inline static std::function<void()> hideCallback;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Begin(const platform::GameObject* hero);
    static void UpdateAim(const platform::GameObject* hero);
    static void SetColor(platform::Color colour);
    static void TweenBack();
    static void Hide();
    void OnWaveCleared() { Hide(); }

    // The finger's point in the world, as the main camera sees it; the origin without a camera.
    static platform::Vector3 FingerPoint();

private:
    static void Show(bool shown);
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::battle
