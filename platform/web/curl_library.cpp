#include "platform/web/curl_library.h"

#include <dlfcn.h>

namespace fern::platform {

namespace {

// The library's name by its ABI version, found where the loader would find it.
constexpr const char* kSoname = "libcurl.so.4";

struct Opened {
    CurlLibrary library;
    std::string failure;
    bool ok = false;
};

template <class Function>
bool Resolve(void* handle, const char* name, Function& out, std::string& failure) {
    out = reinterpret_cast<Function>(::dlsym(handle, name));
    if (!out) failure = std::string(kSoname) + " has no " + name;
    return out != nullptr;
}

Opened Open() {
    Opened opened;
    // Kept open for the life of the process: the worker threads' code lives in it.
    void* handle = ::dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        opened.failure = reason ? reason : std::string("cannot open ") + kSoname;
        return opened;
    }
    CurlLibrary& lib = opened.library;
    std::string& failure = opened.failure;
    const bool resolved = Resolve(handle, "curl_global_init", lib.globalInit, failure) &&
                          Resolve(handle, "curl_multi_init", lib.multiInit, failure) &&
                          Resolve(handle, "curl_multi_cleanup", lib.multiCleanup, failure) &&
                          Resolve(handle, "curl_multi_wakeup", lib.multiWakeup, failure) &&
                          Resolve(handle, "curl_multi_perform", lib.multiPerform, failure) &&
                          Resolve(handle, "curl_multi_poll", lib.multiPoll, failure) &&
                          Resolve(handle, "curl_multi_add_handle", lib.multiAddHandle, failure) &&
                          Resolve(handle, "curl_multi_remove_handle", lib.multiRemoveHandle, failure) &&
                          Resolve(handle, "curl_multi_info_read", lib.multiInfoRead, failure) &&
                          Resolve(handle, "curl_easy_init", lib.easyInit, failure) &&
                          Resolve(handle, "curl_easy_cleanup", lib.easyCleanup, failure) &&
                          Resolve(handle, "curl_easy_setopt", lib.easySetopt, failure) &&
                          Resolve(handle, "curl_easy_getinfo", lib.easyGetinfo, failure) &&
                          Resolve(handle, "curl_easy_strerror", lib.easyStrerror, failure) &&
                          Resolve(handle, "curl_slist_append", lib.slistAppend, failure) &&
                          Resolve(handle, "curl_slist_free_all", lib.slistFreeAll, failure);
    if (!resolved) return opened;
    if (lib.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        failure = std::string(kSoname) + " could not be initialised";
        return opened;
    }
    opened.ok = true;
    return opened;
}

const Opened& TheLibrary() {
    static const Opened opened = Open();
    return opened;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    const Opened& opened = TheLibrary();
    return opened.ok ? &opened.library : nullptr;
}

const std::string& CurlLibrary::Failure() {
    return TheLibrary().failure;
}

}  // namespace fern::platform

#if defined(__SANITIZE_ADDRESS__)
// OpenSSL, initialised by curl_global_init on the web worker's thread, keeps that thread's error state for
// the life of the process, and the leak checker would report it at every exit of a sanitized build. Matched
// by module: the quick unwinder stops inside libcrypto. Nothing of ours allocates through libcrypto.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libcrypto.so\n";
}

// Quiet about it: the runner's output is compared line by line in tests.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
