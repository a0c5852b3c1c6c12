#pragma once

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

class Canvas;
class RectTransform;

// The base of every drawn canvas widget: a colour and whether it takes the pointer. It needs a
// RectTransform (create its object with one) and a canvas among its parents to be drawn and hit.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    RectTransform* rectTransform() const;
    // The nearest canvas among this object and its parents.
    Canvas* canvas() const;

    // color (Color), alpha (float: the colour's alpha).
    static void RegisterProperties(PropertyTable& table);

protected:
    void OnAttached() override;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace fern::platform
