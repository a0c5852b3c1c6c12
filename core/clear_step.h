#pragma once

namespace fern::core {

// The steps of the victory sequence carried by GameEvents::StageClearStep.
enum class ClearStep { AllWavesCleared = 0, VictoryPose = 1, ProgressSaved = 2, XpShared = 3 };

}  // namespace fern::core
