/*
 * Puts four practice heroes in the prefab registry before a test loads its battle, so
 * LoadHudBattle can request no heroes itself and leave the party to the formation.
 */
#include "tests/battle/hud/hud_fixture.h"

#include "battle/units/battle_names.h"
#include "content/unit_prefabs.h"
#include "core/hero_type.h"
#include "platform/base/enum_names.h"
#include "platform/objects/resources.h"

namespace fern::test {

void HudTest::SetUp() {
    BattleTest::SetUp();
    for (int kind = 1; kind <= 4; ++kind)
        RegisterPracticeHero(kind);
}

void HudTest::RegisterPracticeHero(int kind) {
    const std::string name(platform::EnumName(static_cast<core::HeroType>(kind)));
    platform::PrefabRegistry::Register(
        std::string(battle::BattleNames::heroPrefabPrefix) + name, [kind, name] {
            // The lookup sits inside the factory, so it runs when a hero is built, and drillHero
            // has to be registered by then. Each build gets its own name and heroType, for example
            // 3 for HeroType 3.
            const auto* practice = platform::PrefabRegistry::Find(content::UnitPrefabs::drillHero);
            platform::GameObject* hero = (*practice)();
            hero->SetName(name);
            hero->GetComponent<battle::HeroUnit>()->heroType = static_cast<core::HeroType>(kind);
            return hero;
        });
}

void HudTest::LoadHudBattle(int enemies) {
    LoadBattle({.heroes = 0, .enemies = enemies, .formation = true, .hud = true});
}

platform::GameObject* HudTest::Named(std::string_view name) const {
    return platform::GameObject::Find(name);
}

}  // namespace fern::test
