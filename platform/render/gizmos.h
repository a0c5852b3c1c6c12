#pragma once

#include <vector>

#include "platform/base/math.h"

namespace fern::platform {

// Debug lines. Headless, nothing is drawn: the lines are recorded with the colour they were drawn in, so a
// tool or test can read them back, until Clear.
struct Gizmos {
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    static Color color();
    static void SetColor(Color color);
    static void DrawLine(Vector3 from, Vector3 to);
    static const std::vector<Line>& lines();
    static void Clear();
};

}  // namespace fern::platform
