#pragma once

#include <optional>
#include <string>

#include "services/web/service_request.h"

namespace fern::services {

// The reading requests: GET, with the payload's fields as the query string (never its meta fields, so a
// user's session token is not put into an address).
class ServiceGetRequest : public ServiceRequest {
public:
    explicit ServiceGetRequest(PathBuilder pathBuilder);

    std::optional<std::string> GetUrl(std::optional<ServiceException>& fault) const override;
    std::string LogUrl() const override;

private:
    // key=value pairs joined by '&'; with `masked`, secrets (a sign-in's password) are masked.
    std::string QueryString(bool masked) const;
};

}  // namespace fern::services
