/*
 * Raises the panel event with this object's reward entries and one of two titles; the language is
 * read on each Open, and anything but simplified Chinese gets the English title.
 */
#include "menus/map/language_switch.h"

#include "core/progress_events.h"
#include "platform/base/application.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void LanguageSwitch::Open() {
    const bool chinese =
        platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified;
    core::ProgressEvents::RaisePanelObjectChosen(rewardEntries, chinese ? chineseTitle : englishTitle);
}

void LanguageSwitch::RegisterMethods(platform::MethodTable& table) {
    table.Method("Open", &LanguageSwitch::Open);
}

}  // namespace fern::ui
