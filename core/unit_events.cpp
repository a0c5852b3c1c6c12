/*
 * Forwards hero selection and skill use to listeners; the stats pointer is passed on unchecked and
 * may be null.
 */
#include "core/unit_events.h"

namespace fern::core {

void UnitEvents::RaiseHeroSelected(std::optional<HeroType> kind, HeroStats* stats) {
    HeroSelected.Raise(kind, stats);
}

void UnitEvents::RaiseHeroSkillUsed() {
    HeroSkillUsed.Raise();
}

}  // namespace fern::core
