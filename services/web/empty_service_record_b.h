#pragma once

namespace fern::services {

// A record of the data layer with nothing in it, kept because the client's public surface names it.
struct EmptyServiceRecordB {
    EmptyServiceRecordB() = default;
};

}  // namespace fern::services
