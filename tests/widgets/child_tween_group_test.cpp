/*
 * Tests a group that hides itself and its slots when the selection is cleared and flips them back
 * in once an unlocked hero is announced. The fixture builds two nested slots beside two children
 * that the group must leave alone. Select announces a stub hero through two events, item selected
 * and then hero changed, and runs one frame; Flip then runs past the end of the animation.
 */
#include "widgets/child_tween_group.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/event_hub.h"
#include "core/gear_names.h"
#include "core/hero_body.h"
#include "core/hero_stats.h"
#include "core/hero_type.h"
#include "platform/base/math.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "tests/support/engine_fixture.h"
#include "widgets/selected_item_info.h"
#include "widgets/selection_events.h"
#include "widgets/texts.h"

namespace fern::ui {
namespace {

using core::HeroType;
using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// A hero of the screen as far as the group sees it: a kind and its statistics.
class StubHero : public core::HeroBody {
public:
    // Has to run before HeroKind or ReloadStats, which dereference the optional unchecked; Stats
    // alone copes with an empty one.
    void Make(HeroType kind) { stats.emplace(kind, 1, 1, 1, 1, false); }
    HeroType HeroKind() const override { return stats->heroType; }
    platform::SkeletonAnimation* GearSkeleton() const override { return nullptr; }
    core::HeroStats* Stats() override { return stats ? &*stats : nullptr; }
    core::HeroStats& ReloadStats() override { return *stats; }

    std::optional<core::HeroStats> stats;
};

class ChildTweenGroupTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = MakeObject("GearSlots");
        slot1 = MakeObject("Slot1", root)->transform();
        // Slot2 hangs under Slot1, so the group has to collect deeper descendants and not just
        // direct children.
        slot2 = MakeObject("Slot2", slot1->gameObject())->transform();
        skipped = MakeObject(std::string(Texts::groupSkipName), root)->transform();
        trash = MakeObject(std::string(core::GearNames::trashSlotName), root)->transform();
        group = root->AddComponent<ChildTweenGroup>();
        Step();
    }

    // Announces a hero as the hero list does after a carousel page settles.
    void Select(HeroType kind) {
        // The object's name carries the kind's number, which the log check for "Hero2" relies on.
        StubHero* hero = MakeComponent<StubHero>("Hero" + std::to_string(static_cast<int>(kind)));
        hero->Make(kind);
        SelectionEvents::RaiseItemSelected(SelectedItemInfo{hero->gameObject()->name()});
        core::EventHub::RaiseHeroChanged(hero, nullptr);
        Step();
    }

    // The extra 0.05 seconds carries the run past the last frame of the flip, so checks see its
    // end values.
    void Flip() { RunSeconds(ChildTweenGroup::flipSeconds + 0.05f); }

    Transform* Root() const { return group->transform(); }

    ChildTweenGroup* group = nullptr;
    Transform* slot1 = nullptr;
    Transform* slot2 = nullptr;
    Transform* skipped = nullptr;
    Transform* trash = nullptr;
};

TEST_F(ChildTweenGroupTest, HiddenOnPageChangeUntilAnUnlockedHeroThenFlippedBackIn) {
    // The three are the root itself and both slots; the skip name and the trash slot are left out.
    ASSERT_EQ(group->members.size(), 3u);
    SelectionEvents::RaiseSelectionCleared();
    for (Transform* member : {Root(), slot1, slot2})
        EXPECT_EQ(member->localScale(), Vector3::zero());
    EXPECT_EQ(skipped->localScale(), Vector3::one());
    EXPECT_EQ(trash->localScale(), Vector3::one());

    // Hero2 is still locked, so announcing it must leave the members at zero even after a whole
    // flip's time.
    Select(HeroType::Hero2);
    Flip();
    EXPECT_TRUE(log().Contains(std::string(SelectionEvents::itemSelectedLog) + "Hero2"));
    for (Transform* member : {Root(), slot1, slot2})
        EXPECT_EQ(member->localScale(), Vector3::zero());

    // Something else already showed this one: it is left as it stands.
    slot2->SetLocalScale(Vector3::one() * 0.5f);
    // The unlock is made on a temporary, yet the new stub that Select builds next counts as
    // unlocked, so the unlocked state lives outside any one HeroStats object.
    core::HeroStats(HeroType::Hero2, 1, 1, 1, 1, false).Unlock();
    Select(HeroType::Hero2);
    // Select has run one frame, so the flip is caught midway: partly grown and still turned.
    EXPECT_GT(slot1->localScale().x, 0.0f);
    EXPECT_LT(slot1->localScale().x, 1.0f);
    EXPECT_NE(slot1->eulerAngles(), Vector3::zero());
    Flip();
    for (Transform* member : {Root(), slot1}) {
        EXPECT_EQ(member->localScale(), Vector3::one());
        EXPECT_NEAR(member->eulerAngles().z, 0.0f, 1e-3f);
    }
    // Half scale is neither the hidden zero nor the finished one, so it shows that the flip did
    // not touch this slot. Its local angles are checked because world angles would include those
    // of its parent, Slot1.
    EXPECT_EQ(slot2->localScale(), Vector3::one() * 0.5f);
    EXPECT_EQ(slot2->localEulerAngles(), Vector3::zero());
}

TEST_F(ChildTweenGroupTest, APageChangeDuringTheFlipHidesForGoodAndADisabledGroupIsDeaf) {
    SelectionEvents::RaiseSelectionCleared();
    Select(HeroType::Hero1);
    // Comes one frame into the flip. Running the full flip time afterwards would expose a tween
    // left alive, since it would raise the scale again.
    SelectionEvents::RaiseSelectionCleared();
    Flip();
    EXPECT_EQ(slot1->localScale(), Vector3::zero());

    // The members are still at zero from the clearing above, so staying there through another
    // announcement shows that the disabled group did not react.
    group->SetEnabled(false);
    Select(HeroType::Hero1);
    Flip();
    EXPECT_EQ(slot1->localScale(), Vector3::zero());
    // Disabling must also remove the group's subscription, or the event would still hold a handler
    // here.
    EXPECT_FALSE(SelectionEvents::SelectionCleared.HasHandlers());
}

}  // namespace
}  // namespace fern::ui
