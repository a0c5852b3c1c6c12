#include "platform/services/native_services.h"

#include <gtest/gtest.h>

#include "platform/base/application.h"
#include "tests/support/engine_fixture.h"

namespace fern::platform {
namespace {

using NativeServicesTest = test::EngineTest;

TEST_F(NativeServicesTest, PagesOpenOnIosOnlyAndEveryRequestIsRecorded) {
    struct Case {
        RuntimePlatform platform;
        NativeServices::RequestKind kind;
        const char* target;
        bool shown;
    };
    // The empty address on iOS shows that the platform alone is not enough. The Android rows
    // repeat valid targets, so only the platform can be the cause there.
    const Case cases[] = {
        {RuntimePlatform::IPhonePlayer, NativeServices::RequestKind::WebPage,
         "https://fernhollow.example/news", true},
        {RuntimePlatform::IPhonePlayer, NativeServices::RequestKind::ReviewPage, "1234567890", true},
        {RuntimePlatform::IPhonePlayer, NativeServices::RequestKind::WebPage, "", false},
        {RuntimePlatform::Android, NativeServices::RequestKind::WebPage, "https://fernhollow.example/news",
         false},
        {RuntimePlatform::Android, NativeServices::RequestKind::ReviewPage, "1234567890", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.platform)) + " " + c.target);
        Application::SetPlatform(c.platform);
        if (c.kind == NativeServices::RequestKind::WebPage)
            NativeServices::OpenWebPage(c.target);
        else
            NativeServices::OpenReviewPage(c.target);
        // Reading the last entry relies on refused calls being recorded too; otherwise this would
        // be the entry of the row before.
        const NativeServices::Request& last = NativeServices::requests().back();
        EXPECT_EQ(last.kind, c.kind);
        EXPECT_EQ(last.target, c.target);
        EXPECT_EQ(last.shown, c.shown);
    }
    // No engine restart happens between rows, so the list grows by one entry per row.
    EXPECT_EQ(NativeServices::requests().size(), std::size(cases));
    EXPECT_TRUE(Application::OpenedUrls().empty()) << "the in-app view is not the system browser";
}

}  // namespace
}  // namespace fern::platform
