#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/time/routine.h"
#include "services/web/service_call.h"
#include "services/web/service_callback.h"
#include "services/web/service_send_function.h"

namespace fern::services {

// What every ServiceApi operation sends through: it holds the application's identifier and key and runs a
// call's routine on its coroutine host with its transport's raw send.
class ServiceClient {
public:
    virtual ~ServiceClient() = default;

    virtual std::optional<std::string> AppId() const = 0;
    virtual void SetAppId(std::optional<std::string> id) = 0;
    virtual std::optional<std::string> AppKey() const = 0;
    virtual void SetAppKey(std::optional<std::string> key) = 0;

    virtual platform::Routine SendRaw(std::string url, std::string method, std::string contentType,
                                      std::optional<ServiceBytes> body, ServiceHeaders headers,
                                      ServiceReplyHandler handler) = 0;

    template <class T>
    platform::RoutineHandle Send(std::shared_ptr<ServiceCall<T>> call, ServiceCallback<T> callback) {
        if (Accept(call->sharedRequest())) return {};
        std::optional<platform::Routine> routine = CreateRoutine(*call, std::move(callback));
        if (!routine) return {};
        return StartOnHost(std::move(*routine));
    }

    template <class T>
    std::optional<platform::Routine> CreateRoutine(ServiceCall<T>& call, ServiceCallback<T> callback) {
        ServiceSendFunction send = [this](std::string url, std::string method, std::string contentType,
                                          std::optional<ServiceBytes> body, ServiceHeaders headers,
                                          ServiceReplyHandler handler) {
            return SendRaw(std::move(url), std::move(method), std::move(contentType), std::move(body),
                           std::move(headers), std::move(handler));
        };
        return call.Execute(send, std::move(callback));
    }

protected:
    // Runs the routine on the coroutine host, so it stops when the host goes.
    virtual platform::RoutineHandle StartOnHost(platform::Routine routine) = 0;
    // A client that keeps requests instead of sending them takes them here.
    virtual bool Accept(const std::shared_ptr<ServiceRequest>&) { return false; }
};

}  // namespace fern::services
