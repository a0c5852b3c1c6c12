/*
 * Keeps the party's slots, the heroes standing in them and the saved formation in step. Each
 * slot's name is the preference key under which its hero's name is stored. The battle scene
 * creates heroes from these entries, while the home scene arranges the heroes already under the
 * formation and lets the player move them. Moves change only members, which runs parallel to slots
 * by index; nothing is stored until ConfirmFormation. After a win, the slots of living heroes walk
 * to their victory points.
 */
#include "battle/heroes/party_formation.h"

#include <string>

#include "battle/heroes/hero_unit.h"
#include "battle/heroes/party_member_drag.h"
#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/game_events.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/tags.h"
#include "core/team_level.h"
#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/objects/scene_manager.h"
#include "platform/persistence/player_prefs.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::Keys;
using platform::GameObject;
using platform::PlayerPrefs;
using platform::Ref;

namespace {

constexpr float kConfirmVolume = 1.0f;
constexpr float kHomeMusicValue = 1.0f;

std::string SlotKey(const Ref<GameObject>& slot) {
    // A missing slot gives an empty key, so callers test the slot before they use the key.
    return slot ? slot->name() : std::string();
}

}  // namespace

void PartyFormation::Awake() {
    // One entry per slot from the start, whatever the scene listed.
    members.resize(slots.size());
    // Must come before the scene branches, since both read the saved entries and a first start has
    // none.
    GiveDefaultMember();
    const std::string scene = platform::SceneManager::GetActiveSceneName();
    if (scene == Keys::battleSceneName) SpawnSavedHeroes();
    if (scene == Keys::homeSceneName) {
        AddMemberDrags();
        ArrangeMembers();
    }
}

void PartyFormation::OnEnable() {
    core::GameEvents::StageClearStep.Add(this, &PartyFormation::OnStageClearStep);
}

void PartyFormation::OnDisable() {
    core::GameEvents::StageClearStep.Remove(this, &PartyFormation::OnStageClearStep);
}

void PartyFormation::GiveDefaultMember() {
    if (slots.empty() || !slots.front()) return;
    const std::string key = SlotKey(slots.front());
    // The flag outlives the entry: if the player later saves a formation with the first slot
    // empty, the default hero is not put back.
    if (PlayerPrefs::HasKey(key) || PlayerPrefs::GetInt(Keys::defaultMemberGivenKey) != 0) return;
    PlayerPrefs::SetString(key, std::string(BattleNames::defaultMemberName));
    PlayerPrefs::SetInt(Keys::defaultMemberGivenKey, 1);
}

void PartyFormation::AddMemberDrags() {
    for (GameObject* hero : GameObject::FindGameObjectsWithTag(core::Tags::hero))
        if (hero->transform()->parent() == transform()) hero->AddComponent<PartyMemberDrag>();
}

void PartyFormation::SpawnSavedHeroes() {
    bool placed = false;
    for (const Ref<GameObject>& slot : slots) {
        const std::string key = SlotKey(slot);
        // A slot without an entry is meant to be empty and passes silently. Only an entry whose
        // prefab cannot be loaded earns the warning below.
        if (!slot || !PlayerPrefs::HasKey(key)) continue;
        const std::string name = PlayerPrefs::GetString(key);
        if (SpawnHero(name, *slot)) {
            placed = true;
        } else {
            platform::Log::Warning("PartyFormation: no hero prefab " +
                                   std::string(BattleNames::heroPrefabPrefix) + name + " for " + key +
                                   "; the slot stays empty");
        }
    }
    // A battle without a single hero would hand its phases back and forth for ever.
    if (placed || slots.empty() || !slots.front()) return;
    platform::Log::Warning("PartyFormation: the saved formation places no hero; the default member fights");
    SpawnHero(BattleNames::defaultMemberName, *slots.front());
}

bool PartyFormation::SpawnHero(std::string_view name, GameObject& slot) {
    GameObject* prefab =
        platform::Resources::LoadPrefab(std::string(BattleNames::heroPrefabPrefix) + std::string(name));
    if (!prefab) return false;
    GameObject* hero =
        platform::Instantiate(prefab, slot.transform()->position(), platform::Quaternion::identity());
    // The hero becomes a child of its slot. SlotHeroAlive finds it that way, and the victory walk
    // moves the slot and carries the hero along.
    hero->transform()->SetParent(slot.transform(), true);
    return true;
}

void PartyFormation::ArrangeMembers() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string key = SlotKey(slots[i]);
        if (!slots[i] || !PlayerPrefs::HasKey(key)) continue;
        const std::string name = PlayerPrefs::GetString(key);
        // The saved name is looked up among the formation's children, so a hero object's name must
        // equal the name SaveFormation stored.
        platform::Transform* child = transform()->Find(name);
        if (!child) {
            platform::Log::Warning("PartyFormation: no hero " + name + " under the formation for " + key +
                                   "; the slot stays empty");
            continue;
        }
        // Position, members entry and marker change together, so a slot skipped above keeps an
        // empty entry and its marker untouched.
        MoveToSlot(child->gameObject(), static_cast<int>(i));
        members[i] = child->gameObject();
        if (i < emptyMarkers.size() && emptyMarkers[i]) emptyMarkers[i]->SetActive(false);
    }
    ComputeTeamLevel();
}

void PartyFormation::PlaceMember(GameObject* member, GameObject* slot) {
    if (!member) return;
    const int i = SlotIndex(slot);
    if (i < 0) {
        platform::Log::Warning("PartyFormation: " + member->name() +
                               " was dropped on a slot outside the "
                               "formation; it goes back to the roster");
        // The member goes home and also loses any slot it held. RemoveMember works out the team
        // level, so the early return leaves nothing stale.
        if (auto* drag = member->GetComponent<PartyMemberDrag>()) drag->ReturnHome();
        RemoveMember(member);
        return;
    }
    const std::size_t at = static_cast<std::size_t>(i);
    // Both the slot's occupant and the member's old place are read before anything moves, because
    // the swap below overwrites them.
    GameObject* previous = members[at].get();
    const int from = MemberIndex(member);
    MoveToSlot(member, i);
    // Its own slot: the member only snaps back into place.
    if (previous && previous != member) {
        // With A in slot 0 and B in slot 1, dropping A on slot 1 sends B to slot 0. If A came from
        // the roster it has no slot to give, so B returns home instead.
        if (from >= 0) {
            MoveToSlot(previous, from);
            members[static_cast<std::size_t>(from)] = previous;
        } else if (auto* drag = previous->GetComponent<PartyMemberDrag>()) {
            drag->ReturnHome();
        }
    }
    members[at] = member;
    // Needed when the target slot was empty: moving A from slot 0 to slot 1 would otherwise leave
    // A listed in both, and it would be saved twice.
    ClearOtherSlots(member, slot);
    ShowEmptyMarkers();
    ComputeTeamLevel();
}

void PartyFormation::ClearOtherSlots(GameObject* member, GameObject* slot) {
    const int own = SlotIndex(slot);
    for (std::size_t i = 0; i < members.size(); ++i)
        if (static_cast<int>(i) != own && members[i].get() == member) members[i].reset();
}

void PartyFormation::RemoveMember(GameObject* member) {
    const int i = MemberIndex(member);
    // A hero that holds no slot changes nothing here, but the team level is still worked out
    // again.
    if (i >= 0) {
        members[static_cast<std::size_t>(i)].reset();
        if (static_cast<std::size_t>(i) < emptyMarkers.size() && emptyMarkers[static_cast<std::size_t>(i)])
            emptyMarkers[static_cast<std::size_t>(i)]->SetActive(true);
    }
    ComputeTeamLevel();
}

bool PartyFormation::HasAnyMember() const {
    for (const Ref<GameObject>& member : members)
        if (member) return true;
    return false;
}

void PartyFormation::ConfirmFormation() {
    // An empty party is refused before anything is stored, so the last saved formation survives
    // and the team view is not told to close.
    if (!HasAnyMember()) {
        core::MessageEvents::ShowNotice(core::NoticeKind::FormationEmpty);
        return;
    }
    core::AudioHub::PlayMusic(Keys::homeMusicClip, kHomeMusicValue);
    core::EventHub::RaiseTeamViewToggled(false);
    SaveFormation();
    core::AudioHub::PlaySfx(BattleNames::confirmClip, core::SfxVolume{kConfirmVolume}, core::SfxPitch{1.0f},
                            false, 0.0f);
}

void PartyFormation::SaveFormation() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string key = SlotKey(slots[i]);
        if (!slots[i]) continue;
        if (i < members.size() && members[i]) {
            PlayerPrefs::SetString(key, members[i]->name());
        } else {
            // Deleting the entry matters as much as writing one: without it, a hero taken out of
            // this slot would come back from the old save.
            PlayerPrefs::DeleteKey(key);
        }
    }
}

void PartyFormation::OnStageClearStep(core::ClearStep step) {
    // The clear sequence sends several steps; the walk belongs to this one only, so it is not
    // started again by the others.
    if (step != core::ClearStep::ProgressSaved) return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!SlotHeroAlive(static_cast<int>(i))) continue;
        // The list of victory points may be shorter than the slots; a hero without a point stays
        // where it is.
        if (i >= victoryPoints.size() || !victoryPoints[i]) continue;
        platform::Tweens::To(slots[i]->transform(), victoryWalkSeconds, "position",
                             victoryPoints[i]->position(), {.ease = platform::EaseType::EaseInSine});
    }
}

bool PartyFormation::SlotHeroAlive(int index) const {
    const Ref<GameObject>& slot = slots[static_cast<std::size_t>(index)];
    const HeroUnit* hero = slot ? slot->GetComponentInChildren<HeroUnit>() : nullptr;
    // Stats are tested before health is read, since they do not exist until the hero is set up. A
    // fallen hero's slot does not walk.
    return hero && hero->stats && hero->stats->hp > 0.0f && hero->gameObject()->CompareTag(core::Tags::hero);
}

int PartyFormation::SlotIndex(const GameObject* slot) const {
    if (!slot) return -1;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] && slots[i]->name() == slot->name()) return static_cast<int>(i);
    return -1;
}

int PartyFormation::MemberIndex(const GameObject* member) const {
    // Without this test, a null member would match the first empty slot, because an empty entry
    // also yields a null pointer.
    if (!member) return -1;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].get() == member) return static_cast<int>(i);
    return -1;
}

void PartyFormation::MoveToSlot(GameObject* member, int index) const {
    // The index is not checked here, so callers pass only one they got from slots or from a
    // successful lookup.
    const Ref<GameObject>& slot = slots[static_cast<std::size_t>(index)];
    if (slot) member->transform()->SetPosition(slot->transform()->position());
}

void PartyFormation::ShowEmptyMarkers() {
    for (std::size_t i = 0; i < emptyMarkers.size(); ++i)
        if (emptyMarkers[i]) emptyMarkers[i]->SetActive(i >= members.size() || !members[i]);
}

void PartyFormation::ComputeTeamLevel() const {
    core::TeamLevel::Compute(members);
}

void PartyFormation::RegisterMethods(platform::MethodTable& table) {
    // The method is registered under this text, so renaming the function must keep the text in
    // step with whoever calls it by name.
    table.Method("ConfirmFormation", &PartyFormation::ConfirmFormation);
}

}  // namespace fern::battle
