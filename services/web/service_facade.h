/*
 * Queues service operations on a client of its own and routes their outcomes to protected virtual
 * handlers. Plain methods bind a handler chosen by the kind of operation and pass it a JsonNode;
 * the templates go through BindTyped, which packs their T into a std::any for one common handler.
 * Callbacks hold the facade's address, so it must stay alive and in place for as long as one of
 * them may run.
 */
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/json/json_node.h"
#include "services/web/queuing_client.h"
#include "services/web/service_api.h"

namespace fern::services {

// Collects web-service operations instead of sending them: each goes to the facade's own queuing client with
// a callback bound to one of the result handlers below, which a class deriving from it gives behaviour.
class ServiceFacade {
public:
    using Result = std::optional<platform::JsonNode>;
    using Error = std::optional<ServiceException>;
    using Data = ServiceApi::Data;

    virtual ~ServiceFacade() = default;

    // client_ is private, so a derived class too gets only this const view and adds operations
    // through the methods below.
    const QueuingClient& client() const { return client_; }

    ServiceFacade& PostFixedA(Data data);
    ServiceFacade& CreateObject(std::string collection, Data data);
    ServiceFacade& DeleteObject(std::string collection, std::string objectId);
    ServiceFacade& DeleteUser(std::string userId, std::optional<std::string> sessionToken);
    ServiceFacade& PostUserFieldB(std::string value);
    ServiceFacade& SendKeyedRequest(std::string value);
    ServiceFacade& GetUserWithFields(std::string first, std::string second);
    ServiceFacade& PostFixedC(Data data);
    ServiceFacade& PostUserFieldA(std::string value);
    ServiceFacade& PostCollectionTyped(std::shared_ptr<const ServiceUser> user);
    ServiceFacade& PostFixedB(Data data);
    ServiceFacade& UpdateObject(std::string collection, std::string objectId, Data data);
    ServiceFacade& UpdateUser(std::string userId, Data data, std::optional<std::string> sessionToken);
    ServiceFacade& CreateTyped(std::shared_ptr<const ServiceObject> record);
    ServiceFacade& DeleteTyped(const ServiceObject& record);
    ServiceFacade& UpdateTyped(std::shared_ptr<const ServiceObject> record);
    ServiceFacade& UpdateTyped(std::shared_ptr<const ServiceUser> user);

    // The typed reading operations; each answers OnTypedResult with its result of type T.
    template <class T>
    ServiceFacade& FetchTyped(const ServiceObject& record) {
        ServiceApi::FetchTyped<T>(&client_, record, BindTyped<T>());
        return *this;
    }
    template <class T>
    ServiceFacade& FindTyped(std::string collection, Data query) {
        ServiceApi::FindObjects<T>(&client_, std::move(collection), std::move(query), BindTyped<T>());
        return *this;
    }
    template <class T>
    ServiceFacade& GetTyped(std::string collection, std::string objectId) {
        ServiceApi::GetObject<T>(&client_, std::move(collection), std::move(objectId), BindTyped<T>());
        return *this;
    }
    // arguments is handed on as a raw pointer; the facade neither owns it nor tests it for null.
    template <class T>
    ServiceFacade& PostNamedTyped(std::string functionName, const FieldDictionary* arguments) {
        ServiceApi::PostNamed<T>(&client_, std::move(functionName), arguments, BindTyped<T>());
        return *this;
    }
    // T occurs in no parameter, so the caller must name it: PostNamedTyped<int>("f") ends in
    // OnTypedResult with a std::any that holds an int.
    template <class T>
    ServiceFacade& PostNamedTyped(std::string functionName) {
        ServiceApi::PostNamed<T>(&client_, std::move(functionName), BindTyped<T>());
        return *this;
    }
    // The typed user operations: sign-up and sign-in read as T.
    template <class T>
    ServiceFacade& PostCollectionTyped(std::shared_ptr<const ServiceUser> user) {
        ServiceApi::PostCollectionTyped<T>(&client_, std::move(user), BindTyped<T>());
        return *this;
    }
    template <class T>
    ServiceFacade& GetUserWithFields(std::string first, std::string second) {
        ServiceApi::GetUserWithFields<T>(&client_, std::move(first), std::move(second), BindTyped<T>());
        return *this;
    }

protected:
    // The empty bodies let a derived class override only what it needs, but an outcome without an
    // override is dropped silently, its error included.
    virtual void OnFixedAResult(Result, Error) {}
    virtual void OnCreated(Result, Error) {}
    virtual void OnDeleted(Result, Error) {}
    virtual void OnUserActionResult(Result, Error) {}
    virtual void OnUserResult(Result, Error) {}
    virtual void OnFixedBResult(Result, Error) {}
    virtual void OnUpdated(Result, Error) {}
    // The typed operations' handler: the result as the T its operation read (empty on failure).
    virtual void OnTypedResult(std::any, Error) {}

private:
    ServiceCallback<platform::JsonNode> Bind(void (ServiceFacade::*handler)(Result, Error));
    // The std::any holds exactly T, so the handler must any_cast to that type: an int read with
    // any_cast<long> fails. No result gives an empty std::any, which has_value() tells apart from
    // a value. T must be copyable, as std::any demands.
    template <class T>
    ServiceCallback<T> BindTyped() {
        return [this](std::optional<T> result, Error error) {
            OnTypedResult(result ? std::any(std::move(*result)) : std::any(), std::move(error));
        };
    }

    // Held by value, so the queue ends with the facade.
    QueuingClient client_;
};

}  // namespace fern::services
