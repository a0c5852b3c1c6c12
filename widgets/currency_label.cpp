/*
 * Polls the save store from Update, with two gates against needless work: the store's revision,
 * then the balance itself.
 */
#include "widgets/currency_label.h"

#include <optional>

#include "core/save_store.h"
#include "platform/objects/game_object.h"
#include "platform/text/number_format.h"

namespace fern::ui {

namespace {

// Crystals and Gems are numbered the other way round from CurrencyIconBounce: 1 means Gems here
// and Crystals there.
std::optional<int> CurrencyLabelBalance(int kind) {
    switch (kind) {
        case 0:
            return core::SaveStore::GetCoins();
        case 1:
            return core::SaveStore::GetGems();
        case 2:
            return core::SaveStore::GetCrystals();
        case 3:
            return core::SaveStore::GetTokens();
        default:
            return std::nullopt;
    }
}

}  // namespace

void CurrencyLabel::Awake() {
    label = GetComponent<platform::Text>();
}

void CurrencyLabel::Update() {
    Refresh();
}

void CurrencyLabel::Refresh() {
    // Until something has been shown, the revision is ignored, so a store still at revision 0 gets
    // its first read.
    if (!label || (shown_ && shownRevision_ == core::SaveStore::currencyRevision)) return;
    const std::optional<int> balance = CurrencyLabelBalance(kind);
    if (!balance) return;
    // Noted before the balances are compared, so a write to another currency costs one read and
    // not one every frame.
    shownRevision_ = core::SaveStore::currencyRevision;
    if (shown_ && *balance == shownBalance_) return;
    shown_ = true;
    shownBalance_ = *balance;
    label->SetText(platform::NumberFormat::ToString(*balance));
}

}  // namespace fern::ui
