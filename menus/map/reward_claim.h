#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

class DailyRewardPanel;

// One reward line of the login calendar: its amount is read from its label, and a claim grants it.
class RewardClaim : public platform::Behaviour {
public:
    // 0 Coins, 1 Crystals, 2 Gems, 3 an item named like the target object.
    int type = 0;
    int amount = 0;
    platform::Ref<platform::GameObject> target;
    // The login calendar above the line, found when it starts; a claim puts the calendar's marker on it.
    platform::Ref<DailyRewardPanel> calendar;

    // The label is a one-character prefix and the amount.
    void Start() override;
    void Claim();
};

}  // namespace fern::ui
