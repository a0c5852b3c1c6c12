/*
 * Keeps the service address for the whole process, along with small text and check helpers. An
 * address source, when set, is asked on the next BaseUrl call and its answer is kept for later
 * calls. The address and the source have no lock.
 */
#include "services/web/service_common.h"

#include <utility>

#include "services/web/service_keys.h"

namespace fern::services {

namespace {

// Set on the main thread before any request is sent.
std::string& CurrentBaseUrl() {
    // Built on first use, so it is ready even for callers that run during static initialization.
    static std::string url(ServiceKeys::BaseUrl);
    return url;
}

std::function<std::string()>& BaseUrlSource() {
    static std::function<std::string()> source;
    return source;
}

}  // namespace

std::string ServiceCommon::BaseUrl() {
    if (BaseUrlSource()) {
        // Taken out first, so a source that asks for the address itself gets the one before.
        const std::function<std::string()> source = std::move(BaseUrlSource());
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        BaseUrlSource() = nullptr;
        CurrentBaseUrl() = source();
    }
    return CurrentBaseUrl();
}

void ServiceCommon::SetBaseUrl(std::string url) {
    BaseUrlSource() = nullptr;
    CurrentBaseUrl() = std::move(url);
}

void ServiceCommon::SetBaseUrlSource(std::function<std::string()> source) {
    BaseUrlSource() = std::move(source);
}

void ServiceCommon::RestoreProcessStart() {
    BaseUrlSource() = nullptr;
    CurrentBaseUrl() = std::string(ServiceKeys::BaseUrl);
}

std::string ServiceCommon::VersionText() {
    return std::string(ServiceKeys::ClientVersion);
}

bool ServiceCommon::IsNullOrEmpty(const platform::JsonNode* value) {
    if (!value || value->IsNull()) return true;
    const std::string* text = value->AsText();
    // Only an empty text counts as empty here; a number such as 0 does not.
    return text && text->empty();
}

std::optional<ServiceException> ServiceCommon::Require(bool flag, std::string_view message) {
    if (flag) return std::nullopt;
    return ServiceException(std::string(message));
}

std::string ServiceCommon::JoinWithDashes(std::string_view a, std::string_view b, std::string_view c,
                                          std::string_view d, std::string_view e, std::string_view f) {
    std::string text(a);
    // Empty parts keep their dash, so the result holds at least five dashes.
    for (std::string_view part : {b, c, d, e, f}) {
        text += '-';
        text += part;
    }
    return text;
}

}  // namespace fern::services
