#pragma once

#include "core/hero_type.h"
#include "core/skill_slot.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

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
    void Show(HeroType kind, SkillSlot slot);
};

}  // namespace fern::core
