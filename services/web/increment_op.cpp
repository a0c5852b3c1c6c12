/*
 * Writes the operation as two entries, its name and its amount, the latter stored as an integer
 * wrapper.
 */
#include "services/web/increment_op.h"

#include <string>

#include "services/web/field_bag.h"
#include "services/web/service_keys.h"

namespace fern::services {

void IncrementOp::WriteTo(FieldBag& bag, bool) const {
    bag.PutValue(ServiceKeys::OperationKey, std::string(ServiceKeys::IncrementOpName));
    bag.PutValue(ServiceKeys::AmountKey, amount_);
}

}  // namespace fern::services
