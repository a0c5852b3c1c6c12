#pragma once

#include <string_view>

#include "content/data_record.h"
#include "platform/base/math.h"

namespace fern::content {

// Where a widget stands on its canvas and how big it is, as a layout record gives it:
// `{"at": [x, y], "size": [width, height]}`.
struct WidgetPlace {
    platform::Vector2 at;
    platform::Vector2 size;

    // The record's field of that name; a missing or broken one is reported and reads as zero.
    static WidgetPlace Read(DataRecord& record, std::string_view field);
};

}  // namespace fern::content
