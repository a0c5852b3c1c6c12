#pragma once

#include "platform/objects/behaviour.h"

namespace fern::battle {

// An element that settles into place when it appears: from a slightly larger scale (mode 0) or sliding in
// from x = 0 (mode 1).
class TweenMoveEffect : public platform::Behaviour {
public:
    int mode = 0;
    float delay = 0.0f;

    static constexpr float settleScale = 1.1f;
    static constexpr float seconds = 0.25f;

    void Start() override;

private:
    void Settle();
    void SlideIn();
};

}  // namespace fern::battle
