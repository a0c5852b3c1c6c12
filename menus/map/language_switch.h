#pragma once

#include <string>
#include <vector>

#include "menus/map/reward_entry.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {
class MethodTable;
}

namespace fern::ui {

// Opens the stage reward panel with its entries and a title in the device language.
class LanguageSwitch : public platform::Behaviour {
public:
    std::vector<RewardEntry> rewardEntries;
    std::string englishTitle;
    std::string chineseTitle;

    void Open();

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
