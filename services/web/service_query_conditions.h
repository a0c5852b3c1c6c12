#pragma once

#include <cstddef>
#include <string_view>

#include "services/web/field_bag.h"
#include "services/web/field_writer.h"

namespace fern::services {

// The conditions of a query, by field: a plain value (equality) or a dictionary of operator -> operand.
class ServiceQueryConditions : public FieldWriter {
public:
    // The put rules.
    void Put(std::string_view field, FieldValue value) { entries_.Put(field, std::move(value)); }
    void PutOperator(std::string_view field, std::string_view op, FieldValue operand) {
        entries_.PutNested(field, op, std::move(operand));
    }
    // A plain add for fresh conditions: false and one error line when the key is present.
    bool AddList(std::string_view key, FieldList list);
    std::size_t Count() const { return entries_.size(); }
    const FieldDictionary& entries() const { return entries_.entries(); }

    void WriteTo(FieldBag& bag, bool withMeta) const override;

private:
    FieldBag entries_;
};

}  // namespace fern::services
