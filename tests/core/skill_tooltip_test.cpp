/*
 * Checks a tooltip component that fills its widgets from a skill and shows a hint during the
 * player's first starts. Widgets are assigned by hand as a scene would do it, and leaving them out
 * must produce log lines instead of a crash.
 */
#include "core/skill_tooltip.h"
#include "core/skill_slot.h"

#include <gtest/gtest.h>

#include "core/hero_type.h"
#include "core/skill_data.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

class SkillTooltipTest : public test::EngineTest {};

TEST_F(SkillTooltipTest, HintShowsOnTheFirstTenStartsAndNeverAfter) {
    for (int start = 1; start <= 12; ++start) {
        SCOPED_TRACE(start);
        auto* tooltip = MakeComponent<SkillTooltip>("Tooltip");
        platform::GameObject* hint = MakeObject("Hint");
        // The hint begins hidden on odd starts and visible on even ones, so the component has to
        // act in both directions: show it at start 1, hide it at start 12.
        hint->SetActive(start % 2 == 0);
        tooltip->hint = hint;
        Step();
        // Every round makes a new tooltip, so the number of starts has to be kept outside the
        // component.
        EXPECT_EQ(hint->activeSelf(), start <= 10);
    }
}

TEST_F(SkillTooltipTest, ShowFillsTheWidgetsFromAFreshSkill) {
    auto* tooltip = MakeComponent<SkillTooltip>("Tooltip");
    tooltip->nameText = MakeObject("Name")->AddComponent<platform::Text>();
    tooltip->descriptionText = MakeObject("Description")->AddComponent<platform::Text>();
    tooltip->levelText = MakeObject("Level")->AddComponent<platform::Text>();
    tooltip->icon = MakeObject("Icon")->AddComponent<platform::Image>();
    // Two level-ups take the skill from level 1 to 3, which proves that Show reads the saved level
    // and not a default.
    SkillData::LevelUp(HeroType::Hero3, SkillSlot::Skill1);
    SkillData::LevelUp(HeroType::Hero3, SkillSlot::Skill1);

    tooltip->Show(HeroType::Hero3, SkillSlot::Skill1);

    const SkillData skill(HeroType::Hero3, SkillSlot::Skill1);
    EXPECT_EQ(tooltip->nameText->text(), skill.name);
    EXPECT_EQ(tooltip->descriptionText->text(), skill.description);
    EXPECT_EQ(tooltip->levelText->text(), "Lv.3");
}

TEST_F(SkillTooltipTest, MissingWidgetsAreLoggedAndSkipped) {
    auto* tooltip = MakeComponent<SkillTooltip>("Tooltip");
    // No widget is assigned, so Show and the following Step have to get through with every
    // reference null.
    tooltip->Show(HeroType::Hero2, SkillSlot::Skill2);
    Step();
    EXPECT_TRUE(log().Contains("SkillTooltip: no name text"));
    EXPECT_TRUE(log().Contains("SkillTooltip: no hint object"));
}

}  // namespace
}  // namespace fern::core
