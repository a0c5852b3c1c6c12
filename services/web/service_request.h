#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/enum_names.h"
#include "services/web/field_writer.h"
#include "services/web/service_exception.h"
#include "services/web/service_reference.h"

namespace fern::services {

// The sixteen requests the client can make, numbered as the service's path table is.
enum class ServiceRequestKind {
    CreateObject = 0,
    GetObject = 1,
    FindObjects = 2,
    UpdateObject = 3,
    DeleteObject = 4,
    SignUp = 5,
    LogIn = 6,
    UserFieldA = 7,
    UserFieldB = 8,
    UploadFile = 9,
    KeyedRequest = 10,
    FixedB = 11,
    FixedA = 12,
    ServerFunction = 13,
    FixedC = 14,
    ServerTime = 15,
};

constexpr auto EnumNamesOf(ServiceRequestKind) {
    using K = ServiceRequestKind;
    return platform::MakeEnumTable<K>({{K::CreateObject, "CreateObject"},
                                       {K::GetObject, "GetObject"},
                                       {K::FindObjects, "FindObjects"},
                                       {K::UpdateObject, "UpdateObject"},
                                       {K::DeleteObject, "DeleteObject"},
                                       {K::SignUp, "SignUp"},
                                       {K::LogIn, "LogIn"},
                                       {K::UserFieldA, "UserFieldA"},
                                       {K::UserFieldB, "UserFieldB"},
                                       {K::UploadFile, "UploadFile"},
                                       {K::KeyedRequest, "KeyedRequest"},
                                       {K::FixedB, "FixedB"},
                                       {K::FixedA, "FixedA"},
                                       {K::ServerFunction, "ServerFunction"},
                                       {K::FixedC, "FixedC"},
                                       {K::ServerTime, "ServerTime"}});
}

// A request's data: a record, query or dictionary that writes its fields, a file to upload, or nothing.
using ServicePayload =
    std::variant<std::monostate, std::shared_ptr<const FieldWriter>, std::shared_ptr<ServiceReference>>;

// One request to the service. Its kind fixes the method and how its path is built; every text a caller gives
// that goes into the path is percent-escaped, so a collection or an id cannot change which path is asked for.
class ServiceRequest {
public:
    // A fault is a request that cannot be made (a collection the service does not reserve, a payload of the
    // wrong kind): the path is then empty and `fault` says why.
    using PathBuilder = std::string (*)(const ServiceRequest&, std::optional<ServiceException>& fault);

    ServiceRequest(std::string method, PathBuilder pathBuilder);
    virtual ~ServiceRequest() = default;

    static std::shared_ptr<ServiceRequest> CreateKind(ServiceRequestKind kind);

    // The base address and the path; none (and `fault`) when either cannot be used.
    virtual std::optional<std::string> GetUrl(std::optional<ServiceException>& fault) const;
    // The address as a log line may show it: no secret in it.
    virtual std::string LogUrl() const;
    static std::string CollectionPath(std::string_view name, std::optional<ServiceException>& fault);
    // One escaped path segment.
    static std::string Segment(std::string_view text);

    ServiceRequestKind kind() const { return kind_; }
    const std::string& method() const { return method_; }
    const std::optional<std::string>& appId() const { return appId_; }
    void SetAppId(std::optional<std::string> id) { appId_ = std::move(id); }
    const std::optional<std::string>& appKey() const { return appKey_; }
    void SetAppKey(std::optional<std::string> key) { appKey_ = std::move(key); }
    const std::optional<std::string>& extraHeaderValue() const { return extraHeaderValue_; }
    const std::string& contentType() const { return contentType_; }
    const ServicePayload& payload() const { return payload_; }
    void SetPayload(ServicePayload payload) { payload_ = std::move(payload); }
    // The payload when it writes fields, else none.
    const FieldWriter* writer() const;
    const std::optional<std::string>& sessionToken() const { return sessionToken_; }
    void SetSessionToken(std::optional<std::string> token) { sessionToken_ = std::move(token); }
    const std::optional<std::string>& functionName() const { return functionName_; }
    void SetFunctionName(std::optional<std::string> name) { functionName_ = std::move(name); }
    const std::optional<std::string>& objectId() const { return objectId_; }
    void SetObjectId(std::optional<std::string> id) { objectId_ = std::move(id); }
    const std::optional<std::string>& collection() const { return collection_; }
    void SetCollection(std::optional<std::string> name) { collection_ = std::move(name); }

protected:
    void SetKind(ServiceRequestKind kind) { kind_ = kind; }
    // The base address and the path, before any query.
    std::optional<std::string> BaseAndPath(std::optional<ServiceException>& fault) const;

private:
    ServiceRequestKind kind_ = ServiceRequestKind::CreateObject;
    PathBuilder pathBuilder_;
    std::string method_;
    std::optional<std::string> appId_;
    std::optional<std::string> appKey_;
    std::optional<std::string> extraHeaderValue_;
    std::string contentType_;
    ServicePayload payload_;
    std::optional<std::string> sessionToken_;
    std::optional<std::string> functionName_;
    std::optional<std::string> objectId_;
    std::optional<std::string> collection_;
};

}  // namespace fern::services
