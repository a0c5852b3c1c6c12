#include "menus/map/gift_claim_button.h"

#include <algorithm>
#include <string>

#include "core/checked_prefs.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/save_store.h"
#include "menus/map/currency_reward.h"
#include "platform/canvas/selectable.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/persistence/player_prefs.h"

namespace fern::ui {

namespace {

constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace

void GiftClaimButton::Start() {
    Refresh();
}

bool GiftClaimButton::claimed() const {
    return core::CheckedPrefs::GetInt(core::Keys::GiftClaimed(name())) == 1;
}

void GiftClaimButton::Refresh() {
    if (claimed()) {
        if (claimButton) claimButton->SetActive(false);
    } else if (claimButton) {
        const bool open = core::SaveStore::GetPurchasedGems() >= threshold;
        const platform::Color tint = open ? platform::Color::white() : kGrey;
        if (auto* image = claimButton->GetComponent<platform::Image>()) image->SetColor(tint);
        if (auto* inner = claimButton->GetComponentInChildren<platform::Image>()) inner->SetColor(tint);
        // The button itself: its picture is a behaviour too and may come first.
        if (auto* touch = claimButton->GetComponent<platform::Selectable>()) touch->SetEnabled(open);
    }
    const int shown = std::min(core::SaveStore::GetPurchasedGems(), threshold);
    // A gift with no threshold is open from the start: a full bar, never a division by zero.
    if (fill)
        fill->SetFillAmount(threshold > 0 ? static_cast<float>(shown) / static_cast<float>(threshold) : 1.0f);
    if (progressText) progressText->SetText(std::to_string(shown) + separator + std::to_string(threshold));
}

void GiftClaimButton::Claim() {
    if (claimed()) return;
    if (!CurrencyReward::Credit(type, amount) && type == CurrencyReward::itemsType) {
        // All of it or nothing: with too few free bag slots the gift waits, unclaimed.
        if (core::Inventory::FreeSlotCount() < static_cast<int>(items.size())) {
            core::MessageEvents::ShowNotice(core::NoticeKind::BagFull);
            return;
        }
        for (const platform::Ref<platform::GameObject>& item : items)
            if (item) core::Inventory::PutItemInEmptySlot(item->name(), false);
    }
    platform::PlayerPrefs::SetInt(core::Keys::GiftClaimed(name()), 1);
    Refresh();
}

void GiftClaimButton::RegisterMethods(platform::MethodTable& table) {
    table.Method("Claim", &GiftClaimButton::Claim);
}

}  // namespace fern::ui
