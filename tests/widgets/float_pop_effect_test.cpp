/*
 * Raises EventHub events at FloatPopEffect objects and compares what SaveStore gains with what
 * each pop shows. A test makes its pops, steps a frame before raising anything, and lets Settle
 * run the animation out before it reads the results. Item events credit just the pops with
 * respondsToItems set, while map node clicks credit pops with either setting. Wallet snapshots
 * taken before and after give the gain.
 */
#include "widgets/float_pop_effect.h"

#include <gtest/gtest.h>

#include <string>

#include "core/event_hub.h"
#include "core/save_store.h"
#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/engine.h"
#include "platform/objects/transform.h"
#include "tests/support/engine_fixture.h"

namespace fern::ui {
namespace {

using platform::Vector3;

// One sixteenth is exact in binary, so frame times add up without rounding: 3 seconds are 48
// frames.
constexpr float kFrame = 0.0625f;
const Vector3 kDrop{2.0f, -1.0f, 0.0f};

// The member initializers read the store, so constructing a Wallet takes a snapshot. Construct it
// at the moment the balance matters.
struct Wallet {
    int coins = core::SaveStore::GetCoins();
    int crystals = core::SaveStore::GetCrystals();
    int gems = core::SaveStore::GetGems();
};

class FloatPopEffectTest : public test::EngineTest {
protected:
    // The image and the child text are added before the effect. The tests read icon and
    // amountLabel without assigning them, so the effect has to find both itself.
    FloatPopEffect* MakePop(int kind, bool items, float delay = 0.0f) {
        platform::GameObject* object = MakeObject("Pop" + std::to_string(kind));
        object->AddComponent<platform::Image>();
        MakeObject("Amount", object)->AddComponent<platform::Text>();
        auto* pop = object->AddComponent<FloatPopEffect>();
        pop->currencyKind = kind;
        pop->respondsToItems = items;
        pop->popDelay = delay;
        return pop;
    }

    // Drops the leading sign, so "+250" gives 250. stoi throws on text without a number, so call
    // this after the pop has been shown.
    static int Shown(const FloatPopEffect& pop) { return std::stoi(pop.amountLabel->text().substr(1)); }

    // Long enough for every pop-in, float and fade to end.
    void Settle() { RunSeconds(3.0f, kFrame); }
};

TEST_F(FloatPopEffectTest, ItemEventCreditsTheValueInCoinsARollInCrystalsAndNothingWhenDeaf) {
    FloatPopEffect* coins = MakePop(0, true);
    FloatPopEffect* crystals = MakePop(1, true);
    FloatPopEffect* deaf = MakePop(2, false);
    Step(kFrame);
    const Wallet before;
    core::EventHub::RaiseItemEffectRequested(250, kDrop);
    // Place and text are read before another frame runs, so the event call itself must set them.
    EXPECT_EQ(coins->transform()->position(), kDrop);
    EXPECT_EQ(coins->amountLabel->text(), "+250");
    Settle();
    const Wallet after;
    EXPECT_EQ(after.coins - before.coins, 250);
    // The crystal pop ignores the event's 250 and rolls 1 to 9. The roll is random, so the exact
    // check compares the credit with the number shown.
    EXPECT_GE(after.crystals - before.crystals, 1);
    EXPECT_LE(after.crystals - before.crystals, 9);
    EXPECT_EQ(after.crystals - before.crystals, Shown(*crystals));
    EXPECT_EQ(after.gems, before.gems);
    EXPECT_EQ(deaf->transform()->localScale(), (Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(FloatPopEffectTest, MapNodeClickCreditsEveryCurrencyInItsRange) {
    // The order matters: gained, low and high below are all indexed by kind, as this array is.
    FloatPopEffect* pops[] = {MakePop(0, false), MakePop(1, false), MakePop(2, true)};
    Step(kFrame);
    const Wallet before;
    core::EventHub::RaiseMapNodeClicked(kDrop);
    Settle();
    const Wallet after;
    const int gained[] = {after.coins - before.coins, after.crystals - before.crystals,
                          after.gems - before.gems};
    const int low[] = {1000, 1, 3};
    const int high[] = {1499, 9, 7};
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(gained[kind], Shown(*pops[kind]));
        EXPECT_GE(gained[kind], low[kind]);
        EXPECT_LE(gained[kind], high[kind]);
    }
}

TEST_F(FloatPopEffectTest, PoppedAgainWhilePoppingInCreditsEachPopOnce) {
    struct Case {
        const char* name;
        bool itemEvents;
    };
    for (const Case c : {Case{"item events", true}, Case{"map nodes", false}}) {
        SCOPED_TRACE(c.name);
        // The two pops come 2 * 0.0625 = 0.125 seconds apart, well inside the 0.5 second delay, so
        // the second event finds the first pop still waiting.
        FloatPopEffect* pop = MakePop(0, true, 0.5f);
        Step(kFrame);
        const Wallet before;
        int expected = 0;
        for (int value : {100, 250}) {
            if (c.itemEvents)
                core::EventHub::RaiseItemEffectRequested(value, kDrop);
            else
                core::EventHub::RaiseMapNodeClicked(kDrop);
            // The amount is read right after its event, because the next pop writes over the
            // label. For item events the sum is 100 + 250 = 350.
            expected += Shown(*pop);
            RunFrames(2, kFrame);
        }
        Settle();
        EXPECT_EQ(Wallet().coins - before.coins, expected);
        // A pop left alive would answer the next case's events too and credit them a second time.
        platform::Destroy(pop->gameObject());
        Step(kFrame);
    }
}

TEST_F(FloatPopEffectTest, PopRisesAndFadesAfterItIsIn) {
    FloatPopEffect* pop = MakePop(1, true);
    Step(kFrame);
    core::EventHub::RaiseItemEffectRequested(1, kDrop);
    Settle();
    const Vector3 at = pop->transform()->position();
    EXPECT_FLOAT_EQ(at.x, kDrop.x);
    // The pop starts at the drop point and ends 2 units above it: -1 + 2 = 1.
    EXPECT_FLOAT_EQ(at.y, kDrop.y + 2.0f);
    EXPECT_EQ(pop->transform()->localScale(), (Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(pop->icon->color().a, 0.0f);
    EXPECT_EQ(pop->amountLabel->color().a, 0.0f);
}

}  // namespace
}  // namespace fern::ui
