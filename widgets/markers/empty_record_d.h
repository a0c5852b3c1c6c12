#pragma once

namespace fern::ui {

// A record that holds nothing.
class EmptyRecordD {
public:
    EmptyRecordD() = default;
};

}  // namespace fern::ui
