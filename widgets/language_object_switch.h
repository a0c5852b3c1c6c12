#pragma once

#include <vector>

#include "core/localized_object_list.h"
#include "platform/base/system_language.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// Picks the pair of objects configured for the device language and applies its per-language text lists.
class LanguageObjectSwitch : public platform::Behaviour {
public:
    struct Entry {
        platform::SystemLanguage language = platform::SystemLanguage::English;
        platform::Ref<platform::GameObject> firstValue;
        platform::Ref<platform::GameObject> secondValue;
    };

    platform::Ref<platform::GameObject> selectedFirst;
    platform::Ref<platform::GameObject> selectedSecond;
    std::vector<Entry> entries;
    std::vector<core::LocalizedObjectList> objectLists;

    void Start() override;
};

}  // namespace fern::ui
