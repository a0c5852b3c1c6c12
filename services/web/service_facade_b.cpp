/*
 * Queues creates, updates and deletes through ServiceApi on client_, then turns the queue into one
 * list under BatchKey. Nothing is put in a bag until WriteBatch, or WriteTo on its behalf, walks
 * the queued requests in order. Writing is const and does not empty the queue, so a second write
 * carries the same requests again.
 */
#include "services/web/service_facade_b.h"

#include <utility>

#include "services/web/field_bag.h"
#include "services/web/service_call_keys.h"
#include "services/web/service_user.h"

namespace fern::services {

using platform::JsonNode;

namespace {

// POST addresses the collection; PUT and DELETE add the object id, so a PUT on "Score" and "x1"
// ends in "Score/x1"; other methods give an empty path. An absent collection or id counts as empty
// text.
std::string ServiceFacadeBPath(const ServiceRequest& request) {
    const std::string collection = std::string(ServiceCallKeys::BatchPathPrefix) +
                                   ServiceRequest::Segment(request.collection().value_or(""));
    if (request.method() == "POST") return collection;
    if (request.method() == "PUT" || request.method() == "DELETE")
        return collection + "/" + ServiceRequest::Segment(request.objectId().value_or(""));
    return {};
}

}  // namespace

// The callback holds a raw this, so the facade must outlive it.
ServiceCallback<JsonNode> ServiceFacadeB::Bind(void (ServiceFacadeB::*handler)(Result, Error)) {
    return [this, handler](Result result, Error error) {
        (this->*handler)(std::move(result), std::move(error));
    };
}

ServiceFacadeB& ServiceFacadeB::CreateObject(std::string collection, Data data) {
    ServiceApi::CreateObject<JsonNode>(&client_, std::move(collection), std::move(data),
                                       Bind(&ServiceFacadeB::OnCreated));
    return *this;
}

ServiceFacadeB& ServiceFacadeB::DeleteObject(std::string collection, std::string objectId) {
    ServiceApi::DeleteObject<JsonNode>(&client_, std::move(collection), std::move(objectId),
                                       Bind(&ServiceFacadeB::OnDeleted));
    return *this;
}

ServiceFacadeB& ServiceFacadeB::UpdateObject(std::string collection, std::string objectId, Data data) {
    ServiceApi::UpdateObject<JsonNode>(&client_, std::move(collection), std::move(objectId), std::move(data),
                                       Bind(&ServiceFacadeB::OnUpdated));
    return *this;
}

ServiceFacadeB& ServiceFacadeB::CreateTyped(std::shared_ptr<const ServiceObject> record) {
    ServiceApi::CreateTyped<JsonNode>(&client_, std::move(record), Bind(&ServiceFacadeB::OnCreated));
    return *this;
}

ServiceFacadeB& ServiceFacadeB::DeleteTyped(const ServiceObject& record) {
    ServiceApi::DeleteTyped<JsonNode>(&client_, record, Bind(&ServiceFacadeB::OnDeleted));
    return *this;
}

ServiceFacadeB& ServiceFacadeB::UpdateTyped(std::shared_ptr<const ServiceObject> record) {
    ServiceApi::UpdateTyped<JsonNode>(&client_, std::move(record), Bind(&ServiceFacadeB::OnUpdated));
    return *this;
}

void ServiceFacadeB::WriteBatch(FieldBag& bag) const {
    FieldList items;
    for (const std::shared_ptr<ServiceRequest>& request : client_.requests()) {
        FieldDictionary item;
        FieldBag::Put(item, ServiceCallKeys::BatchMethodKey, FieldValue(request->method()));
        // The token is taken from the current user at the time of writing, not of queuing. Without
        // a user or token the item has no session key.
        if (ServiceUser::current && ServiceUser::current->sessionToken())
            FieldBag::Put(item, ServiceCallKeys::BatchSessionKey,
                          FieldValue(*ServiceUser::current->sessionToken()));
        FieldBag::Put(item, ServiceCallKeys::BatchPathKey, FieldValue(ServiceFacadeBPath(*request)));
        // A payload of another kind, or a null writer, leaves the item without a body.
        if (const auto* writer = std::get_if<std::shared_ptr<const FieldWriter>>(&request->payload());
            writer && *writer)
            FieldBag::Put(item, ServiceCallKeys::BatchBodyKey, FieldValue(*writer));
        items.push_back(FieldValue::Dictionary(std::move(item)));
    }
    // An empty queue still puts the key, with an empty list.
    bag.Put(ServiceCallKeys::BatchKey, FieldValue::List(std::move(items)));
}

// The meta flag is ignored: session tokens go in either way.
void ServiceFacadeB::WriteTo(FieldBag& bag, bool) const {
    WriteBatch(bag);
}

}  // namespace fern::services
