/*
 * Builds the address of a GET request: base and path first, then the payload's fields as an
 * encoded query. GetUrl and LogUrl share the same steps, but LogUrl masks secret values and
 * ignores a fault, so its text is for log lines only.
 */
#include "services/web/service_get_request.h"

#include <string>
#include <string_view>

#include "services/web/field_bag.h"
#include "services/web/service_call_keys.h"
#include "services/web/service_keys.h"
#include "services/web/service_log_mask.h"
#include "services/web/service_serializer.h"
#include "services/web/service_util.h"

namespace fern::services {

namespace {

// Texts travel as they are; numbers, flags, lists and dictionaries as their JSON text.
std::string ServiceGetRequestValueText(const FieldValue& value) {
    if (const std::string* text = value.As<std::string>()) return *text;
    // A text kept as raw JSON is unwrapped too; serialized, it would gain quotes.
    if (const platform::JsonNode* raw = value.As<platform::JsonNode>())
        if (const std::string* text = raw->AsText()) return *text;
    return ServiceSerializer::Serialize(value);
}

// Fills the pair format's two slots in order.
std::string ServiceGetRequestPair(std::string_view key, std::string_view value) {
    std::string pair(ServiceCallKeys::QueryPairFormat);
    const std::size_t first = pair.find("{}");
    pair.replace(first, 2, key);
    // The search starts past the inserted key, so a "{}" inside the key is not taken for the
    // second slot. With "{}={}", key "limit" and value "10", it starts at 5 and gives "limit=10".
    pair.replace(pair.find("{}", first + key.size()), 2, value);
    return pair;
}

}  // namespace

ServiceGetRequest::ServiceGetRequest(PathBuilder pathBuilder) : ServiceRequest("GET", pathBuilder) {}

std::string ServiceGetRequest::QueryString(bool masked) const {
    std::string buffer;
    const FieldWriter* payload = writer();
    if (!payload) return buffer;
    FieldBag bag;
    payload->WriteTo(bag, false);
    for (const auto& [key, value] : bag.entries()) {
        const std::string text = masked && ServiceLogMask::IsSecretKey(key)
                                     ? std::string(ServiceKeys::MaskedSecret)
                                     : ServiceGetRequestValueText(value);
        // An empty buffer gets no '&', so none leads the query.
        if (buffer.size() >= 2) buffer += '&';
        buffer += ServiceGetRequestPair(ServiceUtil::UrlEncode(key), ServiceUtil::UrlEncode(text));
    }
    return buffer;
}

std::optional<std::string> ServiceGetRequest::GetUrl(std::optional<ServiceException>& fault) const {
    std::optional<std::string> url = BaseAndPath(fault);
    // Without a base and path there is no address; fault is BaseAndPath's to fill.
    if (!url) return url;
    const std::string query = QueryString(false);
    if (query.size() >= 2) *url += "?" + query;
    return url;
}

std::string ServiceGetRequest::LogUrl() const {
    std::optional<ServiceException> fault;
    std::string url = BaseAndPath(fault).value_or("");
    const std::string query = QueryString(true);
    if (query.size() >= 2) url += "?" + query;
    return url;
}

}  // namespace fern::services
