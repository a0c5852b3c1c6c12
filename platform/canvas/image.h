#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/canvas/graphic.h"
#include "platform/sprite/sprite.h"

namespace fern::platform {

// A canvas picture: a sprite (or none: a plain rectangle of its colour), drawn whole, sliced, tiled or
// filled up to a fraction.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // The shown sprite's own name; empty with none.
    const std::string& spriteName() const;

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // 0 to 1; a value outside is held at the nearer end, as the engine does.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Graphic's names plus fillAmount (float).
    static void RegisterProperties(PropertyTable& table);

private:
    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
};

}  // namespace fern::platform
