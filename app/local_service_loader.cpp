#include "app/local_service_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace fern::app {

namespace {

// Absolute paths only: a shared object is never looked for on a search path or in the working folder.
std::vector<std::filesystem::path> Candidates() {
    std::vector<std::filesystem::path> paths;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) paths.push_back(self.parent_path() / LocalServiceHost::kFileName);
#ifdef FERN_PLUGIN_DIR
    paths.push_back(std::filesystem::path(FERN_PLUGIN_DIR) / LocalServiceHost::kFileName);
#endif
    return paths;
}

}  // namespace

std::unique_ptr<LocalServiceHost> LocalServiceLoader::Load(std::string& error) {
    for (const std::filesystem::path& path : Candidates()) {
        std::error_code missing;
        if (!std::filesystem::is_regular_file(path, missing)) continue;
        // Kept open for the life of the process: the service's threads run its code.
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = ::dlerror();
            error = reason ? reason : "cannot load " + path.string();
            return nullptr;
        }
        using Create = LocalServiceHost* (*)();
        auto create = reinterpret_cast<Create>(::dlsym(handle, LocalServiceHost::kCreateSymbol));
        if (!create) {
            error = path.string() + " has no " + LocalServiceHost::kCreateSymbol;
            return nullptr;
        }
        return std::unique_ptr<LocalServiceHost>(create());
    }
    error = std::string("no ") + LocalServiceHost::kFileName + " beside the runner";
    return nullptr;
}

}  // namespace fern::app
