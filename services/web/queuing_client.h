#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/web/service_client.h"

namespace fern::services {

// A client that keeps the requests sent through it, in order, instead of handing them to a transport.
class QueuingClient : public ServiceClient {
public:
    std::optional<std::string> AppId() const override { return appId_; }
    void SetAppId(std::optional<std::string> id) override { appId_ = std::move(id); }
    std::optional<std::string> AppKey() const override { return appKey_; }
    void SetAppKey(std::optional<std::string> key) override { appKey_ = std::move(key); }

    // Never reached: every request is kept.
    platform::Routine SendRaw(std::string url, std::string method, std::string contentType,
                              std::optional<ServiceBytes> body, ServiceHeaders headers,
                              ServiceReplyHandler handler) override;

    const std::vector<std::shared_ptr<ServiceRequest>>& requests() const { return requests_; }

protected:
    platform::RoutineHandle StartOnHost(platform::Routine routine) override;
    bool Accept(const std::shared_ptr<ServiceRequest>& request) override;

private:
    std::optional<std::string> appId_;
    std::optional<std::string> appKey_;
    std::vector<std::shared_ptr<ServiceRequest>> requests_;
};

}  // namespace fern::services
