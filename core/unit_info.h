#pragma once

#include <string>
#include <vector>

#include "platform/objects/behaviour.h"

namespace fern::core {

// What the info and target-marker pop-ups show of a hero or an enemy: prefab data, read only.
class UnitInfo : public platform::Behaviour {
public:
    struct Entry {
        std::string first;
        std::string second;
    };

    std::string displayName;
    std::vector<Entry> entries;
};

}  // namespace fern::core
