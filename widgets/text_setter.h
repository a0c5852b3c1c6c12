#pragma once

#include <string>

#include "platform/base/system_language.h"
#include "platform/canvas/text.h"

namespace fern::ui {

// One per-language text of a language list panel.
struct TextSetter {
    std::string text;
    platform::SystemLanguage language = platform::SystemLanguage::English;
    // 0 keeps the size.
    int fontSize = 0;
    // Applied whatever the device language.
    bool always = false;

    platform::Text* Apply(platform::Text* target) const;
};

}  // namespace fern::ui
