#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/persistence/prefs_store.h"

namespace fern::platform {

// Preferences that live only as long as the process: the store for tests and the fallback when no file
// can be used.
class MemoryPrefsStore final : public PrefsStore {
public:
    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

private:
    std::map<std::string, PrefValue, std::less<>> entries_;
};

}  // namespace fern::platform
