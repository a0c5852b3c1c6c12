/*
 * Holds a whole-number amount, given at construction, for WriteTo to put into a bag.
 */
#pragma once

#include "services/web/field_operation.h"

namespace fern::services {

class IncrementOp : public FieldOperation {
public:
    explicit IncrementOp(int amount) : amount_(amount) {}
    int amount() const { return amount_; }
    void WriteTo(FieldBag& bag, bool withMeta) const override;

private:
    int amount_;
};

}  // namespace fern::services
