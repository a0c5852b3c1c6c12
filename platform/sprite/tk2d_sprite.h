#pragma once

#include "platform/sprite/tk2d_base_sprite.h"

namespace fern::platform {

// The sprite kit's plain sprite, drawn at its definition's size times its scale.
class Tk2dSprite : public Tk2dBaseSprite {};

}  // namespace fern::platform
