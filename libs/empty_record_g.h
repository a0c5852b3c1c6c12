#pragma once

namespace fern::libs {

// A record with nothing in it, kept because the skeleton samples' assets name it.
struct EmptyRecordG {
    EmptyRecordG() = default;
};

}  // namespace fern::libs
