#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/web/field_bag.h"
#include "services/web/field_reader.h"
#include "services/web/field_writer.h"
#include "services/web/service_keys.h"

namespace fern::services {

// A reference to a record of type T: the record itself, or only its id as the service sent it.
template <class T>
class ServicePointer : public FieldWriter {
public:
    ServicePointer() = default;
    static ServicePointer To(std::shared_ptr<T> record) {
        ServicePointer pointer;
        pointer.target_ = std::move(record);
        return pointer;
    }

    const std::shared_ptr<T>& target() const { return target_; }
    void SetTarget(std::shared_ptr<T> target) { target_ = std::move(target); }
    const std::optional<std::string>& cachedObjectId() const { return cachedObjectId_; }
    void SetCachedObjectId(std::optional<std::string> id) { cachedObjectId_ = std::move(id); }

    // Without a target, the class the service named, so a pointer read and written back stays whole.
    std::string ClassName() const {
        if (target_) return target_->CollectionName();
        return cachedClassName_.value_or(std::string());
    }
    std::optional<std::string> ObjectId() const {
        if (cachedObjectId_) return cachedObjectId_;
        return target_ ? target_->objectId() : std::nullopt;
    }

    // A pointer keeps the id; any other object is the whole record, read into a new target.
    void ReadFrom(const FieldReader& reader) {
        std::optional<std::string> type = reader.GetText(ServiceKeys::TypeKey);
        if (type == ServiceKeys::PointerTypeTag) {
            cachedObjectId_ = reader.GetText(ServiceKeys::PointerIdKey);
            cachedClassName_ = reader.GetText(ServiceKeys::ClassNameKey);
            return;
        }
        target_ = std::make_shared<T>();
        target_->ReadFrom(reader);
    }

    void WriteTo(FieldBag& bag, bool) const override {
        bag.PutValue(ServiceKeys::TypeKey, std::string(ServiceKeys::PointerTypeTag));
        bag.PutValue(ServiceKeys::ClassNameKey, ClassName());
        bag.Put(ServiceKeys::PointerIdKey, ObjectId());
    }

private:
    std::shared_ptr<T> target_;
    std::optional<std::string> cachedObjectId_;
    std::optional<std::string> cachedClassName_;
};

}  // namespace fern::services
