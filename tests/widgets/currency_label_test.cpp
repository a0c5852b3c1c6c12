/*
 * Checks the currency labels, the bouncing icon and the notice badge against SaveStore and
 * NoticeCounter. A test changes the store, steps frames where the widget needs them, then reads
 * the text or the scale. One kind number can mean one currency to a label and another to an icon,
 * so the first test runs both side by side.
 */
#include "widgets/currency_label.h"

#include <gtest/gtest.h>

#include "core/notice_counter.h"
#include "core/save_store.h"
#include "platform/canvas/text.h"
#include "tests/support/engine_fixture.h"
#include "widgets/counter_label.h"
#include "widgets/currency_icon_bounce.h"

namespace fern::ui {
namespace {

using core::SaveStore;

constexpr float kCurrencyTick = 0.125f;

class CurrencyWidgetsTest : public test::EngineTest {};

TEST_F(CurrencyWidgetsTest, LabelsNumberTheCurrenciesTheirOwnWayAndIconsTheStoresWay) {
    // Spending the whole balance brings each currency to zero, so the amounts added next are also
    // the totals: 0 + 11 reads "11".
    SaveStore::ChangeCoins(0, SaveStore::GetCoins());
    SaveStore::ChangeGems(0, SaveStore::GetGems());
    SaveStore::ChangeCrystals(0, SaveStore::GetCrystals());
    SaveStore::ChangeTokens(0, SaveStore::GetTokens());
    SaveStore::ChangeCoins(11, 0);
    SaveStore::ChangeGems(22, 0);
    SaveStore::ChangeCrystals(33, 0);
    SaveStore::ChangeTokens(44, 0);
    struct Case {
        int kind;
        const char* shown;
    };
    // Labels count coins, gems, crystals, tokens from 0. Kind 4 names no currency, so that label
    // must leave its text alone.
    const Case cases[] = {{0, "11"}, {1, "22"}, {2, "33"}, {3, "44"}, {4, "untouched"}};
    std::vector<platform::Text*> texts;
    for (const Case& c : cases) {
        platform::GameObject* object = MakeObject("Label" + std::to_string(c.kind));
        texts.push_back(object->AddComponent<platform::Text>());
        texts.back()->SetText("untouched");
        object->AddComponent<CurrencyLabel>()->kind = c.kind;
    }
    auto* icon = MakeComponent<CurrencyIconBounce>("Icon");
    icon->kind = 1;
    Step(kCurrencyTick);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].kind);
        EXPECT_EQ(texts[i]->text(), cases[i].shown);
    }

    SaveStore::ChangeGems(1, 0);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f) << "kind 1 of the store is Crystals";
    SaveStore::ChangeTokens(1, 0);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f) << "Tokens announce nothing";
    // No frame runs before the scale is read, so the bounce has to begin inside the change call
    // itself.
    SaveStore::ChangeCrystals(1, 0);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.5f);
    RunSeconds(0.5f, kCurrencyTick);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.5f) << "it settles only after half a second";
    RunSeconds(0.5f, kCurrencyTick);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1.0f);
    // The label gets a frame to catch up with the gem added above: 22 + 1 = 23.
    Step(kCurrencyTick);
    EXPECT_EQ(texts[1]->text(), "23");
}

TEST_F(CurrencyWidgetsTest, APointsBadgeThatShrankAwayStaysHiddenWhileItsTextFollows) {
    platform::GameObject* badge = MakeObject("Badge");
    // The badge is inactive while it is built, so its text child is already there when
    // CounterLabel is first enabled.
    badge->SetActive(false);
    auto* text = MakeObject("Count", badge)->AddComponent<platform::Text>();
    badge->AddComponent<CounterLabel>();
    badge->SetActive(true);
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 0.0f);
    core::NoticeCounter::Change(2, 0);
    EXPECT_EQ(text->text(), "2");
    EXPECT_FLOAT_EQ(badge->transform()->localScale().x, 0.0f);
}

}  // namespace
}  // namespace fern::ui
