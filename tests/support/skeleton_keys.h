#pragma once

#include <string_view>

namespace fern::test {

// Moments of a registered skeleton as the data files key them, for tests that step to one: when an
// animation keys its `nth` event of that name (0 when there is none, with a test failure), and its length.
float KeyTime(std::string_view skeleton, std::string_view animation, std::string_view event, int nth = 0);
float AnimationLength(std::string_view skeleton, std::string_view animation);

}  // namespace fern::test
