#include "app/local_service/local_service.h"

// The shared object's one entry point; the runner finds it by name (LocalServiceHost::kCreateSymbol).
extern "C" __attribute__((visibility("default"))) fern::app::LocalServiceHost* FernCreateLocalService() {
    return new fern::app::LocalService();
}
