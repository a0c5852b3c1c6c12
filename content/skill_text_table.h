#pragma once

#include <vector>

#include "content/data_record.h"
#include "core/hero_type.h"
#include "core/skill_texts.h"

namespace fern::content {

struct ContentData;

// The skills' texts, one record of type "skill" in the data files per hero kind and slot, put into
// core::SkillTexts at boot.
struct SkillTextTable {
    struct Record {
        core::HeroType hero{};
        int slot = 0;
        core::SkillTexts::Entry texts;
    };

    static void Read(DataRecord& record, ContentData& data);
    // Every hero kind has one record for each slot.
    static void Check(ContentData& data, DataErrors& errors);
    static void RegisterAll();
};

}  // namespace fern::content
