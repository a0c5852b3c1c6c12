#pragma once

#include "battle/companions/striker_companion.h"

namespace fern::battle {

// The third striker: the summoner's call as its showcase.
class StrikerCompanion3 : public StrikerCompanion {
public:
    void PlayShowcase() override;

protected:
    float VoicePitch() const override { return 1.2f; }
};

}  // namespace fern::battle
