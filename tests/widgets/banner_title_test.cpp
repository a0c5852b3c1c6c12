/*
 * Tests a banner that fades the current stage's name in and out and then shrinks to nothing, and
 * that switches to a defeat text when the party falls. The fixture wires the label and shade while
 * the object is inactive, then activates it and runs one frame, so each test begins inside the
 * opening fade.
 */
#include "widgets/banner_title.h"

#include <gtest/gtest.h>

#include "core/game_events.h"
#include "core/game_state.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

// An eighth of a second is exact in binary, so repeated frames add up without rounding.
constexpr float kBannerTick = 0.125f;

class BannerTitleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        core::GameState::currentStage->displayName = "Old Gate";
        platform::GameObject* object = MakeObject("Banner");
        // Kept inactive until the label and background are assigned, so the banner does not start
        // with them null.
        object->SetActive(false);
        text = object->AddComponent<platform::Text>();
        text->SetColor({1.0f, 0.8f, 0.2f, 1.0f});
        shade = MakeObject("Shade", object)->AddComponent<platform::Image>();
        banner = object->AddComponent<BannerTitle>();
        banner->label = text;
        banner->background = shade;
        object->SetActive(true);
        Step(kBannerTick);
    }

    platform::Text* text = nullptr;
    platform::Image* shade = nullptr;
    BannerTitle* banner = nullptr;
};

TEST_F(BannerTitleTest, TheStageNameFadesInAndOutThenTheBannerShrinksAway) {
    EXPECT_EQ(text->text(), "Old Gate");
    RunSeconds(0.5f, kBannerTick);
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);
    // With the setup frame this makes about 3.2 seconds (0.125 + 0.5 + 2.6), by which time both
    // the fade out and the shrinking are over.
    RunSeconds(2.6f, kBannerTick);
    EXPECT_FLOAT_EQ(text->color().a, 0.0f);
    EXPECT_FLOAT_EQ(banner->transform()->localScale().x, 0.0f);
}

TEST_F(BannerTitleTest, DefeatDuringTheStartFadeShowsTheDefeatTextAtFullColourAfterASecond) {
    // Only the setup frame has run, so the defeat cuts into the fade in; the text must change at
    // once, without waiting for a frame.
    core::GameEvents::PartyDefeated.Raise();
    EXPECT_EQ(text->text(), BannerTitle::defeatText);
    EXPECT_FLOAT_EQ(banner->transform()->localScale().x, 1.0f);
    RunSeconds(1.0f, kBannerTick);
    EXPECT_EQ(text->color(), (platform::Color{1.0f, 0.8f, 0.2f, 1.0f}));
}

}  // namespace
}  // namespace fern::ui
