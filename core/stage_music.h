#pragma once

#include "platform/base/enum_names.h"

namespace fern::core {

// Which battle music a stage plays: the clip named after the member.
enum class StageMusic { BattleTheme1 = 0, BattleTheme2 = 1, BattleTheme3 = 2 };

constexpr auto EnumNamesOf(StageMusic) {
    return platform::MakeEnumTable<StageMusic>({
        {StageMusic::BattleTheme1, "BattleTheme1"},
        {StageMusic::BattleTheme2, "BattleTheme2"},
        {StageMusic::BattleTheme3, "BattleTheme3"},
    });
}

}  // namespace fern::core
