/*
 * Keeps the texts as a plain list in the content data and finds one by walking it until an id
 * matches. Read only appends, so Check has to run after the last record is in. Get searches
 * whichever content is current when it is called.
 */
#include "content/text_table.h"

#include <algorithm>

#include "content/content_data.h"
#include "platform/base/log.h"

namespace fern::content {

namespace {

using T = TextTable;

// Check goes by this list alone, so an id added to the header needs an entry here too.
constexpr std::string_view kShownTexts[] = {
    T::reminderAlert, T::gearHitPoints, T::gearCritical,  T::gearExperience,
    T::gearStrength,  T::gearAgility,   T::gearIntellect, T::gearVitality,
    T::gearUsableBy,  T::gearHero1,     T::gearHero2,     T::gearHero3,
    T::gearHero4,     T::gearAllHeroes, T::gearPower,     T::companionMaxLevel,
};

// The first match wins; the pointer goes stale once another text is appended.
const TextTable::Record* TextNamed(const ContentData& data, std::string_view id) {
    const auto found = std::find_if(data.texts.begin(), data.texts.end(),
                                    [id](const TextTable::Record& text) { return text.id == id; });
    return found == data.texts.end() ? nullptr : &*found;
}

}  // namespace

void TextTable::Read(DataRecord& record, ContentData& data) {
    data.texts.push_back({record.String("id"), record.String("english"), record.String("chinese")});
}

void TextTable::Check(ContentData& data, DataErrors& errors) {
    for (std::string_view id : kShownTexts)
        if (!TextNamed(data, id)) errors.Fail(data.folder, "no text \"" + std::string(id) + "\"");
}

const TextTable::Record& TextTable::Get(std::string_view id) {
    static const Record none;
    if (const Record* text = TextNamed(ContentData::Current(), id)) return *text;
    platform::Log::Warning("No text \"" + std::string(id) + "\" in the data files");
    return none;
}

}  // namespace fern::content
