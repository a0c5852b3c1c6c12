/*
 * Reads a record's id, texts and access list from a reader and collects field changes to send
 * back. Increment, DeleteField and the list methods each build an operation and pass it to
 * SetOperation, which keeps one per field. WriteTo puts the pending operations in the bag without
 * clearing them, and ReadFrom leaves them alone too, so they outlast both calls.
 */
#include "services/web/service_object.h"

#include <utility>

#include "services/web/delete_op.h"
#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/increment_op.h"
#include "services/web/list_field_operation.h"
#include "services/web/service_keys.h"
#include "services/web/service_logger.h"

namespace fern::services {

void ServiceObject::ReadFrom(const FieldReader& reader) {
    objectId_ = reader.GetText(ServiceKeys::PointerIdKey);
    metaTextA_ = reader.GetText(ServiceKeys::MetaKeyA);
    metaTextB_ = reader.GetText(ServiceKeys::MetaKeyB);
    // Cleared first, so input with no access entry, or with one that is not an object, does not
    // leave the old list in place.
    access_.reset();
    if (const platform::JsonNode* access = reader.Get(ServiceKeys::AccessKey); access && access->AsObject()) {
        access_ = ServiceAccessList(*access);
    }
}

void ServiceObject::WriteTo(FieldBag& bag, bool withMeta) const {
    // A list whose entries() tests false is left out, just like an unset one.
    if (access_ && access_->entries()) bag.Put(ServiceKeys::AccessKey, FieldValue(access_->ToJson()));
    for (const auto& [field, operation] : pendingOps_)
        bag.Put(field, FieldValue(operation));
    if (!withMeta) return;
    bag.Put(ServiceKeys::PointerIdKey, objectId_);
    bag.Put(ServiceKeys::MetaKeyA, metaTextA_);
    bag.Put(ServiceKeys::MetaKeyB, metaTextB_);
}

void ServiceObject::SetOperation(std::string_view field, std::shared_ptr<const FieldOperation> operation) {
    // A null operation is ignored, and one already pending for the field stays.
    if (!operation) return;
    // The put rules: a second operation on a field replaces the first, after a log line.
    if (pendingOps_.Set(field, std::move(operation))) {
        ServiceLogger::Write(std::string(ServiceKeys::DuplicateKeyLog) + std::string(field));
    }
}

void ServiceObject::Increment(std::string_view field, int amount) {
    // Amounts are not summed: Increment(field, 2) and then Increment(field, 3) leave one pending
    // operation of 3.
    SetOperation(field, std::make_shared<const IncrementOp>(amount));
}

void ServiceObject::DeleteField(std::string_view field) {
    SetOperation(field, std::make_shared<const DeleteOp>());
}

void ServiceObject::ListOperationA(std::string_view field, FieldValue item) {
    // The item travels as a list of one. A second list call on the same field replaces the first,
    // so sending two items takes one operation built with both and passed to SetOperation.
    SetOperation(field, std::make_shared<const FieldOperationA>(FieldList{std::move(item)}));
}
void ServiceObject::ListOperationB(std::string_view field, FieldValue item) {
    SetOperation(field, std::make_shared<const FieldOperationB>(FieldList{std::move(item)}));
}
void ServiceObject::ListOperationC(std::string_view field, FieldValue item) {
    SetOperation(field, std::make_shared<const FieldOperationC>(FieldList{std::move(item)}));
}
void ServiceObject::ListOperationD(std::string_view field, FieldValue item) {
    SetOperation(field, std::make_shared<const FieldOperationD>(FieldList{std::move(item)}));
}
void ServiceObject::ListOperationE(std::string_view field, FieldValue item) {
    SetOperation(field, std::make_shared<const FieldOperationE>(FieldList{std::move(item)}));
}

}  // namespace fern::services
