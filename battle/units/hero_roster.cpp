#include "battle/units/hero_roster.h"

#include "battle/heroes/hero_unit.h"
#include "battle/units/object_lists.h"
#include "core/game_events.h"
#include "core/tags.h"
#include "platform/base/log.h"

namespace fern::battle {

using core::GameEvents;
using platform::GameObject;
using platform::Ref;

void HeroRoster::Start() {
    GameEvents::RaisePlayerPhaseStarted();
}

void HeroRoster::OnEnable() {
    GameEvents::PlayerPhaseStarted.Add(this, &HeroRoster::StartPlayerPhase);
    GameEvents::AutoBattleChanged.Add(this, &HeroRoster::SetAutoMode);
}

void HeroRoster::OnDisable() {
    GameEvents::PlayerPhaseStarted.Remove(this, &HeroRoster::StartPlayerPhase);
    GameEvents::AutoBattleChanged.Remove(this, &HeroRoster::SetAutoMode);
}

void HeroRoster::StartPlayerPhase() {
    const std::vector<GameObject*> heroes = GameObject::FindGameObjectsWithTag(core::Tags::hero);
    // With nobody on the field the phases would hand over to each other without end. A fallen party is an
    // ordinary defeat, whose sequence is already on its way; a field that never had a hero is a fault.
    if (heroes.empty()) {
        if (!PartyFell()) platform::Log::Error("HeroRoster: no hero on the field; the turn loop stops");
        return;
    }
    for (GameObject* hero : heroes)
        if (!ObjectLists::Contains(canAct, hero)) ListHero(hero);
    if (canAct.empty() || turnQueue.empty()) GameEvents::RaiseEnemyPhaseStarted();
    if (autoMode) GameEvents::RaiseAutoBattleChanged(true);
}

bool HeroRoster::PartyFell() {
    for (GameObject* fallen : GameObject::FindGameObjectsWithTag(core::Tags::dead))
        if (fallen->GetComponent<HeroUnit>()) return true;
    return false;
}

// A frozen hero sits this phase out; its ice stays until the next phase in which it acts.
void HeroRoster::ListHero(GameObject* object) {
    HeroUnit* hero = object->GetComponent<HeroUnit>();
    if (!hero) return;
    if (!hero->frozen) {
        canAct.emplace_back(object);
        turnQueue.emplace_back(object);
        hero->SetReadyMarker(true);
        hero->ClearFreeze();
    }
    hero->frozen = false;
}

void HeroRoster::SetAutoMode(bool on) {
    autoMode = on;
    if (!on || turnQueue.empty()) return;
    const Ref<GameObject> first = turnQueue.front();
    if (HeroUnit* hero = first ? first->GetComponent<HeroUnit>() : nullptr) hero->AutoAct();
}

void HeroRoster::Dequeue(const GameObject* hero) {
    ObjectLists::Remove(turnQueue, hero);
}

void HeroRoster::Release(const GameObject* hero) {
    ObjectLists::Remove(canAct, hero);
}

}  // namespace fern::battle
