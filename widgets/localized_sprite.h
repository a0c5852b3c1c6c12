#pragma once

#include <memory>

#include "platform/objects/behaviour.h"
#include "platform/sprite/sprite.h"

namespace fern::ui {

// Shows its Simplified-Chinese picture on a Simplified-Chinese device.
class LocalizedSprite : public platform::Behaviour {
public:
    std::shared_ptr<const platform::Sprite> chineseSprite;

    void Start() override;
};

}  // namespace fern::ui
