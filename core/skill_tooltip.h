#pragma once

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/ref.h"
#include "platform/text.h"

namespace fern::core {

// Shows one skill's name, description, level and icon; its hint is shown on the first ten starts.
class SkillTooltip : public platform::Behaviour {
public:
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::Text> levelText;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::GameObject> hint;

    void Start() override;
    // Fills the tooltip from a freshly built skill of that hero kind and slot.
    void Show(int heroKind, int slot);
};

}  // namespace fern::core
