#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/objects/game_object.h"

namespace fern::platform {
class Behaviour;
class Button;
class Text;
}  // namespace fern::platform

namespace fern::content {

struct WidgetPlace;

// The pieces the menu scenes are made of: canvas widgets, labels and buttons wired to a handler by name.
struct MenuBuilder {
    // A screen-overlay canvas.
    static platform::GameObject* Canvas(std::string_view name);
    // A widget under the parent, at a point of the parent's rect, of the given size.
    static platform::GameObject* Widget(std::string_view name, platform::GameObject* parent,
                                        platform::Vector2 at = {}, platform::Vector2 size = {100.0f, 100.0f});
    // A widget under the parent where a layout record places it.
    static platform::GameObject* Placed(std::string_view name, platform::GameObject* parent,
                                        const WidgetPlace& place);
    static platform::Text* Label(std::string_view name, platform::GameObject* parent, platform::Vector2 at,
                                 std::string_view text = {});
    // A picture and a button whose click calls the handler's method.
    static platform::Button* Button(std::string_view name, platform::GameObject* parent, platform::Vector2 at,
                                    platform::Behaviour* handler, std::string_view method,
                                    platform::Vector2 size = {120.0f, 60.0f});
    // A plain object (a world-space one) under the parent, or at the root.
    static platform::GameObject* Child(std::string_view name, platform::GameObject* parent,
                                       platform::Vector3 local = {});
};

}  // namespace fern::content
