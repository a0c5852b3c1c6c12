/*
 * Reads the skill texts in English and Chinese, checks that they fill the whole grid of hero kinds
 * and slots, and copies them into core::SkillTexts. The order is Read for each record, then Check,
 * then RegisterAll, which indexes by hero and slot without testing either.
 */
#include "content/skill_text_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/content_data.h"
#include "platform/base/enum_names.h"

namespace fern::content {

namespace {

using core::SkillTexts;

SkillTexts::Text ReadSkillText(DataRecord& record, std::string_view field) {
    std::optional<DataRecord> text = record.Object(field);
    // A language without its object gives empty texts here.
    if (!text) return {};
    SkillTexts::Text read{text->String("name"), text->String("lead"), text->String("closing")};
    text->Finish();
    return read;
}

int CountOf(const ContentData& data, core::HeroType hero, int slot) {
    int count = 0;
    for (const SkillTextTable::Record& skill : data.skills)
        if (skill.hero == hero && skill.slot == slot) ++count;
    return count;
}

}  // namespace

void SkillTextTable::Read(DataRecord& record, ContentData& data) {
    // The id only names the record (HeroNSkillM); hero and slot place it.
    record.String("id");
    Record skill;
    skill.hero = record.Enum<core::HeroType>("hero");
    skill.slot = record.Int("slot");
    // Slots count from 1. The range is tested only on a record that hasn't failed, so a slot that
    // couldn't be read isn't reported a second time as out of range.
    if ((skill.slot < 1 || skill.slot > SkillTexts::slots) && !record.failed())
        record.Fail(record.ValueOf("slot"), "a skill's slot is 1 to 3");
    skill.texts.english = ReadSkillText(record, "english");
    skill.texts.chinese = ReadSkillText(record, "chinese");
    skill.texts.next = record.String("next");
    data.skills.push_back(std::move(skill));
}

void SkillTextTable::Check(ContentData& data, DataErrors& errors) {
    for (const auto& [hero, name] : platform::EnumNames<core::HeroType>::members()) {
        for (int slot = 1; slot <= SkillTexts::slots; ++slot) {
            // Counting, rather than stopping at a match, tells a gap from a duplicate: 0 gives "no
            // skill of", 2 gives "more than one skill of". The first such slot ends the check.
            const int count = CountOf(data, hero, slot);
            if (count == 1) continue;
            errors.Fail(data.folder, std::string(count == 0 ? "no skill of " : "more than one skill of ") +
                                         std::string(name) + " in slot " + std::to_string(slot));
            return;
        }
    }
}

void SkillTextTable::RegisterAll() {
    for (const Record& skill : ContentData::Current().skills) {
        // Hero kinds and slots both count from 1 and the table from 0, so the kind of value 2 in
        // slot 3 goes to skills[1][2]. A kind of value 0 would index outside the table.
        const auto kind = static_cast<std::size_t>(static_cast<int>(skill.hero) - 1);
        SkillTexts::skills[kind][static_cast<std::size_t>(skill.slot - 1)] = skill.texts;
    }
}

}  // namespace fern::content
