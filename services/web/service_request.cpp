/*
 * Builds the method and address of a request to the service. CreateKind looks the kind up in a
 * table of method, path builder and reading flag, and makes the request from that row. GetUrl
 * later runs the stored builder and puts the base address in front. The builders read the
 * collection, id, function name or payload only at that moment, so these must be set before the
 * address is asked for. What goes wrong on the way travels through the fault argument.
 */
#include "services/web/service_request.h"

#include <array>
#include <utility>

#include "services/web/service_call_keys.h"
#include "services/web/service_common.h"
#include "services/web/service_dictionary.h"
#include "services/web/service_get_request.h"
#include "services/web/service_keys.h"
#include "services/web/service_util.h"

namespace fern::services {

namespace {

using K = ServiceCallKeys;

std::string ServiceRequestCollection(const ServiceRequest& r, std::optional<ServiceException>& fault) {
    return ServiceRequest::CollectionPath(r.collection().value_or(""), fault);
}

std::string ServiceRequestObject(const ServiceRequest& r, std::optional<ServiceException>& fault) {
    const std::string collection = ServiceRequestCollection(r, fault);
    // A path must be empty after a fault, so the id is not appended to a failed collection path.
    if (fault) return {};
    return collection + "/" + ServiceRequest::Segment(r.objectId().value_or(""));
}

std::string ServiceRequestLogIn(const ServiceRequest&, std::optional<ServiceException>&) {
    return std::string(K::LogInPath);
}

std::string ServiceRequestUserFieldA(const ServiceRequest&, std::optional<ServiceException>&) {
    return std::string(K::UserFieldPathA);
}

std::string ServiceRequestUserFieldB(const ServiceRequest&, std::optional<ServiceException>&) {
    return std::string(K::UserFieldPathB);
}

std::string ServiceRequestUpload(const ServiceRequest& r, std::optional<ServiceException>& fault) {
    const auto* reference = std::get_if<std::shared_ptr<ServiceReference>>(&r.payload());
    // The first test catches a payload of another kind, the second a file payload whose pointer is
    // null.
    if (!reference || !*reference) {
        fault = ServiceException(std::string(K::BadPayloadMessage));
        return {};
    }
    return std::string(K::FilePathPrefix) + ServiceRequest::Segment((*reference)->ToString());
}

std::string ServiceRequestKeyed(const ServiceRequest& r, std::optional<ServiceException>& fault) {
    // writer() gives null for a file or an absent payload, and the cast keeps null as null, so one
    // test covers these and a writer of another type.
    const auto* dictionary = dynamic_cast<const ServiceDictionary*>(r.writer());
    if (!dictionary) {
        fault = ServiceException(std::string(K::BadPayloadMessage));
        return {};
    }
    // Stays empty when the id is missing or is not text; neither is a fault here.
    std::string value;
    if (const FieldValue* entry = dictionary->Find(ServiceKeys::ObjectIdKey))
        if (const std::string* text = entry->As<std::string>()) value = *text;
    return std::string(K::FilePathPrefix) + ServiceRequest::Segment(value);
}

std::string ServiceRequestFixedA(const ServiceRequest&, std::optional<ServiceException>&) {
    return std::string(K::FixedPathA);
}

std::string ServiceRequestFixedB(const ServiceRequest&, std::optional<ServiceException>&) {
    return std::string(K::FixedPathB);
}

std::string ServiceRequestFixedC(const ServiceRequest&, std::optional<ServiceException>&) {
    return std::string(K::FixedPathC);
}

std::string ServiceRequestFunction(const ServiceRequest& r, std::optional<ServiceException>&) {
    return std::string(K::FunctionPathPrefix) + ServiceRequest::Segment(r.functionName().value_or(""));
}

std::string ServiceRequestServerTime(const ServiceRequest&, std::optional<ServiceException>&) {
    return std::string(K::ServerTimePath);
}

// One row of the table below. The numeric value of the kind is the index, so the rows must stay in
// the order of ServiceRequestKind: FindObjects is 2 and takes the third row, a GET on the
// collection path with reading true.
struct ServiceRequestRow {
    const char* method;
    ServiceRequest::PathBuilder path;
    bool reading;
};

// By kind.
const std::array<ServiceRequestRow, 16> kServiceRequestRows = {{
    {"POST", &ServiceRequestCollection, false},
    {"GET", &ServiceRequestObject, false},
    {"GET", &ServiceRequestCollection, true},
    {"PUT", &ServiceRequestObject, false},
    {"DELETE", &ServiceRequestObject, false},
    {"POST", &ServiceRequestCollection, false},
    {"GET", &ServiceRequestLogIn, true},
    {"POST", &ServiceRequestUserFieldA, false},
    {"POST", &ServiceRequestUserFieldB, false},
    {"POST", &ServiceRequestUpload, false},
    {K::KeyedMethod.data(), &ServiceRequestKeyed, false},
    {"POST", &ServiceRequestFixedB, false},
    {"POST", &ServiceRequestFixedA, false},
    {"POST", &ServiceRequestFunction, false},
    {"POST", &ServiceRequestFixedC, false},
    {"GET", &ServiceRequestServerTime, true},
}};

bool ServiceRequestIsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

// The builder must not be null, because BaseAndPath calls it without a test.
ServiceRequest::ServiceRequest(std::string method, PathBuilder pathBuilder)
    : pathBuilder_(pathBuilder), method_(std::move(method)), contentType_(K::DefaultContentType) {}

std::shared_ptr<ServiceRequest> ServiceRequest::CreateKind(ServiceRequestKind kind) {
    const ServiceRequestRow& row = kServiceRequestRows[static_cast<std::size_t>(kind)];
    // A reading row becomes a ServiceGetRequest, which is given only the path builder; the method
    // in such a row is not passed on. GetObject is a GET too, but its flag is false, so it stays a
    // plain request.
    std::shared_ptr<ServiceRequest> request = row.reading
                                                  ? std::make_shared<ServiceGetRequest>(row.path)
                                                  : std::make_shared<ServiceRequest>(row.method, row.path);
    // Neither constructor call above is given the kind, so it has to be set here.
    request->SetKind(kind);
    return request;
}

const FieldWriter* ServiceRequest::writer() const {
    const auto* writer = std::get_if<std::shared_ptr<const FieldWriter>>(&payload_);
    return writer ? writer->get() : nullptr;
}

std::string ServiceRequest::Segment(std::string_view text) {
    return ServiceUtil::UrlEncode(text);
}

std::string ServiceRequest::CollectionPath(std::string_view name, std::optional<ServiceException>& fault) {
    // A name without the marker is an ordinary collection and is escaped. A name with it must
    // equal one of three reserved names, each with its own fixed path; another one sets the fault
    // and gives no path.
    if (!name.starts_with(ServiceKeys::ReservedMarker))
        return std::string(K::CollectionPathPrefix) + Segment(name);
    if (name == ServiceKeys::ReservedCollectionA) return std::string(K::ReservedPathA);
    if (name == ServiceKeys::UserCollection) return std::string(K::UserPath);
    if (name == ServiceKeys::ReservedCollectionB) return std::string(K::ReservedPathB);
    fault = ServiceException(std::string(K::BadCollectionMessage) + std::string(name));
    return {};
}

std::optional<std::string> ServiceRequest::BaseAndPath(std::optional<ServiceException>& fault) const {
    const std::string base = ServiceCommon::BaseUrl();
    if (!ServiceRequestIsWebAddress(base)) {
        fault = ServiceException(std::string(K::BadAddressMessage) + base);
        return std::nullopt;
    }
    std::string path = pathBuilder_(*this, fault);
    // This also stops on a fault left set from an earlier call, so the caller must pass an empty
    // one.
    if (fault) return std::nullopt;
    return base + path;
}

std::optional<std::string> ServiceRequest::GetUrl(std::optional<ServiceException>& fault) const {
    return BaseAndPath(fault);
}

std::string ServiceRequest::LogUrl() const {
    std::optional<ServiceException> fault;
    // Calls BaseAndPath and not the virtual GetUrl, so what an override adds there stays out of
    // this text. A fault is dropped and gives an empty text.
    return BaseAndPath(fault).value_or("");
}

}  // namespace fern::services
