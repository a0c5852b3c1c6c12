#pragma once

namespace fern::services {

// A record of the reply wrappers with nothing in it, kept because the client's public surface names it.
struct EmptyServiceRecordD {
    EmptyServiceRecordD() = default;
};

}  // namespace fern::services
