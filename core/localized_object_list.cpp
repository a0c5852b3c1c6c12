/*
 * Chooses a text pair by device language in one pass over the entries.
 */
#include "core/localized_object_list.h"

#include "core/game_flags.h"
#include "platform/base/application.h"

namespace fern::core {

using platform::SystemLanguage;

void LocalizedObjectList::Apply() {
    const int device = static_cast<int>(platform::Application::systemLanguage());
    for (LocalizedTextEntry& entry : entries) {
        // Rewritten before the comparison, so a generic Chinese entry can match a Simplified
        // Chinese device in this same pass.
        if (entry.language == static_cast<int>(SystemLanguage::Chinese))
            entry.language = static_cast<int>(SystemLanguage::ChineseSimplified);
        if (entry.language == device && !GameFlags::forceEnglish) {
            firstText = entry.firstText;
            secondText = entry.secondText;
        }
    }
}

}  // namespace fern::core
