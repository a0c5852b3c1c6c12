/*
 * The label keeps no count of its own: it reads ItemBag afresh in Start and at each wallet signal
 * that arrives while it is enabled.
 */
#include "menus/shops/item_count_label.h"

#include <string>

#include "core/event_hub.h"
#include "core/item_bag.h"

namespace fern::ui {

void ItemCountLabel::Awake() {
    label = GetComponentInChildren<platform::Text>();
}

void ItemCountLabel::Start() {
    Refresh();
}

void ItemCountLabel::OnEnable() {
    core::EventHub::WalletChanged.Add(this, &ItemCountLabel::OnWalletChanged);
}

void ItemCountLabel::OnDisable() {
    core::EventHub::WalletChanged.Remove(this, &ItemCountLabel::OnWalletChanged);
}

void ItemCountLabel::OnWalletChanged() {
    Refresh();
}

void ItemCountLabel::Refresh() {
    // Without a text child nothing is drawn; a count of 3 reads "x3".
    if (label) label->SetText(std::string(countPrefix) + std::to_string(core::ItemBag::GetCount(itemKind)));
}

}  // namespace fern::ui
