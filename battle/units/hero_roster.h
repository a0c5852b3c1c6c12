#pragma once

#include <vector>

#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// The player phase's bookkeeping: which heroes take part and which have not acted yet, and auto mode.
class HeroRoster : public platform::Behaviour {
public:
    // Auto mode is on.
    bool autoMode = false;
    // The heroes of this player phase that have not finished their action.
    std::vector<platform::Ref<platform::GameObject>> canAct;
    // The heroes of this player phase that have not started an action, in the order they were found.
    std::vector<platform::Ref<platform::GameObject>> turnQueue;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartPlayerPhase();
    void SetAutoMode(bool on);

    void Dequeue(const platform::GameObject* hero);
    void Release(const platform::GameObject* hero);

private:
    void ListHero(platform::GameObject* hero);
    // Heroes lie dead on the field: the battle is being lost.
    static bool PartyFell();
};

}  // namespace fern::battle
