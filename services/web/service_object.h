#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/ordered_map.h"
#include "services/web/field_operation.h"
#include "services/web/field_value.h"
#include "services/web/service_access_list.h"

namespace fern::services {

class FieldReader;

// The base of the service's records: identity, server-set texts, access rules and the field operations to
// send with the next write.
class ServiceObject : public FieldWriter {
public:
    using PendingOps = platform::OrderedMap<std::shared_ptr<const FieldOperation>>;

    // The class's own name, which is also the default collection.
    virtual std::string_view TypeName() const { return "ServiceObject"; }
    virtual std::string CollectionName() const { return std::string(TypeName()); }

    virtual void ReadFrom(const FieldReader& reader);
    // access, every pending operation under its field's name, then (withMeta) the id and meta texts.
    void WriteTo(FieldBag& bag, bool withMeta) const override;

    void SetOperation(std::string_view field, std::shared_ptr<const FieldOperation> operation);
    void Increment(std::string_view field, int amount = 1);
    void DeleteField(std::string_view field);
    void ListOperationA(std::string_view field, FieldValue item);
    void ListOperationB(std::string_view field, FieldValue item);
    void ListOperationC(std::string_view field, FieldValue item);
    void ListOperationD(std::string_view field, FieldValue item);
    void ListOperationE(std::string_view field, FieldValue item);

    const std::optional<std::string>& objectId() const { return objectId_; }
    void SetObjectId(std::optional<std::string> id) { objectId_ = std::move(id); }
    const std::optional<std::string>& metaTextA() const { return metaTextA_; }
    void SetMetaTextA(std::optional<std::string> text) { metaTextA_ = std::move(text); }
    const std::optional<std::string>& metaTextB() const { return metaTextB_; }
    void SetMetaTextB(std::optional<std::string> text) { metaTextB_ = std::move(text); }
    const std::optional<ServiceAccessList>& access() const { return access_; }
    void SetAccess(std::optional<ServiceAccessList> access) { access_ = std::move(access); }
    const PendingOps& pendingOps() const { return pendingOps_; }

protected:
    ServiceObject() = default;
    ServiceObject(const ServiceObject&) = default;
    ServiceObject& operator=(const ServiceObject&) = default;

private:
    std::optional<std::string> objectId_;
    std::optional<std::string> metaTextA_;
    std::optional<std::string> metaTextB_;
    std::optional<ServiceAccessList> access_;
    PendingOps pendingOps_;
};

}  // namespace fern::services
