#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace fern::platform {

using PrefValue = std::variant<int, float, std::string>;

// Typed preference entries by key text. A set replaces the entry whatever type it held before.
class PrefsStore {
public:
    PrefsStore() = default;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;
    virtual ~PrefsStore() = default;

    virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, PrefValue value) = 0;
    virtual bool Has(std::string_view key) const = 0;
    virtual void Delete(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every set is already kept; this only folds pending work into the backing file.
    virtual void Save() = 0;
    // Writes (sets, deletes, saves) that failed since the store opened; each was logged.
    virtual int Failures() const { return 0; }
};

}  // namespace fern::platform
