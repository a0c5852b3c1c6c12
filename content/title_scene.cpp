#include "content/title_scene.h"

#include <memory>

#include "platform/canvas/canvas.h"
#include "platform/canvas/rect_transform.h"
#include "platform/objects/game_object.h"

namespace fern::content {

void TitleScene::Build() {
    platform::GameObject* canvas =
        platform::GameObject::Create("TitleCanvas", std::make_unique<platform::RectTransform>());
    canvas->AddComponent<platform::Canvas>();
}

}  // namespace fern::content
