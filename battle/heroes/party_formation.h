#pragma once

#include <string_view>
#include <vector>

#include "core/clear_step.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// The ordered row of party slots. In the home scene it is the formation editor (the heroes standing under
// it are dragged into and out of the slots, and a confirm saves the row); in the battle scene its awake
// places one hero prefab per saved slot, and the victory walks the living ones to their spots.
class PartyFormation : public platform::Behaviour {
public:
    static constexpr float victoryWalkSeconds = 0.5f;

    // Each slot's name is its preference key.
    std::vector<platform::Ref<platform::GameObject>> slots;
    // Parallel to slots; empty where the slot is free.
    std::vector<platform::Ref<platform::GameObject>> members;
    // Parallel to slots: shown while the slot is free.
    std::vector<platform::Ref<platform::GameObject>> emptyMarkers;
    // Parallel to slots: where each slot walks at the victory.
    std::vector<platform::Ref<platform::Transform>> victoryPoints;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SpawnSavedHeroes();
    void ArrangeMembers();
    void PlaceMember(platform::GameObject* member, platform::GameObject* slot);
    void ClearOtherSlots(platform::GameObject* member, platform::GameObject* slot);
    void RemoveMember(platform::GameObject* member);
    bool HasAnyMember() const;
    void ConfirmFormation();
    void SaveFormation();
    void OnStageClearStep(core::ClearStep step);

    static void RegisterMethods(platform::MethodTable& table);

private:
    void GiveDefaultMember();
    void AddMemberDrags();
    // False when there is no prefab of that name.
    bool SpawnHero(std::string_view name, platform::GameObject& slot);
    // The index of the slot of that name, or -1.
    int SlotIndex(const platform::GameObject* slot) const;
    int MemberIndex(const platform::GameObject* member) const;
    void MoveToSlot(platform::GameObject* member, int index) const;
    void ShowEmptyMarkers();
    void ComputeTeamLevel() const;
    bool SlotHeroAlive(int index) const;
};

}  // namespace fern::battle
