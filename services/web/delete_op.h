/*
 * A field operation that adds no data of its own.
 */
#pragma once

#include "services/web/field_operation.h"

namespace fern::services {

class DeleteOp : public FieldOperation {
public:
    void WriteTo(FieldBag& bag, bool withMeta) const override;
};

}  // namespace fern::services
