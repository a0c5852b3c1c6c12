#pragma once

#include <string>
#include <vector>

#include "battle/companions/companion_texts.h"
#include "content/data_record.h"

namespace fern::content {

struct ContentData;

// The companions' skill texts, one record of type "companionText" in the data files per text set (HealOne,
// HealAll, Coins, Strike, Bonus, Blast), put into battle::CompanionTexts at boot with the text record
// "CompanionMaxLevel".
struct CompanionTextTable {
    struct Record {
        std::string id;
        battle::CompanionTexts::Languages texts;
    };

    static void Read(DataRecord& record, ContentData& data);
    // Every text set has a record.
    static void Check(ContentData& data, DataErrors& errors);
    static void RegisterAll();
};

}  // namespace fern::content
