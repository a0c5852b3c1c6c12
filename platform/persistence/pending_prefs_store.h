#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

#include "platform/base/side_thread.h"
#include "platform/persistence/prefs_store.h"

namespace fern::platform {

// A store being opened on a thread of its own while its maker goes on. The first call takes the store
// from that thread, or opens it on the calling thread itself when the thread has not begun by then (a
// thread can be slow to get a CPU at boot); every call then goes to it. When the opening gave no store, the
// fallback makes one on the calling thread at that first call.
class PendingPrefsStore final : public PrefsStore {
public:
    using Open = std::function<std::unique_ptr<PrefsStore>()>;
    using Fallback = std::function<std::unique_ptr<PrefsStore>()>;

    // Starts the thread that runs `open`; should no thread start, the first call opens the store.
    PendingPrefsStore(Open open, Fallback fallback);
    // Waits for an opening under way, so it never outlives what it works on; one not begun is not done.
    ~PendingPrefsStore() override;

    std::optional<PrefValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PrefValue value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;
    int Failures() const override;

private:
    // What the opening thread and the first call share; whichever claims it first runs the opening.
    struct Opening {
        Open open;
        std::atomic<bool> claimed{false};
        std::atomic<bool> done{false};
        std::unique_ptr<PrefsStore> store;
        std::exception_ptr failure;

        void RunIfUnclaimed();
    };

    PrefsStore& Ready() const;
    std::unique_ptr<PrefsStore> TakeOpened() const;

    const std::shared_ptr<Opening> opening_;
    mutable bool taken_ = false;
    Fallback fallback_;
    mutable std::unique_ptr<PrefsStore> store_;
    // Last, so it is joined before the rest goes.
    SideThread opener_;
};

}  // namespace fern::platform
