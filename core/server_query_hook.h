#pragma once

#include <optional>

#include "platform/base/statics.h"
#include "services/web/server_time_reply.h"
#include "services/web/service_callback.h"

namespace fern::core {

// A request of the server time whose answer is ignored, through the client the web-service hook publishes.
struct ServerQueryHook {
    static void Request();

private:
    static void Ignore(std::optional<services::ServerTimeReply> reply,
                       std::optional<services::ServiceException> error);
    static void RestoreProcessStart();

    // Made on the first request and kept.
    inline static services::ServiceCallback<services::ServerTimeReply> callback;
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::core
