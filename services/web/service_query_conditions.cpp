/*
 * Keeps a query's conditions by field in one bag, which WriteTo copies entry by entry into the
 * caller's bag.
 */
#include "services/web/service_query_conditions.h"

#include <string>

#include "services/web/service_keys.h"
#include "services/web/service_logger.h"

namespace fern::services {

bool ServiceQueryConditions::AddList(std::string_view key, FieldList list) {
    if (entries_.Has(key)) {
        ServiceLogger::Error(std::string(ServiceKeys::DuplicateKeyLog) + std::string(key));
        return false;
    }
    // Reached only for a new key; on a duplicate the stored entry stays as it was.
    entries_.Put(key, FieldValue::List(std::move(list)));
    return true;
}

void ServiceQueryConditions::WriteTo(FieldBag& bag, bool) const {
    for (const auto& [field, value] : entries_.entries())
        bag.PutValue(field, value);
}

}  // namespace fern::services
