#pragma once

#include <functional>
#include <optional>

#include "services/web/service_exception.h"

namespace fern::services {

// How a call answers, once: the result and no error, or no result and the error.
template <class T>
using ServiceCallback = std::function<void(std::optional<T> result, std::optional<ServiceException> error)>;

}  // namespace fern::services
