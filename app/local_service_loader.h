#pragma once

#include <memory>
#include <string>

#include "app/local_service/local_service_host.h"

namespace fern::app {

// Loads the local web service from its shared object: the one beside the runner, else the build's.
class LocalServiceLoader {
public:
    // A new service, not started; null (with the reason) when the shared object cannot be loaded.
    static std::unique_ptr<LocalServiceHost> Load(std::string& error);
};

}  // namespace fern::app
