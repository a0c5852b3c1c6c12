#pragma once

namespace fern::ui {

// A record that holds nothing.
class EmptyRecordA {
public:
    EmptyRecordA() = default;
};

}  // namespace fern::ui
