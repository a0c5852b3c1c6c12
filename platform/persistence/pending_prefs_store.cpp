#include "platform/persistence/pending_prefs_store.h"

#include <system_error>
#include <utility>

#include "platform/base/spin_wait.h"

namespace fern::platform {

void PendingPrefsStore::Opening::RunIfUnclaimed() {
    if (claimed.exchange(true, std::memory_order_acq_rel)) return;
    try {
        store = open();
    } catch (...) {
        failure = std::current_exception();
    }
    done.store(true, std::memory_order_release);
    done.notify_all();
}

PendingPrefsStore::PendingPrefsStore(Open open, Fallback fallback)
    : opening_(std::make_shared<Opening>()), fallback_(std::move(fallback)) {
    opening_->open = std::move(open);
    try {
        opener_ = SideThread([opening = opening_] { opening->RunIfUnclaimed(); });
    } catch (const std::system_error&) {
        // Left to the first call.
    }
}

PendingPrefsStore::~PendingPrefsStore() {
    // An opening not begun is not begun now; one under way is waited for when the thread is joined.
    opening_->claimed.exchange(true, std::memory_order_acq_rel);
}

std::unique_ptr<PrefsStore> PendingPrefsStore::TakeOpened() const {
    taken_ = true;
    Opening& opening = *opening_;
    // Begun on the calling thread when the opening thread has not got to it.
    opening.RunIfUnclaimed();
    if (!SpinWait::Until([&] { return opening.done.load(std::memory_order_acquire); }))
        opening.done.wait(false, std::memory_order_acquire);
    if (opening.failure) std::rethrow_exception(opening.failure);
    return std::move(opening.store);
}

PrefsStore& PendingPrefsStore::Ready() const {
    if (!store_) {
        if (!taken_) store_ = TakeOpened();
        if (!store_) store_ = fallback_();
    }
    return *store_;
}

std::optional<PrefValue> PendingPrefsStore::Get(std::string_view key) const {
    return Ready().Get(key);
}

void PendingPrefsStore::Set(std::string_view key, PrefValue value) {
    Ready().Set(key, std::move(value));
}

bool PendingPrefsStore::Has(std::string_view key) const {
    return Ready().Has(key);
}

void PendingPrefsStore::Delete(std::string_view key) {
    Ready().Delete(key);
}

void PendingPrefsStore::DeleteAll() {
    Ready().DeleteAll();
}

// Until a call has reached the store nothing was set in it, so there is nothing to fold in: a scene loaded
// at boot does not wait for the store to be made.
void PendingPrefsStore::Save() {
    if (store_) store_->Save();
}

int PendingPrefsStore::Failures() const {
    return Ready().Failures();
}

}  // namespace fern::platform
