#pragma once

#include <functional>
#include <future>
#include <memory>

#include "platform/base/side_thread.h"
#include "platform/persistence/prefs_store.h"

namespace fern::platform {

// A store still being opened on another thread. The first call waits for it and then every call goes to
// it; when the opening gave no store, the fallback makes one on the calling thread at that first call.
class PendingPrefsStore final : public PrefsStore {
public:
    using Fallback = std::function<std::unique_ptr<PrefsStore>()>;

    // `opener`, when given, is the thread doing the opening; the store joins it when it goes.
    PendingPrefsStore(std::future<std::unique_ptr<PrefsStore>> opening, Fallback fallback,
                      SideThread opener = {});
    // Waits for an opening still under way, so it never outlives what it works on.
    ~PendingPrefsStore() override;

    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;
    int Failures() const override;

private:
    PrefsStore& Ready() const;

    mutable std::future<std::unique_ptr<PrefsStore>> opening_;
    Fallback fallback_;
    mutable std::unique_ptr<PrefsStore> store_;
    SideThread opener_;
};

}  // namespace fern::platform
