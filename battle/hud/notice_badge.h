#pragma once

#include "platform/objects/behaviour.h"

namespace fern::battle {

// A small badge that shrinks away when no hero points are left to spend. It never grows back by itself: its
// shown scale is the one the scene gives it.
class NoticeBadge : public platform::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void OnNoticeCountChanged(int count);
};

}  // namespace fern::battle
