#pragma once

#include "battle/companions/striker_companion.h"

namespace fern::battle {

// The first striker: its showcase is its own animation with its hit sound.
class StrikerCompanion1 : public StrikerCompanion {
public:
    void PlayShowcase() override;

protected:
    float VoicePitch() const override { return 1.2f; }
};

}  // namespace fern::battle
