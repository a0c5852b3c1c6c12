/*
 * Reads a bool from JSON; other values leave the flag unchanged.
 */
#include "services/web/service_flag.h"

namespace fern::services {

void ServiceFlag::SetFromObject(const platform::JsonNode& node) {
    if (const bool* flag = node.AsBool()) value_ = *flag;
}

}  // namespace fern::services
