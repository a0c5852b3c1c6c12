/*
 * Goes through the entries once at Start and applies those marked always and those for the device
 * language. Only a language match also changes the font, and that happens before its entry is
 * applied.
 */
#include "widgets/language_list_panel.h"

#include <string>

#include "core/game_flags.h"
#include "core/keys.h"
#include "platform/base/application.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/canvas/font.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"

namespace fern::ui {

void LanguageListPanel::Awake() {
    textComponent = GetComponent<platform::Text>();
}

void LanguageListPanel::Start() {
    // Returns before the loop, so with English forced even the entries marked always are not
    // applied.
    if (core::GameFlags::forceEnglish) return;
    const platform::SystemLanguage device = platform::Application::systemLanguage();
    for (TextSetter& entry : entries) {
        if (entry.always) {
            entry.Apply(textComponent.get());
            continue;
        }
        // The entry itself is rewritten, so one set for generic Chinese matches a device that
        // reports Simplified Chinese.
        if (entry.language == platform::SystemLanguage::Chinese)
            entry.language = platform::SystemLanguage::ChineseSimplified;
        if (entry.language != device) continue;
        // The name is the prefix followed by the language's enum name, so a font resource must be
        // named that way to be found.
        const std::string font =
            std::string(core::Keys::fontPrefix) + std::string(platform::EnumName(device));
        // A language without a font of its own keeps the text's font, so the text is still drawn.
        if (!platform::Resources::Has<platform::Font>(font))
            platform::Log::Info("LanguageListPanel on '" + name() + "': no font " + font +
                                "; the text keeps its own");
        else if (textComponent)
            textComponent->SetFont(platform::Resources::Load<platform::Font>(font));
        entry.Apply(textComponent.get());
    }
}

}  // namespace fern::ui
