#pragma once

#include <vector>

#include "platform/canvas/text.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "widgets/text_setter.h"

namespace fern::ui {

// Fills the canvas text of its object from the entries for the device language, in its font.
class LanguageListPanel : public platform::Behaviour {
public:
    std::vector<TextSetter> entries;
    platform::Ref<platform::Text> textComponent;

    void Awake() override;
    void Start() override;
};

}  // namespace fern::ui
