#pragma once

#include <string>
#include <vector>

namespace fern::core {

// A pair of texts for one device language.
struct LocalizedTextEntry {
    std::string firstText;
    std::string secondText;
    // The engine's system-language value.
    int language = 0;
};

// A pair of texts that follows the device language: Apply copies in the entry of the device language.
struct LocalizedObjectList {
    std::string firstText;
    std::string secondText;
    std::vector<LocalizedTextEntry> entries;

    // Entries marked generic Chinese become Simplified Chinese for good; later matches win; with no match,
    // or with GameFlags::forceEnglish on, the configured texts stay.
    void Apply();
};

}  // namespace fern::core
