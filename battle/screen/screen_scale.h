#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/base/statics.h"
#include "platform/objects/behaviour.h"

namespace fern::battle {

// The screen against the 1600 x 1200 reference the layout was made for. The state is static, so Get works
// without an instance in the scene; an instance only watches the screen size every frame.
class ScreenScale : public platform::Behaviour {
public:
    inline static platform::Vector2 scale{1.0f, 1.0f};
    inline static platform::Vector2 lastScreenSize{};
    inline static platform::Vector2 referenceSize{1600.0f, 1200.0f};
    inline static platform::Vector2 watchedScreenSize{};
    // Called when the watched size changes; nothing in the game sets it.
    inline static std::function<void()> ScreenSizeChanged;

    // The current screen's size divided by the reference size, recomputed only when the screen changed.
    static platform::Vector2 Get();
    // The screen's proportions in lowest terms; 0 x 0 gives (0, 0).
    static platform::Vector2 AspectRatio(int width, int height);

    // The screen's size in pixels now.
    static platform::Vector2 CurrentScreenSize();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::battle
