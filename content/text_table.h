#pragma once

#include <string>
#include <string_view>

#include "content/data_record.h"

namespace fern::content {

struct ContentData;

// The texts content puts on screen in both languages, one record of type "text" in the data files each. The
// ids below are the ones the game shows; each must have a record.
struct TextTable {
    // The local notification that calls the player back.
    static constexpr std::string_view reminderAlert = "ReminderAlert";
    // The gear tooltip's stat labels, hero kind names and footer.
    static constexpr std::string_view gearHitPoints = "GearHitPoints";
    static constexpr std::string_view gearCritical = "GearCritical";
    static constexpr std::string_view gearExperience = "GearExperience";
    static constexpr std::string_view gearStrength = "GearStrength";
    static constexpr std::string_view gearAgility = "GearAgility";
    static constexpr std::string_view gearIntellect = "GearIntellect";
    static constexpr std::string_view gearVitality = "GearVitality";
    static constexpr std::string_view gearUsableBy = "GearUsableBy";
    static constexpr std::string_view gearHero1 = "GearHero1";
    static constexpr std::string_view gearHero2 = "GearHero2";
    static constexpr std::string_view gearHero3 = "GearHero3";
    static constexpr std::string_view gearHero4 = "GearHero4";
    static constexpr std::string_view gearAllHeroes = "GearAllHeroes";
    static constexpr std::string_view gearPower = "GearPower";
    // The companions' skill info at the highest level.
    static constexpr std::string_view companionMaxLevel = "CompanionMaxLevel";

    struct Record {
        std::string id;
        std::string english;
        std::string chinese;
    };

    static void Read(DataRecord& record, ContentData& data);
    // Every id above has a record.
    static void Check(ContentData& data, DataErrors& errors);
    // The text of that id; an empty one, with a log line, when there is none.
    static const Record& Get(std::string_view id);
};

}  // namespace fern::content
