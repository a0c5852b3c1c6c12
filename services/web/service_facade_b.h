#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/json/json_node.h"
#include "services/web/field_writer.h"
#include "services/web/queuing_client.h"
#include "services/web/service_api.h"

namespace fern::services {

// Collects record creates, updates and deletes and writes them as one batch payload (it is a writer, so it
// can be the payload of a request of its owner's choice).
class ServiceFacadeB : public FieldWriter {
public:
    using Result = std::optional<platform::JsonNode>;
    using Error = std::optional<ServiceException>;
    using Data = ServiceApi::Data;

    const QueuingClient& client() const { return client_; }

    ServiceFacadeB& CreateObject(std::string collection, Data data);
    ServiceFacadeB& DeleteObject(std::string collection, std::string objectId);
    ServiceFacadeB& UpdateObject(std::string collection, std::string objectId, Data data);
    ServiceFacadeB& CreateTyped(std::shared_ptr<const ServiceObject> record);
    ServiceFacadeB& DeleteTyped(const ServiceObject& record);
    ServiceFacadeB& UpdateTyped(std::shared_ptr<const ServiceObject> record);

    // Every queued request, in order, as one item of method, session token, path and body.
    void WriteBatch(FieldBag& bag) const;
    void WriteTo(FieldBag& bag, bool withMeta) const override;

protected:
    virtual void OnCreated(Result, Error) {}
    virtual void OnDeleted(Result, Error) {}
    virtual void OnUpdated(Result, Error) {}

private:
    ServiceCallback<platform::JsonNode> Bind(void (ServiceFacadeB::*handler)(Result, Error));

    QueuingClient client_;
};

}  // namespace fern::services
