#pragma once

#include <memory>

#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/sprite/sprite.h"

namespace fern::ui {

// The picture under the finger while an item is dragged.
class PointerFollower : public platform::Behaviour {
public:
    platform::Ref<platform::Image> image;

    void Start() override;
    // Shows the sprite at the pointer, converted to world space by the main camera.
    void Show(std::shared_ptr<const platform::Sprite> sprite);
    void Hide();
};

}  // namespace fern::ui
