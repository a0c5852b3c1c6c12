/*
 * Turns each chainable facade call into a ServiceApi call on client_, passing the arguments along
 * and adding a callback. When a callback runs, it calls a virtual handler of the same facade
 * object. Several operations share one handler: creates, updates and deletes each have their own,
 * and the user actions another, so an override learns the outcome but not which operation or
 * record it belongs to.
 */
#include "services/web/service_facade.h"

#include <utility>

namespace fern::services {

using platform::JsonNode;

// The callback keeps a raw this, so the facade must outlive it and stay at the same address.
// Calling through the member pointer still dispatches virtually: &ServiceFacade::OnCreated reaches
// a derived class's override, not the empty base body.
ServiceCallback<JsonNode> ServiceFacade::Bind(void (ServiceFacade::*handler)(Result, Error)) {
    return [this, handler](Result result, Error error) {
        (this->*handler)(std::move(result), std::move(error));
    };
}

ServiceFacade& ServiceFacade::PostFixedA(Data data) {
    ServiceApi::PostFixedA<JsonNode>(&client_, std::move(data), Bind(&ServiceFacade::OnFixedAResult));
    return *this;
}

ServiceFacade& ServiceFacade::CreateObject(std::string collection, Data data) {
    ServiceApi::CreateObject<JsonNode>(&client_, std::move(collection), std::move(data),
                                       Bind(&ServiceFacade::OnCreated));
    return *this;
}

ServiceFacade& ServiceFacade::DeleteObject(std::string collection, std::string objectId) {
    ServiceApi::DeleteObject<JsonNode>(&client_, std::move(collection), std::move(objectId),
                                       Bind(&ServiceFacade::OnDeleted));
    return *this;
}

// Users and records share OnDeleted, so this answer looks like that of DeleteObject. The session
// token is passed on as given, absent included; nothing here fills it in from the current user.
ServiceFacade& ServiceFacade::DeleteUser(std::string userId, std::optional<std::string> sessionToken) {
    ServiceApi::DeleteUser<JsonNode>(&client_, std::move(userId), std::move(sessionToken),
                                     Bind(&ServiceFacade::OnDeleted));
    return *this;
}

ServiceFacade& ServiceFacade::PostUserFieldB(std::string value) {
    ServiceApi::PostUserFieldB<JsonNode>(&client_, std::move(value),
                                         Bind(&ServiceFacade::OnUserActionResult));
    return *this;
}

ServiceFacade& ServiceFacade::SendKeyedRequest(std::string value) {
    ServiceApi::SendKeyedRequest<JsonNode>(&client_, std::move(value),
                                           Bind(&ServiceFacade::OnUserActionResult));
    return *this;
}

// The answer is read as a ServiceUser, but OnUserResult takes a JsonNode, so a lambda sits between
// the two and holds its own copy of the bound handler.
ServiceFacade& ServiceFacade::GetUserWithFields(std::string first, std::string second) {
    auto handler = Bind(&ServiceFacade::OnUserResult);
    ServiceApi::GetUserWithFields(&client_, std::move(first), std::move(second),
                                  [handler](std::optional<ServiceUser> user, Error error) {
                                      // Only presence gets through: a user read gives a default
                                      // JsonNode, no user gives no result. A handler that needs
                                      // the user's fields has to use the GetUserWithFields<T>
                                      // template, which answers OnTypedResult with the value
                                      // itself.
                                      handler(user ? std::optional<JsonNode>(JsonNode()) : std::nullopt,
                                              std::move(error));
                                  });
    return *this;
}

ServiceFacade& ServiceFacade::PostFixedC(Data data) {
    ServiceApi::PostFixedC<JsonNode>(&client_, std::move(data), Bind(&ServiceFacade::OnUserActionResult));
    return *this;
}

ServiceFacade& ServiceFacade::PostUserFieldA(std::string value) {
    ServiceApi::PostUserFieldA<JsonNode>(&client_, std::move(value),
                                         Bind(&ServiceFacade::OnUserActionResult));
    return *this;
}

ServiceFacade& ServiceFacade::PostCollectionTyped(std::shared_ptr<const ServiceUser> user) {
    ServiceApi::PostCollectionTyped<JsonNode>(&client_, std::move(user), Bind(&ServiceFacade::OnUserResult));
    return *this;
}

ServiceFacade& ServiceFacade::PostFixedB(Data data) {
    ServiceApi::PostFixedB<JsonNode>(&client_, std::move(data), Bind(&ServiceFacade::OnFixedBResult));
    return *this;
}

ServiceFacade& ServiceFacade::UpdateObject(std::string collection, std::string objectId, Data data) {
    ServiceApi::UpdateObject<JsonNode>(&client_, std::move(collection), std::move(objectId), std::move(data),
                                       Bind(&ServiceFacade::OnUpdated));
    return *this;
}

ServiceFacade& ServiceFacade::UpdateUser(std::string userId, Data data,
                                         std::optional<std::string> sessionToken) {
    ServiceApi::UpdateUser<JsonNode>(&client_, std::move(userId), std::move(data), std::move(sessionToken),
                                     Bind(&ServiceFacade::OnUpdated));
    return *this;
}

ServiceFacade& ServiceFacade::CreateTyped(std::shared_ptr<const ServiceObject> record) {
    ServiceApi::CreateTyped<JsonNode>(&client_, std::move(record), Bind(&ServiceFacade::OnCreated));
    return *this;
}

ServiceFacade& ServiceFacade::DeleteTyped(const ServiceObject& record) {
    ServiceApi::DeleteTyped<JsonNode>(&client_, record, Bind(&ServiceFacade::OnDeleted));
    return *this;
}

ServiceFacade& ServiceFacade::UpdateTyped(std::shared_ptr<const ServiceObject> record) {
    ServiceApi::UpdateTyped<JsonNode>(&client_, std::move(record), Bind(&ServiceFacade::OnUpdated));
    return *this;
}

// A std::shared_ptr<const ServiceUser> picks this overload as an exact match, even where it would
// also convert to a record pointer.
ServiceFacade& ServiceFacade::UpdateTyped(std::shared_ptr<const ServiceUser> user) {
    ServiceApi::UpdateTyped<JsonNode>(&client_, std::move(user), Bind(&ServiceFacade::OnUpdated));
    return *this;
}

}  // namespace fern::services
