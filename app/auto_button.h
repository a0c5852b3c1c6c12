#pragma once

namespace fern::app {

// Auto battle switched on as a press of the battle HUD's auto toggle does. The toggle takes the new state
// even where the HUD would not take a touch yet (the first stage of a fresh game), so a run can be played
// in auto mode from any data folder.
struct AutoButton {
    static void Press();
};

}  // namespace fern::app
