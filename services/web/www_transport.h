#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/objects/behaviour.h"
#include "services/web/service_client.h"

namespace fern::services {

// The client the game uses: a scene component that sends each request as one engine web request, driven by
// a routine on itself. The routine stops, and its web request is aborted without a word, when the component
// is destroyed or its object deactivated.
class WwwTransport : public platform::Behaviour, public ServiceClient {
public:
    // Set in the scene or through the setters.
    std::optional<std::string> appId;
    std::optional<std::string> appKey;

    WwwTransport();

    std::optional<std::string> AppId() const override { return appId; }
    void SetAppId(std::optional<std::string> id) override;
    std::optional<std::string> AppKey() const override { return appKey; }
    void SetAppKey(std::optional<std::string> key) override;

    // The component request routines run on, so they stop when it goes: the transport itself.
    platform::Behaviour* coroutineHost() const { return coroutineHost_; }

    using ServiceClient::Send;
    // Adds the content type and the real method to the headers; the routine it returns sends the request.
    platform::Routine Send(std::string url, std::string method, std::string contentType,
                           std::optional<ServiceBytes> body, ServiceHeaders headers,
                           ServiceReplyHandler handler);
    // The client's raw send, which is Send.
    platform::Routine SendRaw(std::string url, std::string method, std::string contentType,
                              std::optional<ServiceBytes> body, ServiceHeaders headers,
                              ServiceReplyHandler handler) override;
    platform::Routine SendRoutine(std::string url, std::string method, std::optional<ServiceBytes> body,
                                  ServiceHeaders headers, ServiceReplyHandler handler);

    // The status number of a status line ("HTTP/1.1 404 Not Found" -> 404); none when it cannot be read.
    static std::optional<int> StatusOf(std::string_view statusLine);

protected:
    platform::RoutineHandle StartOnHost(platform::Routine routine) override;

private:
    // Put: an absent value is not added; a key already there is replaced, with a log line.
    static void PutHeader(ServiceHeaders& headers, std::string_view name, std::optional<std::string> value);

    platform::Behaviour* coroutineHost_;
};

}  // namespace fern::services
