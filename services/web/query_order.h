#pragma once

#include <string>

namespace fern::services {

// One sort key of a query: a field and its direction (+1 ascending, -1 descending).
struct QueryOrder {
    std::string field;
    int direction = 1;

    // The field, with a minus sign in front when the direction is 0 or less.
    std::string ToString() const { return direction <= 0 ? "-" + field : field; }
};

}  // namespace fern::services
