/*
 * Runs a stage's reward shop by events: PanelObjectChosen fills the lines and slides the panel in,
 * RewardItemChosen stores the choice and opens a confirm dialog, and RewardPanelClosed slides the
 * panel and list out. The pending fields carry item, price and currency from OnRewardChosen to
 * ConfirmPurchase, so a confirm needs a choice before it. A purchase, a full bag and a plain
 * cancel all end in CancelPurchase, which closes the dialog.
 */
#include "menus/map/stage_reward_panel.h"

#include <string>

#include "core/audio_hub.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/message_events.h"
#include "core/notice_kind.h"
#include "core/progress_events.h"
#include "core/save_store.h"
#include "core/ui_utils.h"
#include "platform/canvas/image.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/tween/tweens.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::Tweens;
using platform::Vector3;

namespace {

void PanelSound(std::string_view clip) {
    core::AudioHub::PlaySfx(clip, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

}  // namespace

// The first line is priced in Gems, the others in Coins. For power 130 at tier 2 the factor is 3:
// the first line costs 130 / 20 = 6, times 3, so 18, and another line costs 130 * 3 * 10 = 3900.
// The integer division comes before the factor, so the remainder is lost at every tier. Tier 0 has
// factor 1.
int StageRewardPanel::PriceOf(int power, int level, bool firstLine) {
    const int factor = level > 0 ? level + 1 : 1;
    return firstLine ? power / 20 * factor : power * factor * 10;
}

void StageRewardPanel::Awake() {
    // World position taken once, before Show moves the panel, so OnPanelClosed has a fixed point
    // to slide back towards.
    home_ = transform()->position();
}

void StageRewardPanel::OnEnable() {
    core::ProgressEvents::PanelObjectChosen.Add(this, &StageRewardPanel::Show);
    core::ProgressEvents::RewardItemChosen.Add(this, &StageRewardPanel::OnRewardChosen);
    core::ProgressEvents::RewardPanelClosed.Add(this, &StageRewardPanel::OnPanelClosed);
}

void StageRewardPanel::OnDisable() {
    core::ProgressEvents::PanelObjectChosen.Remove(this, &StageRewardPanel::Show);
    core::ProgressEvents::RewardItemChosen.Remove(this, &StageRewardPanel::OnRewardChosen);
    core::ProgressEvents::RewardPanelClosed.Remove(this, &StageRewardPanel::OnPanelClosed);
}

void StageRewardPanel::Show(const std::vector<RewardEntry>& entries, std::string titleText) {
    // Undoes the zero scale that Close leaves behind.
    transform()->SetLocalScale(Vector3::one());
    // Has to be read before the slide below, since OnPanelClosed sends the list back to this
    // position.
    if (list) listHome_ = list->transform()->position();
    const int level = core::GameState::currentStage->level;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        RewardItemView* line = lines[i].get();
        if (!line) continue;
        // An opener with fewer entries than lines leaves the rest hidden.
        line->gameObject()->SetActive(i < entries.size());
        if (i >= entries.size()) continue;
        const bool first = i == 0;
        line->Setup(PriceOf(entries[i].GetPower(), level, first), entries[i].sprite, first);
        if (platform::Transform* badge = line->transform()->Find(RewardItemView::badgeName))
            core::UiUtils::SetSpriteByName(badge->gameObject()->GetComponent<platform::Image>(),
                                           std::to_string(level));
    }
    const platform::TweenParams slide{.ease = platform::EaseType::EaseOutQuad};
    // The way in ends at local zero, whereas the way out uses the world positions kept in home_
    // and listHome_.
    Tweens::To(transform(), slideSeconds, "localPosition", Vector3::zero(), slide);
    if (list) {
        list->SetActive(true);
        Tweens::To(list->transform(), slideSeconds, "localPosition", Vector3::zero(), slide);
    }
    if (title) title->SetText(std::move(titleText));
    PanelSound(Texts::panelSound);
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), backdropAlpha));
}

void StageRewardPanel::OnRewardChosen(int price, std::string itemName, bool inGems) {
    pendingItem = std::move(itemName);
    pendingPrice = price;
    pendingInGems = inGems;
    if (!confirm) return;
    confirm->SetActive(true);
    confirm->transform()->SetLocalScale(Vector3::zero());
    Tweens::To(confirm->transform(), slideSeconds, "localScale", Vector3::one(),
               {.ease = platform::EaseType::EaseOutBack});
    if (confirmBackdrop) StartCoroutine(core::UiUtils::FadeRoutine(confirmBackdrop.get(), confirmAlpha));
}

void StageRewardPanel::ConfirmPurchase() {
    // Placed first: with the bag full nothing is bought and nothing is spent.
    if (!core::Inventory::PutItemInEmptySlot(pendingItem, true)) {
        core::MessageEvents::ShowNotice(core::NoticeKind::BagFull);
        CancelPurchase();
        return;
    }
    if (pendingInGems)
        core::SaveStore::ChangeGems(0, pendingPrice);
    else
        core::SaveStore::ChangeCoins(0, pendingPrice);
    CancelPurchase();
    // Reached only after a purchase; the full-bag path has returned by now, so it raises neither
    // event.
    core::Inventory::RaiseRefreshed();
    core::Inventory::RaiseContentsChanged();
}

void StageRewardPanel::CancelPurchase() {
    // The tween's callback runs later and may outlive the panel, so it holds a Ref and tests it
    // instead of capturing a bare this.
    const platform::Ref<StageRewardPanel> self(this);
    if (confirm)
        Tweens::To(confirm->transform(), 0.25f, "localScale", Vector3::zero(),
                   {.ease = platform::EaseType::EaseInBack, .onComplete = [self] {
                        if (self) self->HideConfirm();
                    }});
    if (confirmBackdrop) StartCoroutine(core::UiUtils::FadeRoutine(confirmBackdrop.get(), 0.0f));
    PanelSound(Texts::clickSound);
}

// Called when the shrinking tween completes; deactivating the dialog any earlier would cut the
// animation off.
void StageRewardPanel::HideConfirm() {
    if (confirm) confirm->SetActive(false);
}

void StageRewardPanel::Close() {
    // While enabled, this panel hears its own event in OnPanelClosed, which starts the sound, the
    // slides and the fade. The zero scale below then hides the panel without waiting for its
    // slide.
    core::ProgressEvents::RaiseRewardPanelClosed();
    transform()->SetLocalScale(Vector3::zero());
}

void StageRewardPanel::OnPanelClosed() {
    PanelSound(Texts::panelCloseSound);
    const platform::TweenParams slide{.ease = platform::EaseType::EaseInQuad};
    Tweens::To(transform(), slideSeconds, "position", home_ + closedLift, slide);
    const platform::Ref<StageRewardPanel> self(this);
    if (list)
        Tweens::To(list->transform(), slideSeconds, "position", listHome_,
                   {.ease = platform::EaseType::EaseInQuad, .onComplete = [self] {
                        if (self) self->HideList();
                    }});
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), 0.0f));
}

// Runs once the list has slid back to listHome_; Show activates it again.
void StageRewardPanel::HideList() {
    if (list) list->SetActive(false);
}

void StageRewardPanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("Close", &StageRewardPanel::Close);
    table.Method("CancelPurchase", &StageRewardPanel::CancelPurchase);
    table.Method("ConfirmPurchase", &StageRewardPanel::ConfirmPurchase);
}

}  // namespace fern::ui
