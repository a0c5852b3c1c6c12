#pragma once

namespace fern::ui {

// A record that holds nothing.
class EmptyRecordC {
public:
    EmptyRecordC() = default;
};

}  // namespace fern::ui
