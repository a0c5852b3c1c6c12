#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/local_service/local_service_host.h"
#include "app/local_service/local_service_store.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace fern::app {

// A stand-in for the hosted data service, speaking the client's protocol over HTTP on 127.0.0.1: records in
// collections, users with sign-up, sign-in and sessions, files, server functions and the server time, with
// the service's error replies. Records live in SQLite. Its clock is set from outside (the device clock).
class LocalService : public LocalServiceHost {
public:
    // A request as the service received it, for tests to read back.
    struct Received {
        // The method the request meant (its override header, else the wire's) and the wire's own.
        std::string method;
        std::string wireMethod;
        // Path and query string as sent.
        std::string target;
        std::map<std::string, std::string> headers;
        std::string body;
        int status = 0;
    };

    // The path every address of the service starts with, after the host.
    static constexpr std::string_view kRootPath = "/1/";

    explicit LocalService(const std::string& databasePath = ":memory:");
    ~LocalService() override;
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    // Listens on a free port of 127.0.0.1; false when no port could be bound.
    bool Start() override;
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:PORT/1/", the client's base address for this service.
    std::string BaseUrl() const override;

    void SetNow(std::int64_t unixSeconds) override { now_.store(unixSeconds); }
    std::int64_t now() const { return now_.load(); }
    // Requests answered so far.
    int answered() const { return answered_.load(); }
    std::vector<Received> received() const;

private:
    using Json = LocalServiceStore::Json;
    struct Exchange;

    void Answer(const httplib::Request& request, httplib::Response& response);
    void Route(Exchange& exchange);
    void Records(Exchange& exchange, const std::string& collection, const std::string& id);
    void Users(Exchange& exchange, const std::string& id);
    void Find(Exchange& exchange, const std::string& collection);
    void SignUp(Exchange& exchange);
    void LogIn(Exchange& exchange);
    void Files(Exchange& exchange, const std::string& name);
    void Function(Exchange& exchange, const std::string& name);
    void ServerTime(Exchange& exchange);
    bool SessionOwns(const Exchange& exchange, const std::string& userId);
    std::string Stamp() const;

    LocalServiceStore store_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<std::int64_t> now_{0};
    std::atomic<int> answered_{0};
    mutable std::mutex receivedMutex_;
    std::vector<Received> received_;
};

}  // namespace fern::app
