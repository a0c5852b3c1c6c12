#pragma once

#include <string>

#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/hero_unit.h"
#include "core/hero_type.h"
#include "tests/battle/battle_fixture.h"
#include "tests/support/pointer_driver.h"

namespace fern::test {

// A practice battle with the four hero kinds' own prefabs (kind 1 area, 2 ranged, 3 healer, 4 melee) and
// two practice enemies, numbers made plain: no criticals, no dodges on either side, a physical hit of 10 and
// a magic hit of 20. Heroes are commanded through the pointer.
class HeroKindTest : public BattleTest {
protected:
    static constexpr int kPhysical = 10;
    static constexpr int kMagic = 20;

    void SetUp() override;
    // Loads the battle afresh with that many enemies, numbers made plain.
    void LoadKinds(int enemies = 2);

    // Drags the hero onto the object and releases there.
    void DragOnto(battle::HeroUnit* hero, const platform::GameObject* target);
    // A skill icon of the battle's skill panel, above the field.
    platform::GameObject* MakeSkillIcon(std::string name);
    // Fills the hero's rage and drags it onto the icon of that skill.
    void UseSkillByDrag(battle::HeroUnit* hero, int slot);

    bool Acting(const battle::HeroUnit* hero) const;
    // The hero kind's skill roll on a base amount.
    static int SkillHit(core::HeroType kind, int slot, int base);
    // Runs frames until the hero's action is over; false when it did not end within the bound.
    bool RunUntilActionEnds(const battle::HeroUnit* hero, float maxSeconds = 5.0f);

    PointerDriver pointer{[this] { Step(kFrame); }};
};

}  // namespace fern::test
