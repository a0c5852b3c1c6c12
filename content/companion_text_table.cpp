/*
 * Carries the companion skill texts from the data files into battle::CompanionTexts. Read turns
 * one record at a time into an entry of ContentData, Check then looks for a set that has no entry,
 * and RegisterAll copies the loaded texts over the static members. One table, kCompanionTextSets,
 * steers all three: it decides which ids are accepted, which are required and where each text is
 * written.
 */
#include "content/companion_text_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/content_data.h"
#include "content/text_table.h"

namespace fern::content {

namespace {

using battle::CompanionTexts;

struct CompanionTextSet {
    std::string_view id;
    CompanionTexts::Languages* texts;
};

const CompanionTextSet kCompanionTextSets[] = {
    {"HealOne", &CompanionTexts::healOne}, {"HealAll", &CompanionTexts::healAll},
    {"Coins", &CompanionTexts::coins},     {"Strike", &CompanionTexts::strike},
    {"Bonus", &CompanionTexts::bonus},     {"Blast", &CompanionTexts::blast},
};

const CompanionTextSet* CompanionTextSetNamed(std::string_view id) {
    for (const CompanionTextSet& set : kCompanionTextSets)
        if (set.id == id) return &set;
    return nullptr;
}

CompanionTexts::Skill ReadCompanionText(DataRecord& record, std::string_view field) {
    std::optional<DataRecord> text = record.Object(field);
    // Without the object there is nothing to read, so the skill keeps its default values.
    if (!text) return {};
    CompanionTexts::Skill read{text->String("title"), text->String("lead"), text->String("closing"),
                               text->String("nextLead")};
    text->Finish();
    return read;
}

}  // namespace

void CompanionTextTable::Read(DataRecord& record, ContentData& data) {
    Record set;
    set.id = record.String("id");
    // A record that has already failed gets no second error for an unknown id.
    if (!CompanionTextSetNamed(set.id) && !record.failed())
        record.Fail(record.ValueOf("id"), "unknown companion text \"" + set.id + "\"");
    set.texts.other = ReadCompanionText(record, "english");
    set.texts.chinese = ReadCompanionText(record, "chinese");
    data.companionTexts.push_back(std::move(set));
}

void CompanionTextTable::Check(ContentData& data, DataErrors& errors) {
    for (const CompanionTextSet& set : kCompanionTextSets) {
        bool found = false;
        for (const Record& record : data.companionTexts)
            found = found || record.id == set.id;
        if (found) continue;
        // A missing record has no place in a file, so the error names the folder. Only the first
        // gap is reported: with HealAll and Bonus both absent, HealAll alone is named.
        errors.Fail(data.folder, "no companion text \"" + std::string(set.id) + "\"");
        return;
    }
}

void CompanionTextTable::RegisterAll() {
    for (const Record& record : ContentData::Current().companionTexts)
        if (const CompanionTextSet* set = CompanionTextSetNamed(record.id)) *set->texts = record.texts;
    const TextTable::Record& maxLevel = TextTable::Get(TextTable::companionMaxLevel);
    CompanionTexts::maxLevelChinese = maxLevel.chinese;
    CompanionTexts::maxLevelOther = maxLevel.english;
}

}  // namespace fern::content
