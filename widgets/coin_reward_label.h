#pragma once

#include "platform/objects/behaviour.h"

namespace fern::ui {

// The Coin prize of a reward chest: when it starts it pays a random amount from its range into Coins and
// the battle's Coin count and shows it.
class CoinRewardLabel : public platform::Behaviour {
public:
    float min = 0.0f;
    float max = 0.0f;

    void Start() override { Grant(); }
    void Grant();
};

}  // namespace fern::ui
