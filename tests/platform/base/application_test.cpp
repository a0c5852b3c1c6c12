/*
 * Pins the numbers and names of the system languages, and checks that the device facts kept in
 * process-wide statics can be set and then put back to their defaults by ResetStatics.
 */
#include <gtest/gtest.h>

#include "platform/base/application.h"
#include "platform/base/statics.h"

namespace fern::platform {
namespace {

TEST(ApplicationTest, LanguagesCarryTheEnginesValuesAndNames) {
    struct Case {
        SystemLanguage language;
        int value;
        const char* name;
    };
    // The numbers are spelled out so that reordering or renumbering the enumerators fails here.
    const Case cases[] = {{SystemLanguage::Chinese, 6, "Chinese"},
                          {SystemLanguage::English, 10, "English"},
                          {SystemLanguage::ChineseSimplified, 40, "ChineseSimplified"},
                          {SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"},
                          {SystemLanguage::Unknown, 42, "Unknown"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.language), c.value);
        EXPECT_EQ(EnumName(c.language), c.name);
        EXPECT_EQ(ParseEnum<SystemLanguage>(c.name), c.language);
    }
    // A name outside the table gives no value at all, not SystemLanguage::Unknown.
    EXPECT_FALSE(ParseEnum<SystemLanguage>("Klingon"));
}

TEST(ApplicationTest, DeviceFactsAreSetByTheEngineSideAndResetForTests) {
    // Language, platform and reachability are each set to something other than their default, so
    // the checks after the reset cannot pass by accident.
    Application::SetSystemLanguage(SystemLanguage::ChineseSimplified);
    Application::SetPlatform(RuntimePlatform::Android);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Screen::SetSize(1024, 768);
    Application::OpenURL("https://example.invalid/page");
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    // 1024 / 4 and 768 / 3 are both 256: a 4:3 screen.
    EXPECT_EQ(Screen::width() / 4, Screen::height() / 3);
    EXPECT_EQ(Application::OpenedUrls().size(), 1u);
    ResetStatics();
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    EXPECT_EQ(Application::platform(), RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

}  // namespace
}  // namespace fern::platform
