#pragma once

#include <string>

#include "app/input_script.h"

namespace fern::app {

// What --stage N --level T stands for on the home scene's stage map: the level chooser, the tier's tab, the
// stage's button and the entry view's start button, pressed as a player would, up to the battle scene.
class StagePicker {
public:
    enum class Outcome { Started, Refused, OutOfFrames };

    // Stages without a button on the map (daily and token stages) are entered directly.
    static bool OnMap(int stage);
    static bool Daily(int stage);
    // `refusal` says why a locked tier or stage was refused, or which tap failed.
    static Outcome Pick(int stage, int level, const InputScript::Stepper& step, std::string& refusal);
    // A daily stage: the refill timer's button, then the stage's own button on its panel once the server's
    // time is in. Refused with no attempt left today, too few Gems, or no answer from the server.
    static Outcome PickDaily(int stage, const InputScript::Stepper& step, std::string& refusal);

private:
    static Outcome Play(const std::string& text, const InputScript::Stepper& step, std::string& refusal);
    // False when the frames ran out during the drag.
    static bool ScrollTo(int stage, const InputScript::Stepper& step);
    static Outcome UntilBattle(const InputScript::Stepper& step, std::string& refusal);
    static Outcome CloseCalendar(const InputScript::Stepper& step, std::string& refusal);
};

}  // namespace fern::app
