/*
 * Keeps JSON records, password hashes, session tokens and file bytes in four SQLite tables behind
 * one connection. A call that touches the tables takes the mutex, prepares its own statement,
 * binds the values and steps it, so no statement outlives its call. Ids, salts and tokens come
 * from RandomHex and are drawn before the lock is taken. A record's whole JSON text sits in one
 * column, so SQL can pick it by collection and id, while a search by field has to parse the
 * bodies. The mutex is not recursive: a method that calls Find or All must not hold it at that
 * moment.
 */
#include "app/local_service/local_service_store.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <stdexcept>

namespace fern::app {

namespace {

// The salt is stored and hashed as hex text, so 16 random bytes become a 32-character salt.
constexpr int kSaltBytes = 16;
// The table keeps no round count beside a hash, so changing this or kHashBytes makes the passwords
// already in a database file stop matching.
constexpr int kHashRounds = 10000;
constexpr int kHashBytes = 32;

// One prepared statement, finalised when it leaves scope.
class LocalServiceStatement {
public:
    // The -1 lets SQLite read the text up to its closing zero. When preparing fails SQLite leaves
    // statement_ null, so nothing needs finalising even though a throwing constructor skips the
    // destructor.
    LocalServiceStatement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("local service: ") + sqlite3_errmsg(db));
    }
    ~LocalServiceStatement() { sqlite3_finalize(statement_); }
    // Indexes count from 1. SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not
    // outlive the call, and the explicit length keeps zero bytes inside it.
    LocalServiceStatement& Bind(int index, const std::string& text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    LocalServiceStatement& BindBlob(int index, const std::string& bytes) {
        sqlite3_bind_blob(statement_, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    bool Row() { return sqlite3_step(statement_) == SQLITE_ROW; }
    void Run() { sqlite3_step(statement_); }
    // Columns count from 0, unlike the bind indexes. A NULL column gives an empty string. The text
    // is fetched before its length, because fetching it may convert the value and change the byte
    // count.
    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Two digits a byte, high half first: 0xA5 gives 'a' (10) and then '5'.
std::string Hex(const unsigned char* bytes, int count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

// PBKDF2 with HMAC-SHA-256; the 32 bytes come back as 64 hex digits. The same password and salt
// give the same text, which PasswordMatches relies on.
std::string HashOf(const std::string& password, const std::string& salt) {
    unsigned char hash[kHashBytes];
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                      reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                      kHashRounds, EVP_sha256(), kHashBytes, hash);
    return Hex(hash, kHashBytes);
}

}  // namespace

LocalServiceStore::LocalServiceStore(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
        throw std::runtime_error("local service: cannot open " + path);
    // IF NOT EXISTS keeps what an existing database file already holds. The two-part key lets the
    // same id appear in two collections.
    Execute(
        "CREATE TABLE IF NOT EXISTS records (collection TEXT, id TEXT, body TEXT, PRIMARY KEY (collection, "
        "id))");
    Execute("CREATE TABLE IF NOT EXISTS passwords (user TEXT PRIMARY KEY, salt TEXT, hash TEXT)");
    Execute("CREATE TABLE IF NOT EXISTS sessions (token TEXT PRIMARY KEY, user TEXT)");
    Execute("CREATE TABLE IF NOT EXISTS files (name TEXT PRIMARY KEY, bytes BLOB)");
}

LocalServiceStore::~LocalServiceStore() {
    // SQLite refuses to close a connection with open statements; there are none here, since each
    // was finalised inside the call that made it.
    sqlite3_close(db_);
}

void LocalServiceStore::Execute(const char* sql) {
    LocalServiceStatement(db_, sql).Run();
}

std::string LocalServiceStore::RandomHex(int bytes) {
    std::vector<unsigned char> random(static_cast<std::size_t>(bytes));
    RAND_bytes(random.data(), bytes);
    return Hex(random.data(), bytes);
}

std::string LocalServiceStore::Insert(const std::string& collection, const Json& fields,
                                      const std::string& stamp) {
    // Five bytes make an id of ten hex digits.
    const std::string id = RandomHex(5);
    Json record = fields;
    // Set after the copy, so an objectId, createdAt or updatedAt among the sent fields is
    // overwritten.
    record["objectId"] = id;
    record["createdAt"] = stamp;
    record["updatedAt"] = stamp;
    std::lock_guard lock(mutex_);
    LocalServiceStatement(db_, "INSERT INTO records VALUES (?, ?, ?)")
        .Bind(1, collection)
        .Bind(2, id)
        .Bind(3, record.dump())
        .Run();
    return id;
}

std::optional<LocalServiceStore::Json> LocalServiceStore::Find(const std::string& collection,
                                                               const std::string& id) {
    std::lock_guard lock(mutex_);
    LocalServiceStatement statement(db_, "SELECT body FROM records WHERE collection = ? AND id = ?");
    statement.Bind(1, collection).Bind(2, id);
    if (!statement.Row()) return std::nullopt;
    return Json::parse(statement.Text(0));
}

std::vector<LocalServiceStore::Json> LocalServiceStore::All(const std::string& collection) {
    std::lock_guard lock(mutex_);
    // Row ids grow with insertion, so the oldest record comes first, and an update leaves a record
    // in its place.
    LocalServiceStatement statement(db_, "SELECT body FROM records WHERE collection = ? ORDER BY rowid");
    statement.Bind(1, collection);
    std::vector<Json> records;
    while (statement.Row())
        records.push_back(Json::parse(statement.Text(0)));
    return records;
}

bool LocalServiceStore::Update(const std::string& collection, const std::string& id, const Json& fields,
                               const std::string& stamp) {
    std::optional<Json> record = Find(collection, id);
    if (!record) return false;
    // Merges at the top level: {"a":1,"b":2} updated with {"b":3} becomes {"a":1,"b":3}. A nested
    // object is replaced whole.
    for (const auto& [key, value] : fields.items())
        (*record)[key] = value;
    (*record)["updatedAt"] = stamp;
    std::lock_guard lock(mutex_);
    LocalServiceStatement(db_, "UPDATE records SET body = ? WHERE collection = ? AND id = ?")
        .Bind(1, record->dump())
        .Bind(2, collection)
        .Bind(3, id)
        .Run();
    return true;
}

bool LocalServiceStore::Remove(const std::string& collection, const std::string& id) {
    std::lock_guard lock(mutex_);
    LocalServiceStatement(db_, "DELETE FROM records WHERE collection = ? AND id = ?")
        .Bind(1, collection)
        .Bind(2, id)
        .Run();
    // The count belongs to the connection's latest change, so it is read before the lock is let
    // go.
    return sqlite3_changes(db_) > 0;
}

std::optional<std::string> LocalServiceStore::FindByField(const std::string& collection,
                                                          const std::string& field,
                                                          const std::string& value) {
    // The oldest match wins. The comparison is with a JSON string, so a field holding the number 5
    // does not match "5".
    for (const Json& record : All(collection))
        if (record.contains(field) && record[field] == value) return record["objectId"].get<std::string>();
    return std::nullopt;
}

void LocalServiceStore::SetPassword(const std::string& userId, const std::string& password) {
    // A fresh salt for each call gives equal passwords different hashes; the REPLACE below drops
    // the user's former salt and hash together.
    const std::string salt = RandomHex(kSaltBytes);
    std::lock_guard lock(mutex_);
    LocalServiceStatement(db_, "INSERT OR REPLACE INTO passwords VALUES (?, ?, ?)")
        .Bind(1, userId)
        .Bind(2, salt)
        .Bind(3, HashOf(password, salt))
        .Run();
}

bool LocalServiceStore::PasswordMatches(const std::string& userId, const std::string& password) {
    std::lock_guard lock(mutex_);
    LocalServiceStatement statement(db_, "SELECT salt, hash FROM passwords WHERE user = ?");
    statement.Bind(1, userId);
    // A user without a stored password fails at Row, before the slow hash is worked out.
    return statement.Row() && HashOf(password, statement.Text(0)) == statement.Text(1);
}

std::string LocalServiceStore::NewSession(const std::string& userId) {
    // Sixteen bytes make a token of 32 hex digits. A sign-in adds a row and leaves the user's
    // earlier sessions valid.
    const std::string token = RandomHex(16);
    std::lock_guard lock(mutex_);
    LocalServiceStatement(db_, "INSERT INTO sessions VALUES (?, ?)").Bind(1, token).Bind(2, userId).Run();
    return token;
}

std::optional<std::string> LocalServiceStore::SessionUser(const std::string& token) {
    std::lock_guard lock(mutex_);
    LocalServiceStatement statement(db_, "SELECT user FROM sessions WHERE token = ?");
    statement.Bind(1, token);
    if (!statement.Row()) return std::nullopt;
    return statement.Text(0);
}

void LocalServiceStore::PutFile(const std::string& name, const std::string& bytes) {
    std::lock_guard lock(mutex_);
    // A second file of the same name replaces the first. The bytes are bound as a blob, so they
    // are kept without being treated as text.
    LocalServiceStatement(db_, "INSERT OR REPLACE INTO files VALUES (?, ?)")
        .Bind(1, name)
        .BindBlob(2, bytes)
        .Run();
}

bool LocalServiceStore::RemoveFile(const std::string& name) {
    std::lock_guard lock(mutex_);
    LocalServiceStatement(db_, "DELETE FROM files WHERE name = ?").Bind(1, name).Run();
    return sqlite3_changes(db_) > 0;
}

}  // namespace fern::app
