/*
 * Moves a picture to the pointer each time it is shown and hides it by scaling to zero, so the
 * object's active state is never touched and Show only has to restore the scale.
 */
#include "menus/gear/pointer_follower.h"

#include <utility>

#include "platform/input/input.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/render/camera.h"

namespace fern::ui {

void PointerFollower::Start() {
    image = GetComponent<platform::Image>();
}

void PointerFollower::Show(std::shared_ptr<const platform::Sprite> sprite) {
    transform()->SetLocalScale(platform::Vector3::one());
    // Show can be called before Start has cached the image, so it repeats the lookup.
    if (!image) image = GetComponent<platform::Image>();
    if (image) image->SetSprite(std::move(sprite));
    if (platform::Camera* camera = platform::Camera::main())
        transform()->SetPosition(camera->ScreenToWorldPoint(platform::Input::mousePosition()));
}

void PointerFollower::Hide() {
    transform()->SetLocalScale(platform::Vector3::zero());
}

}  // namespace fern::ui
