#include "platform/persistence/pending_prefs_store.h"

#include <utility>

namespace fern::platform {

PendingPrefsStore::PendingPrefsStore(std::future<std::unique_ptr<PrefsStore>> opening, Fallback fallback,
                                     SideThread opener)
    : opening_(std::move(opening)), fallback_(std::move(fallback)), opener_(std::move(opener)) {}

PendingPrefsStore::~PendingPrefsStore() {
    if (opening_.valid()) opening_.wait();
}

PrefsStore& PendingPrefsStore::Ready() const {
    if (!store_) {
        if (opening_.valid()) store_ = opening_.get();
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
