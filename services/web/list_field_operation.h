/*
 * Writes an edit of a list field into a bag as two entries, the operation's name and its list of
 * values. The kind is a template argument, so the aliases at the end are distinct types sharing
 * one body, and WriteTo gets the right name through Name without storing it.
 */
#pragma once

#include <string>
#include <utility>

#include "services/web/field_bag.h"
#include "services/web/field_operation.h"
#include "services/web/field_value.h"
#include "services/web/service_keys.h"

namespace fern::services {

// An enumerator's position is its index into the table in Name, so reordering here changes the
// names written.
enum class ListOperationKind { A, B, C, D, E };

// The five list operations: each names its kind and carries a list of values.
template <ListOperationKind Kind>
class ListFieldOperation : public FieldOperation {
public:
    explicit ListFieldOperation(FieldList values) : values_(std::move(values)) {}
    const FieldList& values() const { return values_; }

    void WriteTo(FieldBag& bag, bool) const override {
        bag.PutValue(ServiceKeys::OperationKey, std::string(Name()));
        bag.Put(ServiceKeys::OperationValueKey, FieldValue::List(values_));
    }

    static constexpr std::string_view Name() {
        // Must follow the order of ListOperationKind: kind C has the value 2 and so picks
        // OperationNameC.
        constexpr std::string_view names[] = {ServiceKeys::OperationNameA, ServiceKeys::OperationNameB,
                                              ServiceKeys::OperationNameC, ServiceKeys::OperationNameD,
                                              ServiceKeys::OperationNameE};
        return names[static_cast<int>(Kind)];
    }

private:
    FieldList values_;
};

using FieldOperationA = ListFieldOperation<ListOperationKind::A>;
using FieldOperationB = ListFieldOperation<ListOperationKind::B>;
using FieldOperationC = ListFieldOperation<ListOperationKind::C>;
using FieldOperationD = ListFieldOperation<ListOperationKind::D>;
using FieldOperationE = ListFieldOperation<ListOperationKind::E>;

}  // namespace fern::services
