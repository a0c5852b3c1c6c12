#pragma once

namespace fern::services {

// A record of the reply wrappers with nothing in it, kept because the client's public surface names it.
struct EmptyServiceRecordC {
    EmptyServiceRecordC() = default;
};

}  // namespace fern::services
