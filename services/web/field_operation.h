#pragma once

#include "services/web/field_writer.h"

namespace fern::services {

// A change a record asks the service to make to one field, sent with the record's next write and never read
// back.
class FieldOperation : public FieldWriter {};

}  // namespace fern::services
