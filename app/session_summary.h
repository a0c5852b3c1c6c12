#pragma once

#include <string>

namespace fern::app {

// The closing line of a run, read from the stored data as the next launch would find it: the stage
// progress, the four currencies and the level of every hero on the team (the first hero and those
// recruited).
class SessionSummary {
public:
    static std::string Line();
};

}  // namespace fern::app
