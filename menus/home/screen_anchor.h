#pragma once

#include <array>
#include <string_view>

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/render/camera.h"

namespace fern::ui {

// Keeps a world-space interface object at one of nine points of the screen, offset inwards by pixels
// (scaled with the screen when asked), and places it again when the screen's size changes.
class ScreenAnchor : public platform::Behaviour {
public:
    enum Point : int {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MiddleLeft = 3,
        Center = 4,
        MiddleRight = 5,
        BottomLeft = 6,
        BottomCenter = 7,
        BottomRight = 8,
    };

    platform::Ref<platform::Camera> anchorCamera;
    int anchor = Center;
    platform::Vector2 offset;
    bool scaleOffset = true;
    bool updateInPlay = true;
    bool onlyOnScreenChange = true;
    // There is no editor in this engine: kept for the scene data's shape, never acted on.
    bool previewInEditor = true;
    platform::Vector2 lastScreenSize;
    int lastAnchor = Center;
    platform::Vector2 lastOffset;
    platform::Ref<platform::Camera> lastCamera;
    std::array<bool, 4> lastFlags{};

    void Start() override;
    void Update() override;
    void Apply();
    void Refresh();

    // A null camera means the main camera; an anchor outside 0 to 8 sends the object to the world origin.
    static void SetPosition(platform::Transform* target, int anchor, platform::Camera* camera,
                            platform::Vector2 offset);
    static void SetPosition(platform::Component* target, int anchor);
    static void SetPosition(platform::Component* target, int anchor, platform::Camera* camera);
    static void SetPosition(platform::Component* target, int anchor, platform::Vector2 offset);
    static void SetPosition(platform::Component* target, int anchor, platform::Camera* camera,
                            platform::Vector2 offset);
    // Depth first: the transform itself, then each child in order; null in, null out.
    static platform::Transform* FindChildByName(platform::Transform* root, std::string_view name);

private:
    static platform::Vector2 ScreenSize();
};

}  // namespace fern::ui
