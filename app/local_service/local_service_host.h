#pragma once

#include <cstdint>
#include <string>

namespace fern::app {

// What the runner asks of the local web service, which it loads from a shared object of its own on the first
// request (the HTTP server and its crypto library stay out of a run that never goes online).
class LocalServiceHost {
public:
    // The entry point the shared object exports: a new service, not started; the caller owns it.
    static constexpr const char* kCreateSymbol = "FernCreateLocalService";
    // The shared object's file name, beside the runner.
    static constexpr const char* kFileName = "fernhollow-local-service.so";

    LocalServiceHost() = default;
    LocalServiceHost(const LocalServiceHost&) = delete;
    LocalServiceHost& operator=(const LocalServiceHost&) = delete;
    virtual ~LocalServiceHost() = default;

    // Listens on a free port of 127.0.0.1; false when no port could be bound.
    virtual bool Start() = 0;
    // "http://127.0.0.1:PORT/1/", the client's base address for this service.
    virtual std::string BaseUrl() const = 0;
    virtual void SetNow(std::int64_t unixSeconds) = 0;
};

}  // namespace fern::app
