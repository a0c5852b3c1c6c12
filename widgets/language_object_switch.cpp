/*
 * Selects one pair of objects by device language at Start, then applies every text list.
 */
#include "widgets/language_object_switch.h"

#include "core/game_flags.h"
#include "platform/base/application.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void LanguageObjectSwitch::Start() {
    const platform::SystemLanguage device = platform::Application::systemLanguage();
    for (Entry& entry : entries) {
        // Entries set for generic Chinese are meant for Simplified Chinese devices.
        if (entry.language == platform::SystemLanguage::Chinese)
            entry.language = platform::SystemLanguage::ChineseSimplified;
        // Forced English skips each entry but not the lists below, and the selected pair keeps its
        // configured values.
        if (entry.language != device || core::GameFlags::forceEnglish) continue;
        // The loop does not stop at a match, so of two entries for one language the later wins.
        selectedFirst = entry.firstValue;
        selectedSecond = entry.secondValue;
    }
    for (core::LocalizedObjectList& list : objectLists)
        list.Apply();
}

}  // namespace fern::ui
