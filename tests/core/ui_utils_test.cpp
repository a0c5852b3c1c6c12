/*
 * Checks the helpers that screens use to swap pictures, fade backdrops, choose a font for the
 * device language and convert Unix times. Sprites and fonts are registered as resources under the
 * helper's own prefixes, so each lookup has something to find, or deliberately nothing. Fades run
 * as coroutines on a host component and are stepped by hand. Time conversions are tested in both
 * directions, with the device zone and with a zone passed in.
 */
#include "core/ui_utils.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/application.h"
#include "platform/canvas/font.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/objects/resources.h"
#include "platform/sprite/sprite.h"
#include "platform/text/date_time.h"
#include "platform/text/time_zone.h"
#include "platform/tween/tweens.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

using platform::DateTime;
using platform::TimeZone;

class UiUtilsTest : public test::EngineTest {
protected:
    // Creates the object with a RectTransform from the start and then adds the component. The
    // false passed to SetParent keeps the local placement instead of the world one.
    template <class T>
    T* MakeWidget(const std::string& name, platform::GameObject* parent = nullptr) {
        platform::GameObject* object =
            platform::GameObject::Create(name, std::make_unique<platform::RectTransform>());
        if (parent) object->transform()->SetParent(parent->transform(), false);
        return object->AddComponent<T>();
    }
};

// An empty behaviour that exists to run coroutines, since the backdrop itself starts inactive.
class FadeHost : public platform::Behaviour {};

TEST_F(UiUtilsTest, SpriteByNameShowsAKnownSpriteAndKeepsThePictureForAnUnknownOne) {
    platform::Resources::Register<platform::Sprite>(
        std::string(UiUtils::spritePrefix) + "IconGem",
        std::make_shared<const platform::Sprite>(platform::Sprite{"IconGem"}));
    auto* image = MakeWidget<platform::Image>("Icon");

    UiUtils::SetSpriteByName(image, "IconGem");
    EXPECT_EQ(image->spriteName(), "IconGem");

    // Clearing the log first lets the test demand exactly one line for the unknown name.
    log().Clear();
    UiUtils::SetSpriteByName(image, "IconNowhere");
    EXPECT_EQ(image->spriteName(), "IconGem");
    ASSERT_EQ(log().lines().size(), 1u) << log().Text();
    EXPECT_NE(log().lines()[0].text.find("IconNowhere"), std::string::npos);
}

TEST_F(UiUtilsTest, FadeToZeroTakesAShortMomentAndHidesAnyOtherAlphaTakesHalfASecond) {
    struct Case {
        float alpha;
        bool doneAtQuarterSecond;
        bool activeAtEnd;
    };
    // Only an alpha of exactly zero takes the short fade and hides the object at the end. The
    // 0.0001 row shows that a nearly invisible target still gets the full half second and stays
    // active.
    const Case cases[] = {
        {0.0f, true, false}, {0.75f, false, true}, {0.0001f, false, true}, {1.0f, false, true}};
    auto* host = MakeComponent<FadeHost>("Host");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        auto* backdrop = MakeWidget<platform::Image>("Backdrop");
        backdrop->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
        // The backdrop starts hidden, so the routine has to activate it as soon as it starts,
        // before any frame has passed.
        backdrop->gameObject()->SetActive(false);

        host->StartCoroutine(UiUtils::FadeRoutine(backdrop, c.alpha));
        EXPECT_TRUE(backdrop->gameObject()->activeSelf());
        Step(0.125f);
        EXPECT_TRUE(platform::Tweens::IsTweening(backdrop));
        EXPECT_TRUE(backdrop->gameObject()->activeSelf());
        Step(0.125f);
        EXPECT_EQ(!platform::Tweens::IsTweening(backdrop), c.doneAtQuarterSecond);
        // At a quarter second a fade to zero is finished and hidden, so this gives false. For the
        // other rows the tween is still running and the object must be active.
        EXPECT_EQ(backdrop->gameObject()->activeSelf(), !c.doneAtQuarterSecond || c.activeAtEnd);
        // Two more steps of 0.125 bring the total to half a second. Red, green and blue must come
        // through unchanged; only alpha moves.
        RunFrames(2, 0.125f);
        EXPECT_FALSE(platform::Tweens::IsTweening(backdrop));
        EXPECT_EQ(backdrop->color(), (platform::Color{0.2f, 0.4f, 0.6f, c.alpha}));
        EXPECT_EQ(backdrop->gameObject()->activeSelf(), c.activeAtEnd);
    }
}

TEST_F(UiUtilsTest, LanguageFontReachesInactiveTextsAndALanguageWithoutOneChangesNothing) {
    auto font = std::make_shared<const platform::Font>(platform::Font{"Hei"});
    platform::Resources::Register<platform::Font>(std::string(UiUtils::fontPrefix) + "ChineseSimplified",
                                                  font);
    auto* title = MakeWidget<platform::Text>("Panel");
    auto* hidden = MakeWidget<platform::Text>("Hidden", title->gameObject());
    // An inactive child shows whether the search for texts covers hidden objects too, which would
    // otherwise appear later in the wrong font.
    hidden->gameObject()->SetActive(false);

    // No font is registered for Japanese, which counts as normal: the text keeps its font and no
    // warning is logged.
    platform::Application::SetSystemLanguage(platform::SystemLanguage::Japanese);
    UiUtils::ApplyLanguageFont(title->gameObject());
    EXPECT_EQ(title->font(), nullptr);
    EXPECT_EQ(log().CountAtLeast(platform::LogLevel::Warning), 0) << log().Text();

    platform::Application::SetSystemLanguage(platform::SystemLanguage::ChineseSimplified);
    UiUtils::ApplyLanguageFont(title->gameObject());
    EXPECT_EQ(title->font(), font);
    EXPECT_EQ(hidden->font(), font);
}

TEST_F(UiUtilsTest, UnixTimeRoundTripsThroughTheDeviceTimeZone) {
    struct Case {
        int offsetMinutes;
        int64_t seconds;
        DateTime local;
    };
    // Offsets are in minutes. 1798760400 is 23:40 UTC on the last day of 2026, so eight hours
    // ahead it is 07:40 on New Year's Day 2027. The last row has a negative time and an offset
    // that is not a whole hour: midnight on 31 December 1969 less 90 minutes is 22:30 the day
    // before.
    const Case cases[] = {
        {0, 0, DateTime(1970, 1, 1)},
        {8 * 60, 0, DateTime(1970, 1, 1, 8, 0, 0)},
        {-5 * 60, 0, DateTime(1969, 12, 31, 19, 0, 0)},
        {8 * 60, 1798760400, DateTime(2027, 1, 1, 7, 40, 0)},
        {-90, -86400, DateTime(1969, 12, 30, 22, 30, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsetMinutes);
        SCOPED_TRACE(c.seconds);
        // Both conversions below use the current zone, so it has to be set before either runs.
        TimeZone::SetCurrent(TimeZone(c.offsetMinutes));
        const DateTime local = UiUtils::UnixToDateTime(c.seconds);
        EXPECT_EQ(local, c.local) << local.ToString();
        EXPECT_EQ(UiUtils::DateTimeToUnix(local), c.seconds);
    }
}

TEST_F(UiUtilsTest, DateTimeToUnixTruncatesPartsOfASecondTowardZero) {
    const TimeZone utc = TimeZone::Utc();
    EXPECT_EQ(UiUtils::DateTimeToUnix(DateTime(1970, 1, 1, 0, 0, 1).AddSeconds(0.9), utc), 1);
    // This moment is -0.5 seconds from the epoch. Cutting toward zero gives 0, where rounding down
    // would give -1.
    EXPECT_EQ(UiUtils::DateTimeToUnix(DateTime(1969, 12, 31, 23, 59, 59).AddSeconds(0.5), utc), 0);
    EXPECT_EQ(UiUtils::UnixToDateTime(0, TimeZone(120)), DateTime(1970, 1, 1, 2, 0, 0));
}

}  // namespace
}  // namespace fern::core
