#pragma once

namespace fern::platform {

// How a rewarded video ended; the values are the Unity Ads add-on's. The stand-ins of the other two ad
// services use it too, as the outcome a test or the runner sets for their next video.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace fern::platform
