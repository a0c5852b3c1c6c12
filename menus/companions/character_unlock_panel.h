#pragma once

#include "platform/canvas/graphic.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The pop-up that confirms a companion's release. Confirming empties the slot (its grade stays) and, when
// that companion was the one chosen for battle, clears the battle choice too.
class CharacterUnlockPanel : public platform::Behaviour {
public:
    static constexpr float backdropAlpha = 0.75f;

    platform::Ref<platform::Graphic> backdrop;
    platform::Ref<platform::GameObject> confirmPanel;
    int pendingSlot = 0;
    platform::Ref<platform::GameObject> companionStage;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCompanionRemoved(int slot, bool cleared);
    void Close();
    void Confirm();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void ClearBattleChoiceOf(int slot);
};

}  // namespace fern::ui
