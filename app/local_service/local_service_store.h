#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace fern::app {

// The local service's records, users, sessions and files, in one SQLite database. Every call takes the
// store's lock: the HTTP server answers on several threads.
class LocalServiceStore {
public:
    using Json = nlohmann::ordered_json;

    explicit LocalServiceStore(const std::string& path = ":memory:");
    ~LocalServiceStore();
    LocalServiceStore(const LocalServiceStore&) = delete;
    LocalServiceStore& operator=(const LocalServiceStore&) = delete;

    // A new record's id.
    std::string Insert(const std::string& collection, const Json& fields, const std::string& stamp);
    std::optional<Json> Find(const std::string& collection, const std::string& id);
    std::vector<Json> All(const std::string& collection);
    // False when there is no such record.
    bool Update(const std::string& collection, const std::string& id, const Json& fields,
                const std::string& stamp);
    bool Remove(const std::string& collection, const std::string& id);
    std::optional<std::string> FindByField(const std::string& collection, const std::string& field,
                                           const std::string& value);

    // Passwords are kept as salted hashes, never as sent.
    void SetPassword(const std::string& userId, const std::string& password);
    bool PasswordMatches(const std::string& userId, const std::string& password);
    std::string NewSession(const std::string& userId);
    std::optional<std::string> SessionUser(const std::string& token);

    void PutFile(const std::string& name, const std::string& bytes);
    bool RemoveFile(const std::string& name);

    static std::string RandomHex(int bytes);

private:
    void Execute(const char* sql);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};

}  // namespace fern::app
