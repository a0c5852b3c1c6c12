#pragma once

#include <string_view>

namespace fern::content {

// The battle's wave tracker above the field: a numbered node per wave, their connectors, the marker on the
// wave being fought and the burst of a passed node.
struct WaveTrackerContent {
    static constexpr std::string_view trackerObject = "WaveTracker";
    static void Add();
};

}  // namespace fern::content
