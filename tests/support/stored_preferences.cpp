/*
 * Reads the prefs table through one helper that opens the database, runs a query and passes each
 * row to a callback; the public functions differ in their SQL and in what they gather. A failed
 * open or prepare yields no rows, so it looks the same to a caller as an absent key.
 */
#include "tests/support/stored_preferences.h"

#include <sqlite3.h>

#include <functional>

namespace fern::test {
namespace {

// Runs the query on the folder's preferences file, with the key bound to its one parameter when given,
// and hands each row to `row`; nothing when the file cannot be opened.
void EachRow(const std::filesystem::path& data, const char* sql, std::string_view key,
             const std::function<void(sqlite3_stmt*)>& row) {
    const std::string file = (data / "prefs.sqlite").string();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK) {
            // The listing query has no parameter and skips the bind. The length is passed because
            // a string_view need not end in a null character, and SQLITE_TRANSIENT makes SQLite
            // take its own copy.
            if (sqlite3_bind_parameter_count(query) > 0)
                sqlite3_bind_text(query, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(query) == SQLITE_ROW)
                row(query);
        }
        // A failed prepare leaves the query null, which finalize accepts.
        sqlite3_finalize(query);
    }
    // SQLite usually hands back a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
}

std::string Column(sqlite3_stmt* query, int column) {
    const unsigned char* text = sqlite3_column_text(query, column);
    // An SQL NULL comes back as a null pointer and becomes an empty string. The text is copied
    // because SQLite's pointer does not outlast the next step.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

std::string StoredPreference(const std::filesystem::path& data, std::string_view key) {
    std::string value;
    EachRow(data, "SELECT value FROM prefs WHERE key = ?1", key,
            [&value](sqlite3_stmt* query) { value = Column(query, 0); });
    return value;
}

bool HasStoredPreference(const std::filesystem::path& data, std::string_view key) {
    bool found = false;
    EachRow(data, "SELECT 1 FROM prefs WHERE key = ?1", key, [&found](sqlite3_stmt*) { found = true; });
    return found;
}

std::string StoredPreferences(const std::filesystem::path& data) {
    std::string rows;
    EachRow(data, "SELECT key, type, value FROM prefs ORDER BY key", {}, [&rows](sqlite3_stmt* query) {
        rows += Column(query, 0) + ' ' + Column(query, 1) + ' ' + Column(query, 2) + '\n';
    });
    return rows;
}

}  // namespace fern::test
