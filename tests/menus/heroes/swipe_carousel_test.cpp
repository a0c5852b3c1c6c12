/*
 * Turns the pages of the hero carousel by arrow, swipe and direct call, and checks which page it
 * ends on and what it announces. Handlers for selection, hero and sound events write into one
 * shared list of lines, so the order between different sources can be compared. Tests let the
 * movement settle before reading that list, because the new hero is announced at the end of a
 * turn. Others cover the swipe threshold, the look of locked heroes, the way to the team view and
 * back, and the swipe hint.
 */
#include "menus/heroes/swipe_carousel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/hero_screen_content.h"
#include "content/home_layout.h"
#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/hero_body.h"
#include "core/hero_type.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "menus/heroes/hero_select_list.h"
#include "platform/base/enum_names.h"
#include "platform/persistence/player_prefs.h"
#include "tests/support/hero_screen_fixture.h"
#include "widgets/selection_events.h"

namespace fern::ui {
namespace {

using content::HeroScreenContent;
using core::HeroType;

// What the carousel and the hero list announce, in order.
struct Heard {
    inline static std::vector<std::string> lines;
    static void OnSelected(const SelectedItemInfo& info) { lines.push_back("selected " + info.name); }
    static void OnCleared() { lines.emplace_back("cleared"); }
    static void OnNext() { lines.emplace_back("next"); }
    static void OnPrevious() { lines.emplace_back("previous"); }
    static void OnHeroChanged(core::HeroBody* hero, core::UnitInfo*) {
        lines.push_back("hero " + std::string(platform::EnumName(hero->HeroKind())));
    }
    static void OnSound(std::string_view clip, float, float, bool, float) {
        lines.push_back("sound " + std::string(clip));
    }
};

class SwipeCarouselTest : public test::HeroScreenTest {
protected:
    // The list is emptied before the handlers are added, since it is static and still holds the
    // lines of the test before.
    void SetUp() override {
        HeroScreenTest::SetUp();
        Heard::lines.clear();
        SelectionEvents::ItemSelected.Add(&Heard::OnSelected);
        SelectionEvents::SelectionCleared.Add(&Heard::OnCleared);
        SelectionEvents::NextPage.Add(&Heard::OnNext);
        SelectionEvents::PreviousPage.Add(&Heard::OnPrevious);
        core::EventHub::HeroChanged.Add(&Heard::OnHeroChanged);
        core::AudioHub::SfxRequested.Add(&Heard::OnSound);
    }

    SwipeCarousel* Carousel() const {
        return Named(HeroScreenContent::carouselObject)->GetComponent<SwipeCarousel>();
    }
    // Takes what was heard since the last call.
    static std::vector<std::string> Take() {
        std::vector<std::string> taken;
        // Swapping with an empty list hands over the lines and clears the shared list in one go,
        // so the next call returns only what came later.
        taken.swap(Heard::lines);
        return taken;
    }
    // Half a second is enough for a page turn to finish and its hero to be announced.
    void Settle() { RunSeconds(0.5f); }
    // A quick flick across the touch area: right to left turns forward.
    void Swipe(bool forward) {
        const std::string_view from =
            forward ? HeroScreenContent::swipeRightObject : HeroScreenContent::swipeLeftObject;
        const std::string_view to =
            forward ? HeroScreenContent::swipeLeftObject : HeroScreenContent::swipeRightObject;
        // No frames are run here between press, move and release, which is what makes it a flick
        // and not a slow drag.
        pointer.PressObject(Named(from));
        pointer.MoveToObject(Named(to));
        pointer.Release();
        Settle();
    }
    // Named can return null, as it does for the hero panel once that is closed, and this counts as
    // not shown.
    static bool Shown(std::string_view name) {
        platform::GameObject* object = Named(name);
        return object && object->activeSelf();
    }
};

TEST_F(SwipeCarouselTest, OpeningTheScreenAnnouncesTheFirstPageAndItsHero) {
    OpenHeroScreen();
    const std::vector<std::string> heard = Take();
    ASSERT_FALSE(heard.empty());
    // The hero must be the last thing announced. The selected page may come anywhere before it, so
    // other lines during opening do no harm.
    EXPECT_EQ(heard.back(), "hero Hero1");
    EXPECT_NE(std::find(heard.begin(), heard.end(), "selected Hero1"), heard.end());
    EXPECT_EQ(core::Inventory::heroFilter, HeroType::Hero1);
}

TEST_F(SwipeCarouselTest, ArrowsAndSwipesTurnOnePageAndAnnounceTheSettledHero) {
    OpenHeroScreen();
    Settle();
    // Drops what opening the screen announced, so the first step is compared with its own lines
    // only.
    Take();
    // Inside this test the type's name hides the Step() helper.
    struct Step {
        const char* label;
        enum { Next, NextByWiring, Previous, SwipeForward, SwipeBack } input;
        std::vector<std::string> heard;
        int page;
    };
    // The steps build on each other, so their order matters: the page goes from 0 to 1, 2 and 3,
    // stays at 3 twice, then returns to 2 and 1. Arrows add a page event and a sound after
    // "cleared"; swipes have neither.
    const Step steps[] = {
        {"next arrow", Step::Next, {"cleared", "next", "sound Select", "selected Hero2", "hero Hero2"}, 1},
        {"swipe forward", Step::SwipeForward, {"cleared", "selected Hero3", "hero Hero3"}, 2},
        {"swipe forward to the last", Step::SwipeForward, {"cleared", "selected Hero4", "hero Hero4"}, 3},
        // On the last page a forward swipe turns nothing; the page did not move, so nothing is announced.
        {"swipe forward on the last", Step::SwipeForward, {}, 3},
        // The arrow is hidden there; pressed by scene wiring it only sounds.
        {"next arrow on the last", Step::NextByWiring, {"sound Select"}, 3},
        {"swipe back", Step::SwipeBack, {"cleared", "selected Hero3", "hero Hero3"}, 2},
        {"previous arrow",
         Step::Previous,
         {"cleared", "previous", "sound Select", "selected Hero2", "hero Hero2"},
         1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        switch (step.input) {
            case Step::Next:
                ASSERT_TRUE(Tap(HeroScreenContent::nextHeroButton));
                break;
            case Step::NextByWiring:
                // Called directly, since the arrow is hidden on the last page and cannot be
                // tapped.
                Carousel()->NextPage();
                break;
            case Step::Previous:
                ASSERT_TRUE(Tap(HeroScreenContent::previousHeroButton));
                break;
            case Step::SwipeForward:
                Swipe(true);
                break;
            case Step::SwipeBack:
                Swipe(false);
                break;
        }
        // Swipe has already settled; the arrow and the direct call have not, and their hero would
        // be missing from the list.
        Settle();
        EXPECT_EQ(Take(), step.heard);
        EXPECT_EQ(Carousel()->currentPage, step.page);
        // With four heroes the pages run from 0 to 3. The next arrow disappears on the last page,
        // the previous arrow on the first.
        EXPECT_EQ(Shown(HeroScreenContent::nextHeroButton), step.page != 3);
        EXPECT_EQ(Shown(HeroScreenContent::previousHeroButton), step.page != 0);
    }
}

TEST_F(SwipeCarouselTest, AFlickOfAnyLengthTurnsButASlowDragNeedsMoreThanTheThreshold) {
    OpenHeroScreen();
    Settle();
    SwipeCarousel* carousel = Carousel();
    // No held frames make a flick, 20 a slow drag. The offset puts the threshold above, at or just
    // below the distance covered.
    struct Case {
        const char* label;
        int heldFrames;
        // The threshold against the distance the drag covered.
        float thresholdBeyondDistance;
        int page;
    };
    const Case cases[] = {
        {"quick flick", 0, 5.0f, 1},
        {"slow drag exactly the threshold", 20, 0.0f, 0},
        {"slow drag past the threshold", 20, -0.1f, 1},
    };
    const platform::Vector2 start = ScreenPoint(HeroScreenContent::swipeRightObject);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Every case starts on page 0, so page 1 means the swipe turned and page 0 that it did
        // not.
        carousel->ResetToFirstPage();
        pointer.Press(start);
        RunFrames(c.heldFrames);
        pointer.MoveTo({start.x - 60.0f, start.y});
        // The threshold is derived from the distance the carousel measured, which is positive for
        // a drag to the left. If that were 60, the flick would turn even against 65, the slow drag
        // would fail at 60 and pass at 59.9. It must be set before the release, where the decision
        // falls.
        carousel->minSwipeDistance = carousel->pressX - carousel->releaseX + c.thresholdBeyondDistance;
        pointer.Release();
        EXPECT_EQ(carousel->currentPage, c.page);
        Settle();
    }
}

TEST_F(SwipeCarouselTest, ALockedHeroIsGreyUnderTheLockMarkerAndAnUnlockedOneInFullColour) {
    OpenHeroScreen();
    Settle();
    // The red channel alone stands for the tint: 1 is full colour, 0.5 is grey.
    const auto tint = [this](HeroType hero) { return Hero(hero)->skeleton->skeleton().r; };
    const auto markerScale = [] {
        return Named(HeroScreenContent::lockMarkerObject)->transform()->localScale().x;
    };
    EXPECT_EQ(tint(HeroType::Hero1), 1.0f);
    EXPECT_EQ(tint(HeroType::Hero2), 0.5f);
    // The lock marker is hidden by scaling it to zero, so its scale tells whether it shows.
    EXPECT_EQ(markerScale(), 0.0f);

    ASSERT_TRUE(Tap(HeroScreenContent::nextHeroButton));
    Settle();
    // The first hero turns grey as well once its page is left, although no lock marker showed
    // while it was selected. Full colour therefore depends on the current page too, not just on
    // the lock.
    EXPECT_EQ(tint(HeroType::Hero1), 0.5f);
    EXPECT_EQ(tint(HeroType::Hero2), 0.5f);
    EXPECT_EQ(markerScale(), 1.0f);
    // Alpha is left alone.
    EXPECT_EQ(Hero(HeroType::Hero2)->skeleton->skeleton().a, 1.0f);
}

TEST_F(SwipeCarouselTest, TheCloseButtonLeavesForTheTeamViewWhoseSwitchOpensTheScreenAgain) {
    LoadHome();
    ASSERT_TRUE(Tap("TeamViewButton"));
    ASSERT_TRUE(Tap(content::HomeLayout::heroScreenToggleObject));
    RunFrames(2);
    ASSERT_TRUE(Shown(content::HomeLayout::heroPanelObject));
    ASSERT_TRUE(Tap(HeroScreenContent::closeScreenButton));
    // Named no longer finds the closed panel, so a null result is what is expected here.
    EXPECT_FALSE(Named(content::HomeLayout::heroPanelObject));
    EXPECT_TRUE(Shown(content::HomeLayout::overlayObject));
    // One tap on the team view's switch opens the hero screen again.
    ASSERT_TRUE(Tap(content::HomeLayout::heroScreenToggleObject));
    EXPECT_TRUE(Shown(content::HomeLayout::heroPanelObject));
}

TEST_F(SwipeCarouselTest, TheHintStaysHiddenOnceSeen) {
    // The flag has to be stored before the screen opens, so that the carousel finds it when it
    // starts.
    platform::PlayerPrefs::SetInt(core::Keys::swipeHintSeenKey, 1);
    OpenHeroScreen();
    // The hint is reached through the carousel's own reference, which still works while the hint's
    // object is switched off.
    EXPECT_FALSE(Carousel()->swipeHint->gameObject()->activeSelf());
}

}  // namespace
}  // namespace fern::ui
