/*
 * Holds the static state and the request builders of ServiceApi that need no template. The
 * builders only fill in a request; the client's identifier and key are added when it is sent.
 */
#include "services/web/service_api.h"

#include "platform/base/statics.h"

namespace fern::services {

std::optional<std::string> ServiceApi::AppId;
std::optional<std::string> ServiceApi::AppKey;
// Initialised for the effect of the call, which registers RestoreProcessStart while statics are
// being set up.
const bool ServiceApi::registered = platform::Statics::Register(&ServiceApi::RestoreProcessStart);

void ServiceApi::RestoreProcessStart() {
    AppId.reset();
    AppKey.reset();
}

void ServiceApi::Initialize(ServiceClient* client, std::optional<std::string> appId,
                            std::optional<std::string> appKey) {
    // There is no callback to tell, so a null client is passed over without an error.
    if (!client) return;
    // Stored in the client, from which SendWith reads them for each request.
    client->SetAppId(std::move(appId));
    client->SetAppKey(std::move(appKey));
}

std::shared_ptr<ServiceRequest> ServiceApi::SignIn(std::string userName, std::string password) {
    auto user = std::make_shared<ServiceUser>();
    user->SetUserName(std::move(userName));
    user->SetPassword(std::move(password));
    auto request = Make(ServiceRequestKind::LogIn, std::string(ServiceKeys::UserCollection));
    // The credentials travel as a user record in the payload.
    request->SetPayload(Data(std::move(user)));
    return request;
}

platform::RoutineHandle ServiceApi::GetServerTime(ServiceClient* client,
                                                  ServiceCallback<ServerTimeReply> callback) {
    return Send(client, ServiceRequest::CreateKind(ServiceRequestKind::ServerTime), std::move(callback));
}

std::shared_ptr<ServiceRequest> ServiceApi::UserField(ServiceRequestKind kind, std::string text) {
    auto user = std::make_shared<ServiceUser>();
    user->SetContactText(std::move(text));
    auto request = Make(kind, std::string(ServiceKeys::UserCollection));
    request->SetPayload(Data(std::move(user)));
    return request;
}

std::shared_ptr<ServiceRequest> ServiceApi::Fixed(ServiceRequestKind kind, Data data,
                                                  std::optional<std::string> collection) {
    auto request = ServiceRequest::CreateKind(kind);
    request->SetPayload(std::move(data));
    // Takes an optional, unlike Make, so that a request can go without a collection.
    request->SetCollection(std::move(collection));
    return request;
}

}  // namespace fern::services
