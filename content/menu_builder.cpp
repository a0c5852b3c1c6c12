/*
 * Creates the objects that the menu scenes are put together from. The canvas pieces all go through
 * Widget, which gives them a rect transform, a size and a place; Label and Button add their
 * components on top, while Child makes an object with a plain transform.
 */
#include "content/menu_builder.h"

#include <memory>
#include <string>

#include "content/widget_place.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"

namespace fern::content {

using platform::GameObject;

GameObject* MenuBuilder::Canvas(std::string_view name) {
    GameObject* canvas = GameObject::Create(std::string(name), std::make_unique<platform::RectTransform>());
    canvas->AddComponent<platform::Canvas>();
    return canvas;
}

GameObject* MenuBuilder::Widget(std::string_view name, GameObject* parent, platform::Vector2 at,
                                platform::Vector2 size) {
    GameObject* object = GameObject::Create(std::string(name), std::make_unique<platform::RectTransform>());
    // The cast holds because the object was created with a RectTransform just above. A null parent
    // leaves the widget at the root.
    auto* rect = static_cast<platform::RectTransform*>(object->transform());
    if (parent) rect->SetParent(parent->transform(), false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return object;
}

GameObject* MenuBuilder::Placed(std::string_view name, GameObject* parent, const WidgetPlace& place) {
    return Widget(name, parent, place.at, place.size);
}

platform::Text* MenuBuilder::Label(std::string_view name, GameObject* parent, platform::Vector2 at,
                                   std::string_view text) {
    auto* label = Widget(name, parent, at, {160.0f, 40.0f})->AddComponent<platform::Text>();
    label->SetText(std::string(text));
    return label;
}

platform::Button* MenuBuilder::Button(std::string_view name, GameObject* parent, platform::Vector2 at,
                                      platform::Behaviour* handler, std::string_view method,
                                      platform::Vector2 size) {
    GameObject* object = Widget(name, parent, at, size);
    object->AddComponent<platform::Image>();
    auto* button = object->AddComponent<platform::Button>();
    // Without a handler the method name is ignored and the button starts with no listener. Callers
    // use this when the target doesn't exist yet or does its own binding.
    if (handler) button->onClick.AddPersistentListener(handler, std::string(method));
    return button;
}

GameObject* MenuBuilder::Child(std::string_view name, GameObject* parent, platform::Vector3 local) {
    GameObject* child = GameObject::Create(std::string(name));
    if (parent) child->transform()->SetParent(parent->transform(), false);
    // Set after the parent, so the position counts from the parent, or from the world's origin
    // when there is none.
    child->transform()->SetLocalPosition(local);
    return child;
}

}  // namespace fern::content
