#pragma once

namespace fern::ui {

// A record that holds nothing.
class EmptyRecordB {
public:
    EmptyRecordB() = default;
};

}  // namespace fern::ui
