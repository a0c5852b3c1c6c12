/*
 * Checks how LocalizedObjectList::Apply replaces its default English texts with those of the entry
 * that matches the device language. Each case sets the global language and the force-English flag,
 * then applies a new list and reads both texts and the converted language of the first entry.
 */
#include "core/localized_object_list.h"

#include <gtest/gtest.h>

#include "core/game_flags.h"
#include "platform/base/application.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

using platform::Application;
using platform::SystemLanguage;

class LocalizedObjectListTest : public test::EngineTest {
protected:
    static LocalizedObjectList MakeList() {
        LocalizedObjectList list{"Knight", "Strong", {}};
        list.entries.push_back({"骑士", "强壮", static_cast<int>(SystemLanguage::Chinese)});
        // Two German entries follow each other, so the result shows which one wins: Chevalier
        // overwrites Ritter.
        list.entries.push_back({"Ritter", "Stark", static_cast<int>(SystemLanguage::German)});
        list.entries.push_back({"Chevalier", "Fort", static_cast<int>(SystemLanguage::German)});
        return list;
    }
};

TEST_F(LocalizedObjectListTest, PicksTheDeviceLanguagesEntryAndTheLastMatchWins) {
    struct Case {
        SystemLanguage device;
        bool forceEnglish;
        const char* first;
        const char* second;
    };
    constexpr Case cases[] = {
        {SystemLanguage::ChineseSimplified, false, "骑士", "强壮"},
        {SystemLanguage::ChineseSimplified, true, "Knight", "Strong"},
        {SystemLanguage::German, false, "Chevalier", "Fort"},
        {SystemLanguage::English, false, "Knight", "Strong"},
        // The generic Chinese entry became Simplified Chinese, so a generic Chinese device matches nothing.
        {SystemLanguage::Chinese, false, "Knight", "Strong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::EnumName(c.device));
        Application::SetSystemLanguage(c.device);
        GameFlags::forceEnglish = c.forceEnglish;
        // Apply changes the texts and the entries' languages in place, so a list used by an
        // earlier case would no longer hold the defaults.
        LocalizedObjectList list = MakeList();
        list.Apply();
        EXPECT_EQ(list.firstText, c.first);
        EXPECT_EQ(list.secondText, c.second);
        // The conversion is expected in every case, even when English is forced or nothing
        // matches.
        EXPECT_EQ(list.entries[0].language, static_cast<int>(SystemLanguage::ChineseSimplified));
    }
}

}  // namespace
}  // namespace fern::core
