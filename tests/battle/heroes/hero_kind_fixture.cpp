/*
 * Evens out the numbers of a freshly loaded battle and commands its heroes through a simulated
 * pointer. SetUp loads the default battle, and a test may load another, after which unit pointers
 * fetched earlier must be fetched again. A skill is used as a drag onto a temporary icon, and the
 * waiting helper then steps frames until the hero leaves the roster's list of units able to act.
 */
#include "tests/battle/heroes/hero_kind_fixture.h"

#include "battle/units/object_lists.h"
#include "core/skill_data.h"
#include "core/skill_slot.h"
#include "core/tags.h"
#include "platform/objects/engine.h"
#include "platform/physics2d/box_collider_2d.h"

namespace fern::test {

void HeroKindTest::SetUp() {
    BattleTest::SetUp();
    LoadKinds();
}

void HeroKindTest::LoadKinds(int enemies) {
    LoadBattle({.heroes = 4, .enemies = enemies, .heroKinds = true});
    for (int kind = 1; kind <= 4; ++kind) {
        core::HeroStats& stats = *Hero(kind)->stats;
        stats.critChance = 0.0f;
        stats.dodgeChance = 0.0f;
        stats.agility = 0;
        // Both ends of the range get the same value, so a roll between them cannot change a hit.
        stats.damage = {static_cast<float>(kPhysical), static_cast<float>(kPhysical)};
        stats.magic = {static_cast<float>(kMagic), static_cast<float>(kMagic)};
    }
    for (int slot = 0; slot < enemies; ++slot)
        Enemy(slot)->dodgeChance = 0.0f;
}

void HeroKindTest::DragOnto(battle::HeroUnit* hero, const platform::GameObject* target) {
    pointer.PressObject(hero->gameObject());
    pointer.MoveToObject(target);
    pointer.Release();
}

platform::GameObject* HeroKindTest::MakeSkillIcon(std::string name) {
    platform::GameObject* icon = MakeObject(std::move(name));
    icon->SetTag(std::string(core::Tags::skillIcon));
    icon->transform()->SetPosition({0.0f, 3.0f, 0.0f});
    icon->AddComponent<platform::BoxCollider2D>()->size = {1.0f, 1.0f};
    return icon;
}

void HeroKindTest::UseSkillByDrag(battle::HeroUnit* hero, int slot) {
    platform::GameObject* icon = MakeSkillIcon("Skill" + std::to_string(slot));
    // The bar is filled first, since the release at the end of the drag is what starts the skill.
    hero->stats->rage = battle::HeroUnit::rageFull;
    DragOnto(hero, icon);
    platform::Destroy(icon);
}

bool HeroKindTest::Acting(const battle::HeroUnit* hero) const {
    return battle::ObjectLists::Contains(Roster()->canAct, hero->gameObject());
}

int HeroKindTest::SkillHit(core::HeroType kind, int slot, int base) {
    // The outer cast drops the fraction: a base of 10 with a factor of 1.25 would give 12.
    return static_cast<int>(static_cast<float>(base) *
                            core::SkillData(kind, static_cast<core::SkillSlot>(slot)).value);
}

bool HeroKindTest::RunUntilActionEnds(const battle::HeroUnit* hero, float maxSeconds) {
    return RunUntil([&] { return !Acting(hero); }, static_cast<int>(maxSeconds / kFrame), kFrame);
}

}  // namespace fern::test
