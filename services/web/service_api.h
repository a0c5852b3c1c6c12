/*
 * Turns typed service operations into requests and hands them to a client as calls. An operation
 * picks a kind, fills in what that kind needs, such as collection, id or payload, and passes
 * through Send or SendFile to SendWith, which adds the client's identifier and key. The variants
 * that take a record read the collection and id from it, and updating or deleting a user is
 * redirected to a form that needs a session token. Checks that fail here end in Refuse, which
 * answers the callback and returns an empty handle.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "services/web/field_value.h"
#include "services/web/server_time_reply.h"
#include "services/web/service_call.h"
#include "services/web/service_call_keys.h"
#include "services/web/service_callback.h"
#include "services/web/service_client.h"
#include "services/web/service_dictionary.h"
#include "services/web/service_file_record.h"
#include "services/web/service_keys.h"
#include "services/web/service_object.h"
#include "services/web/service_reference.h"
#include "services/web/service_request.h"
#include "services/web/service_user.h"

namespace fern::services {

// One operation per service call. Each builds its request and sends it through the client given; whatever
// keeps a request from being made (no client, a missing token, a bad collection, no credentials) reaches the
// callback once as an error, and nothing is sent.
struct ServiceApi {
    using Data = std::shared_ptr<const FieldWriter>;

    // Mirrors of the last identifier and key a transport was given; no request reads them.
    static std::optional<std::string> AppId;
    static std::optional<std::string> AppKey;

    static void Initialize(ServiceClient* client, std::optional<std::string> appId,
                           std::optional<std::string> appKey);

    // T is the type of result the callback receives and is independent of the payload, which can
    // be any writer. The payload is shared, so it lives as long as the request holds it.
    template <class T>
    static platform::RoutineHandle CreateObject(ServiceClient* client, std::string collection, Data data,
                                                ServiceCallback<T> callback) {
        auto request = Make(ServiceRequestKind::CreateObject, std::move(collection));
        request->SetPayload(std::move(data));
        return Send(client, std::move(request), std::move(callback));
    }
    // The record must not be null, as its collection name is read before anything else.
    template <class T, class R>
    static platform::RoutineHandle CreateTyped(ServiceClient* client, std::shared_ptr<const R> record,
                                               ServiceCallback<T> callback) {
        // Read in a statement of its own because record is moved in the next one. Function
        // arguments have no fixed order of evaluation, so asking for the name there could use an
        // emptied pointer.
        std::string collection = record->CollectionName();
        return CreateObject<T>(client, std::move(collection), std::move(record), std::move(callback));
    }

    template <class T>
    static platform::RoutineHandle GetObject(ServiceClient* client, std::string collection,
                                             std::string objectId, ServiceCallback<T> callback) {
        auto request = Make(ServiceRequestKind::GetObject, std::move(collection));
        request->SetObjectId(std::move(objectId));
        return Send(client, std::move(request), std::move(callback));
    }
    // Uses only the record's collection and id. The fetched object goes to the callback, and the
    // record passed in is not filled.
    template <class T>
    static platform::RoutineHandle FetchTyped(ServiceClient* client, const ServiceObject& record,
                                              ServiceCallback<T> callback) {
        // GetObject takes a plain string, so an absent id is passed as an empty one.
        return GetObject<T>(client, record.CollectionName(), record.objectId().value_or(""),
                            std::move(callback));
    }

    // The query is itself a writer and takes the payload slot that a record's data has in
    // CreateObject.
    template <class T>
    static platform::RoutineHandle FindObjects(ServiceClient* client, std::string collection, Data query,
                                               ServiceCallback<T> callback) {
        auto request = Make(ServiceRequestKind::FindObjects, std::move(collection));
        request->SetPayload(std::move(query));
        return Send(client, std::move(request), std::move(callback));
    }

    // Sets no session token; UpdateUser is the form that does.
    template <class T>
    static platform::RoutineHandle UpdateObject(ServiceClient* client, std::string collection,
                                                std::string objectId, Data data,
                                                ServiceCallback<T> callback) {
        auto request = Make(ServiceRequestKind::UpdateObject, std::move(collection));
        request->SetObjectId(std::move(objectId));
        request->SetPayload(std::move(data));
        return Send(client, std::move(request), std::move(callback));
    }
    template <class T>
    static platform::RoutineHandle UpdateUser(ServiceClient* client, std::string userId, Data data,
                                              std::optional<std::string> sessionToken,
                                              ServiceCallback<T> callback) {
        // Tested before a request is built. HasToken has already answered the callback when it
        // returns false, so only an empty handle is left to return.
        if (!HasToken(sessionToken, callback)) return {};
        auto request = Make(ServiceRequestKind::UpdateObject, std::string(ServiceKeys::UserCollection));
        request->SetObjectId(std::move(userId));
        request->SetPayload(std::move(data));
        request->SetSessionToken(std::move(sessionToken));
        return Send(client, std::move(request), std::move(callback));
    }
    // A user, whatever the pointer's static type, is updated as a user: with its own id and session token.
    template <class T, class R>
    static platform::RoutineHandle UpdateTyped(ServiceClient* client, std::shared_ptr<const R> record,
                                               ServiceCallback<T> callback) {
        // The cast goes by the object's runtime type and shares ownership with record, so user can
        // be handed on as the payload by itself.
        if (auto user = std::dynamic_pointer_cast<const ServiceUser>(record)) {
            // The id and token are copied out first because user is moved in the call below, whose
            // arguments may be evaluated in any order.
            std::string id = user->objectId().value_or("");
            std::optional<std::string> token = user->sessionToken();
            return UpdateUser<T>(client, std::move(id), Data(std::move(user)), std::move(token),
                                 std::move(callback));
        }
        // Taken before record is moved, for the same reason as in the user branch.
        std::string collection = record->CollectionName();
        std::string id = record->objectId().value_or("");
        return UpdateObject<T>(client, std::move(collection), std::move(id), std::move(record),
                               std::move(callback));
    }

    // Carries no payload: the collection and id are enough to name the object.
    template <class T>
    static platform::RoutineHandle DeleteObject(ServiceClient* client, std::string collection,
                                                std::string objectId, ServiceCallback<T> callback) {
        auto request = Make(ServiceRequestKind::DeleteObject, std::move(collection));
        request->SetObjectId(std::move(objectId));
        return Send(client, std::move(request), std::move(callback));
    }
    template <class T>
    static platform::RoutineHandle DeleteUser(ServiceClient* client, std::string userId,
                                              std::optional<std::string> sessionToken,
                                              ServiceCallback<T> callback) {
        // As in UpdateUser, a missing or empty token ends the operation here, with the callback
        // already answered.
        if (!HasToken(sessionToken, callback)) return {};
        auto request = Make(ServiceRequestKind::DeleteObject, std::string(ServiceKeys::UserCollection));
        request->SetObjectId(std::move(userId));
        request->SetSessionToken(std::move(sessionToken));
        return Send(client, std::move(request), std::move(callback));
    }
    // Takes a reference where UpdateTyped takes a shared pointer, because nothing of the record is
    // kept as a payload.
    template <class T>
    static platform::RoutineHandle DeleteTyped(ServiceClient* client, const ServiceObject& record,
                                               ServiceCallback<T> callback) {
        // The pointer form of the cast gives null for other records instead of throwing, which
        // leads them to the plain delete below.
        if (const auto* user = dynamic_cast<const ServiceUser*>(&record))
            return DeleteUser<T>(client, user->objectId().value_or(""), user->sessionToken(),
                                 std::move(callback));
        return DeleteObject<T>(client, record.CollectionName(), record.objectId().value_or(""),
                               std::move(callback));
    }

    // Signs a new user up.
    template <class T>
    static platform::RoutineHandle PostCollectionTyped(ServiceClient* client,
                                                       std::shared_ptr<const ServiceUser> user,
                                                       ServiceCallback<T> callback) {
        // The order counts: the user is tested before its fields, and each optional before its
        // text. A user with a name but an empty password is refused just like one with no
        // password.
        if (!user || !user->userName() || user->userName()->empty() || !user->password() ||
            user->password()->empty()) {
            return Refuse(callback, ServiceCallKeys::SignUpFieldsMessage);
        }
        // Sign-up has a kind of its own and does not go through CreateObject, although it names
        // the user collection.
        auto request = Make(ServiceRequestKind::SignUp, std::string(ServiceKeys::UserCollection));
        request->SetPayload(Data(std::move(user)));
        return Send(client, std::move(request), std::move(callback));
    }

    // Signs a user in as a user of type T; the reply's user (none on failure) becomes the current user before
    // the callback runs.
    template <class T = ServiceUser>
    static platform::RoutineHandle GetUserWithFields(ServiceClient* client, std::string userName,
                                                     std::string password,
                                                     std::type_identity_t<ServiceCallback<T>> callback) {
        // The current user is set from a shared pointer to T, so T has to derive from ServiceUser.
        // The callback parameter takes no part in deducing T, so a lambda can be passed directly,
        // and T is ServiceUser unless the caller names another type.
        static_assert(std::is_base_of_v<ServiceUser, T>, "only a user can be the signed-in user");
        // Wraps the caller's callback so that the current user is set before it runs. The callback
        // is moved into the lambda, which can therefore run after this function has returned.
        ServiceCallback<T> signIn = [callback = std::move(callback)](std::optional<T> result,
                                                                     std::optional<ServiceException> error) {
            // Copies the result, because the original is still to be moved into the callback. A
            // failure clears an earlier current user as well, and a null client counts as one,
            // since SendWith refuses through this same wrapper.
            ServiceUser::current = result ? std::make_shared<T>(*result) : nullptr;
            if (callback) callback(std::move(result), std::move(error));
        };
        return Send(client, SignIn(std::move(userName), std::move(password)), std::move(signIn));
    }

    // This and PostUserFieldB differ only in the request kind; UserField puts the text into a user
    // record for both.
    template <class T>
    static platform::RoutineHandle PostUserFieldA(ServiceClient* client, std::string text,
                                                  ServiceCallback<T> callback) {
        return Send(client, UserField(ServiceRequestKind::UserFieldA, std::move(text)), std::move(callback));
    }
    template <class T>
    static platform::RoutineHandle PostUserFieldB(ServiceClient* client, std::string text,
                                                  ServiceCallback<T> callback) {
        return Send(client, UserField(ServiceRequestKind::UserFieldB, std::move(text)), std::move(callback));
    }

    // Uploads the file's bytes.
    template <class T>
    static platform::RoutineHandle PostReference(ServiceClient* client, std::string filePath,
                                                 ServiceCallback<T> callback) {
        // The payload only refers to the file by its path. It has to go through SendFile, which
        // wraps the request in the call type made for uploads, where Send would use the ordinary
        // one.
        auto request = Make(ServiceRequestKind::UploadFile, std::string(ServiceCallKeys::SideCollection));
        request->SetPayload(std::make_shared<ServiceReference>(std::move(filePath)));
        return SendFile(client, std::move(request), std::move(callback));
    }

    // Sends one value as a payload entry under ObjectIdKey; it is not set as the request's own
    // object id, and no collection is set.
    template <class T>
    static platform::RoutineHandle SendKeyedRequest(ServiceClient* client, std::string value,
                                                    ServiceCallback<T> callback) {
        auto payload = std::make_shared<ServiceDictionary>();
        payload->Add(ServiceKeys::ObjectIdKey, FieldValue(std::move(value)));
        auto request = ServiceRequest::CreateKind(ServiceRequestKind::KeyedRequest);
        request->SetPayload(Data(std::move(payload)));
        return Send(client, std::move(request), std::move(callback));
    }
    template <class T>
    static platform::RoutineHandle SendKeyedRequest(ServiceClient* client, const ServiceFileRecord& file,
                                                    ServiceCallback<T> callback) {
        // The string argument selects the overload above, so this does not call itself. An absent
        // name is sent as an empty value.
        return SendKeyedRequest<T>(client, file.name().value_or(""), std::move(callback));
    }

    // The three Fixed operations share one builder and differ in kind and collection; this one and
    // PostFixedC pass no collection.
    template <class T>
    static platform::RoutineHandle PostFixedA(ServiceClient* client, Data data, ServiceCallback<T> callback) {
        return Send(client, Fixed(ServiceRequestKind::FixedA, std::move(data), std::nullopt),
                    std::move(callback));
    }
    template <class T>
    static platform::RoutineHandle PostFixedB(ServiceClient* client, Data data, ServiceCallback<T> callback) {
        // The only one of the three with a collection, the same one that uploads use.
        return Send(
            client,
            Fixed(ServiceRequestKind::FixedB, std::move(data), std::string(ServiceCallKeys::SideCollection)),
            std::move(callback));
    }
    template <class T>
    static platform::RoutineHandle PostFixedC(ServiceClient* client, Data data, ServiceCallback<T> callback) {
        return Send(client, Fixed(ServiceRequestKind::FixedC, std::move(data), std::nullopt),
                    std::move(callback));
    }

    // Calls a server function with a copy of the arguments (an empty dictionary when there are none).
    template <class T>
    static platform::RoutineHandle PostNamed(ServiceClient* client, std::string functionName,
                                             const FieldDictionary* arguments, ServiceCallback<T> callback) {
        // The entries are added to a dictionary of the request's own, so the caller's dictionary
        // itself is not kept.
        auto payload = std::make_shared<ServiceDictionary>();
        // An entry that Add turns down ends the whole operation, and the callback gets the message
        // with that key at its end. This comes before the client is tested, so with a null client
        // as well the callback still hears one error, the one about the key.
        if (arguments)
            for (const auto& [key, value] : *arguments)
                if (!payload->Add(key, value))
                    return Refuse(callback, std::string(ServiceCallKeys::DuplicateArgumentMessage) + key);
        auto request = ServiceRequest::CreateKind(ServiceRequestKind::ServerFunction);
        request->SetFunctionName(std::move(functionName));
        request->SetPayload(Data(std::move(payload)));
        return Send(client, std::move(request), std::move(callback));
    }
    template <class T>
    static platform::RoutineHandle PostNamed(ServiceClient* client, std::string functionName,
                                             ServiceCallback<T> callback) {
        return PostNamed<T>(client, std::move(functionName), nullptr, std::move(callback));
    }

    // The server's clock.
    static platform::RoutineHandle GetServerTime(ServiceClient* client,
                                                 ServiceCallback<ServerTimeReply> callback);

    // Fills the identifier and key from the client and sends the request as a call of T.
    template <class T>
    static platform::RoutineHandle Send(ServiceClient* client, std::shared_ptr<ServiceRequest> request,
                                        ServiceCallback<T> callback) {
        // The call type is the only difference from SendFile; everything else happens in SendWith.
        return SendWith<ServiceCall<T>>(client, std::move(request), std::move(callback));
    }
    // The same for an upload, whose body is the bytes of the request's file reference.
    template <class T>
    static platform::RoutineHandle SendFile(ServiceClient* client, std::shared_ptr<ServiceRequest> request,
                                            ServiceCallback<T> callback) {
        return SendWith<ServiceFileCall<T>>(client, std::move(request), std::move(callback));
    }

    // Empties AppId and AppKey only; ServiceUser::current is not touched here.
    static void RestoreProcessStart();
    static const bool registered;

private:
    // Starts a request for a kind that names a collection. Kinds without one use CreateKind
    // directly or go through Fixed.
    static std::shared_ptr<ServiceRequest> Make(ServiceRequestKind kind, std::string collection) {
        auto request = ServiceRequest::CreateKind(kind);
        request->SetCollection(std::move(collection));
        return request;
    }
    static std::shared_ptr<ServiceRequest> SignIn(std::string userName, std::string password);
    static std::shared_ptr<ServiceRequest> UserField(ServiceRequestKind kind, std::string text);
    static std::shared_ptr<ServiceRequest> Fixed(ServiceRequestKind kind, Data data,
                                                 std::optional<std::string> collection);

    // Answers at once, so the callback can run before the operation that was called has returned.
    // The empty handle lets an operation return the result of this directly.
    template <class T>
    static platform::RoutineHandle Refuse(const ServiceCallback<T>& callback, std::string_view message) {
        // An empty callback is allowed and skipped. The message is copied into the exception, so a
        // temporary string, as PostNamed passes, is enough.
        if (callback) callback(std::nullopt, ServiceException(std::string(message)));
        return {};
    }
    // When this returns false the callback has already been answered, so the caller must return
    // without refusing again or the callback would run twice.
    template <class T>
    static bool HasToken(const std::optional<std::string>& token, const ServiceCallback<T>& callback) {
        // A token that is present but empty counts as missing.
        if (token && !token->empty()) return true;
        Refuse(callback, ServiceCallKeys::MissingTokenMessage);
        return false;
    }
    // The last step shared by all operations that send. Call is named by Send or SendFile, while T
    // is deduced from the callback.
    template <class Call, class T>
    static platform::RoutineHandle SendWith(ServiceClient* client, std::shared_ptr<ServiceRequest> request,
                                            ServiceCallback<T> callback) {
        // Has to come before the client is read below. The request is already built at this point
        // and is simply dropped.
        if (!client) return Refuse(callback, ServiceCallKeys::MissingClientMessage);
        // Read from the client on each send and not from the static AppId and AppKey, so two
        // clients can carry different identifiers and a change applies from the next request on.
        request->SetAppId(client->AppId());
        request->SetAppKey(client->AppKey());
        // The request is complete by now, and both it and the callback are given up here, so
        // nothing may use them after this line.
        return client->Send<T>(std::make_shared<Call>(std::move(request)), std::move(callback));
    }
};

}  // namespace fern::services
