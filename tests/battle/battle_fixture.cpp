/*
 * Builds a battle scene for tests and gives them short ways to reach its units and count what
 * happened. LoadBattle registers a builder under the battle scene's name, loads that scene and
 * steps it until the enemies are there, so it comes before the lookups. The builder creates the
 * journal first, then the layout, then whatever the test adds. From then on phase changes, the
 * party's defeat and sound requests are noted as short lines, in the order they are raised.
 */
#include "tests/battle/battle_fixture.h"

#include <algorithm>

#include "core/audio_hub.h"
#include "core/character_progress.h"
#include "core/game_events.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "platform/base/enum_names.h"
#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"

namespace fern::test {

namespace {

// Writes the battle's hand-overs into the journal.
class PhaseJournal : public platform::Behaviour {
public:
    void OnEnable() override {
        core::GameEvents::PlayerPhaseStarted.Add(this, &PhaseJournal::OnPlayer);
        core::GameEvents::EnemyPhaseStarted.Add(this, &PhaseJournal::OnEnemy);
        core::GameEvents::PartyDefeated.Add(this, &PhaseJournal::OnDefeated);
        core::CharacterProgress::CompanionPhaseStarted.Add(this, &PhaseJournal::OnCompanion);
        core::AudioHub::SfxRequested.Add(this, &PhaseJournal::OnSfx);
    }
    // Takes back each subscription made in OnEnable. The two lists must stay the same, or an event
    // would go on calling a journal that is disabled or gone.
    void OnDisable() override {
        core::GameEvents::PlayerPhaseStarted.Remove(this, &PhaseJournal::OnPlayer);
        core::GameEvents::EnemyPhaseStarted.Remove(this, &PhaseJournal::OnEnemy);
        core::GameEvents::PartyDefeated.Remove(this, &PhaseJournal::OnDefeated);
        core::CharacterProgress::CompanionPhaseStarted.Remove(this, &PhaseJournal::OnCompanion);
        core::AudioHub::SfxRequested.Remove(this, &PhaseJournal::OnSfx);
    }

private:
    void OnPlayer() { Note("player"); }
    void OnEnemy() { Note("enemy"); }
    void OnDefeated() { Note("defeated"); }
    void OnCompanion() { Note("companion"); }
    // Only the clip's name is noted, so a test can match the line without knowing the numbers
    // passed with it.
    void OnSfx(std::string_view clip, float, float, bool, float) { Note("sfx " + std::string(clip)); }
};

}  // namespace

void BattleTest::LoadBattle(content::BattleTestScene::Layout layout, std::function<void()> addMore) {
    // The layout and the callback are captured by copy because the builder stays registered after
    // this call has returned.
    platform::SceneRegistry::Register(std::string(core::Keys::battleSceneName), [layout, addMore] {
        // First to hear every raise, so nested hand-overs are noted in the order they were raised.
        platform::GameObject::Create("PhaseJournal")->AddComponent<PhaseJournal>();
        content::BattleTestScene::Build(layout);
        if (addMore) addMore();
    });
    platform::SceneManager::LoadScene(core::Keys::battleSceneName);
    // The scene starts, then the spawned enemies do.
    Step(kFrame);
    Step(kFrame);
}

// Finds the hero by the enum name of its type, so the scene's objects must carry those names.
// Gives null when there is no such object or it has no HeroUnit.
battle::HeroUnit* BattleTest::Hero(int kind) const {
    platform::GameObject* hero =
        platform::GameObject::Find(platform::EnumName(static_cast<core::HeroType>(kind)));
    return hero ? hero->GetComponent<battle::HeroUnit>() : nullptr;
}

// Slots are found by name, 2 as "Slot2", and the enemy is looked for at or below that object. Null
// means the slot is missing or holds no enemy.
battle::EnemyUnit* BattleTest::Enemy(int slot) const {
    platform::GameObject* holder = platform::GameObject::Find("Slot" + std::to_string(slot));
    return holder ? holder->GetComponentInChildren<battle::EnemyUnit>() : nullptr;
}

battle::HeroRoster* BattleTest::Roster() const {
    return platform::FindObjectOfType<battle::HeroRoster>();
}

battle::EnemyManager* BattleTest::Manager() const {
    return platform::FindObjectOfType<battle::EnemyManager>();
}

// Counts whole lines only: "sfx" does not match a line that also names a clip.
int BattleTest::CountLines(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

int BattleTest::CountObjectsNamed(std::string_view name) {
    int count = 0;
    for (const auto& object : engine().objects())
        if (object && object->name() == name && !object->isTemplate() && !object->IsDestroyPending()) ++count;
    return count;
}

// Replaces whatever targets the hero had with this one enemy before attacking. Both pointers must
// be set, while Hero and Enemy can return null.
void BattleTest::AttackWith(battle::HeroUnit* hero, battle::EnemyUnit* enemy) {
    hero->enemyTargets = {enemy->gameObject()};
    hero->Attack();
}

}  // namespace fern::test
