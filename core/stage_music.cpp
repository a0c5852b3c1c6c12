/*
 * Maps a music choice to its fixed name.
 */
#include "core/stage_music.h"

namespace fern::core {

std::string_view StageMusicName(StageMusic music) {
    switch (music) {
        case StageMusic::BattleTheme1:
            return "BattleTheme1";
        case StageMusic::BattleTheme2:
            return "BattleTheme2";
        case StageMusic::BattleTheme3:
            return "BattleTheme3";
    }
    // Only a value outside the three members, such as a cast 3, gets here.
    return {};
}

}  // namespace fern::core
