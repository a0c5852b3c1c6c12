/*
 * Writes just the operation's name into the bag; the bool parameter makes no difference here.
 */
#include "services/web/delete_op.h"

#include <string>

#include "services/web/field_bag.h"
#include "services/web/service_keys.h"

namespace fern::services {

void DeleteOp::WriteTo(FieldBag& bag, bool) const {
    bag.PutValue(ServiceKeys::OperationKey, std::string(ServiceKeys::DeleteOpName));
}

}  // namespace fern::services
