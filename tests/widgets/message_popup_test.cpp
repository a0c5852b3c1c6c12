/*
 * Sends notices through MessageEvents and follows the popup by its active child and its height.
 * The set-up gives it one inactive child for each NoticeKind, named after the kind. A notice rests
 * at y = 0 for 2.5 seconds and has risen to 5 half a second later, and the tests measure from the
 * latest notice.
 */
#include "widgets/message_popup.h"

#include <gtest/gtest.h>

#include "core/message_events.h"
#include "platform/base/enum_names.h"
#include "platform/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using core::NoticeKind;

constexpr float kPopupTick = 0.125f;

class MessagePopupTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::GameObject* canvas = MakeObject("Toast");
        toast = canvas->AddComponent<MessagePopup>();
        for (const auto& kind : platform::EnumNames<NoticeKind>::members())
            MakeObject(std::string(kind.name), canvas)->SetActive(false);
        // The children exist before this first frame, and the popup has had a frame before a test
        // sends its first notice.
        Step(kPopupTick);
    }

    // Lists the active children by name. Comparing the whole list with a single name proves both
    // that the right child is on and that the others are off.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (int i = 0; i < toast->transform()->childCount(); ++i) {
            platform::GameObject* child = toast->transform()->GetChild(i)->gameObject();
            if (child->activeSelf()) shown.push_back(child->name());
        }
        return shown;
    }

    MessagePopup* toast = nullptr;
};

TEST_F(MessagePopupTest, EachKindShowsItsOwnChildAndTheToastFliesOffAfterTwoAndAHalfSeconds) {
    // The toast is reused, so from the second kind on it starts at y = 5, and each notice must
    // also bring it back to rest.
    for (const auto& kind : platform::EnumNames<NoticeKind>::members()) {
        SCOPED_TRACE(kind.name);
        core::MessageEvents::ShowNotice(kind.value);
        EXPECT_EQ(Shown(), std::vector<std::string>{std::string(kind.name)});
        RunSeconds(2.5f, kPopupTick);
        EXPECT_FLOAT_EQ(toast->transform()->position().y, 0.0f) << "still resting before the flight";
        RunSeconds(0.5f, kPopupTick);
        EXPECT_FLOAT_EQ(toast->transform()->position().y, 5.0f);
    }
}

TEST_F(MessagePopupTest, ANewNoticeSwitchesAtOnceAndRestartsTheTiming) {
    core::MessageEvents::ShowNotice(NoticeKind::BagFull);
    RunSeconds(2.0f, kPopupTick);
    core::MessageEvents::ShowNotice(NoticeKind::GemsShort);
    EXPECT_EQ(Shown(), std::vector<std::string>{"GemsShort"});
    // Now 4 seconds after the first notice, which alone would have flown off by 3. Resting at 0
    // shows that the old timing was dropped.
    RunSeconds(2.0f, kPopupTick);
    EXPECT_FLOAT_EQ(toast->transform()->position().y, 0.0f);
    RunSeconds(1.0f, kPopupTick);
    EXPECT_FLOAT_EQ(toast->transform()->position().y, 5.0f);
}

// Before, a home at x = 0 looked like none taken, so every notice took the toast's current place again
// and a toast caught in its flight rested ever higher.
TEST_F(MessagePopupTest, AHomeAtXZeroIsTakenOnceLikeAnyOther) {
    core::MessageEvents::ShowNotice(NoticeKind::BagFull);
    // 2.7 seconds falls between the start of the flight at 2.5 and its end at 3. The assertion
    // below makes sure that the toast really was caught on its way.
    RunSeconds(2.7f, kPopupTick);
    ASSERT_GT(toast->transform()->position().y, 0.0f);
    core::MessageEvents::ShowNotice(NoticeKind::BagFull);
    EXPECT_FLOAT_EQ(toast->homePosition.y, 0.0f);
    RunSeconds(1.0f, kPopupTick);
    EXPECT_FLOAT_EQ(toast->transform()->position().y, 0.0f);
}

}  // namespace
}  // namespace fern::ui
