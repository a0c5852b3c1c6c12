/*
 * Builds the loading scene: a canvas with a picture, a label and one text for each hint, all
 * handed to a LoadingScreen component on the canvas. The build only creates and connects these
 * parts; the component is what works with them afterwards.
 */
#include "content/loading_scene.h"

#include <memory>
#include <string>

#include "core/keys.h"
#include "core/loading_screen.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/sprite/sprite.h"

namespace fern::content {

namespace {

// The rect transform is passed in at creation in place of a plain one. The parent is used
// unchecked, so it must not be null.
platform::GameObject* Widget(std::string name, platform::GameObject* parent) {
    platform::GameObject* object =
        platform::GameObject::Create(std::move(name), std::make_unique<platform::RectTransform>());
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

}  // namespace

void LoadingScene::Build() {
    platform::GameObject* canvas =
        platform::GameObject::Create("LoadingCanvas", std::make_unique<platform::RectTransform>());
    canvas->AddComponent<platform::Canvas>();

    auto* picture = Widget("LoadingPicture", canvas)->AddComponent<platform::Image>();
    picture->SetSprite(platform::Resources::Load<platform::Sprite>(std::string(core::Keys::spritePrefix) +
                                                                   std::string(loadingSprite)));

    auto* label = Widget("LoadingLabel", canvas)->AddComponent<platform::Text>();
    label->SetText("Loading...");

    auto* screen = canvas->AddComponent<core::LoadingScreen>();
    screen->loadingPicture = picture;
    screen->animatedLabel = label;
    // Objects are named Hint1 to Hint4, one above the array index. They reach the component in the
    // array's order, so adding a hint to the array is enough.
    for (std::size_t i = 0; i < hints.size(); ++i) {
        platform::GameObject* hint = Widget("Hint" + std::to_string(i + 1), canvas);
        hint->AddComponent<platform::Text>()->SetText(std::string(hints[i]));
        screen->hints.emplace_back(hint);
    }
}

}  // namespace fern::content
