/*
 * Takes a merge from the first queued item to the collected result. An added item brings up the
 * previews and the cancel button, and a ready price brings up the buy button. Buying checks the
 * funds, takes the price and starts the merge animation, which ends by offering the collect
 * button; collecting is what performs the merge in the inventory. The steps share
 * core::Inventory's merge name, level and selection and read them afresh, so these must stay put
 * from purchase to collection.
 */
#include "menus/gear/item_upgrade_panel.h"

#include <string>
#include <string_view>

#include "core/audio_hub.h"
#include "core/checked_prefs.h"
#include "core/equipment_item.h"
#include "core/event_hub.h"
#include "core/gear_names.h"
#include "core/inventory.h"
#include "core/item_level.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/shop_gate.h"
#include "core/shop_kind.h"
#include "core/ui_utils.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/canvas/image.h"
#include "platform/persistence/player_prefs.h"
#include "platform/text/number_format.h"
#include "platform/tween/tweens.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::Inventory;
using platform::NumberFormat;
using platform::Vector3;

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kBackdropAlpha = 0.75f;
constexpr float kMergeSeconds = 0.35f;
constexpr float kMergeWait = 0.3f;
constexpr float kPoppedScale = 1.5f;
constexpr int kGemDivisor = 100;
constexpr int kUpgradeHpPerStep = 5;
constexpr int kUpgradeXpPerLevel = 5;

// The preview's labels, English and Simplified Chinese.
struct PreviewLabel {
    std::string_view english;
    std::string_view chinese;
};
// Labels are appended straight to a number, so they carry their own leading space or percent sign:
// 40 becomes "40 HP".
constexpr PreviewLabel kHitPoints{" HP", " 生命"};
constexpr PreviewLabel kAttributes[] = {
    {" Strength", " 力量"}, {" Agility", " 敏捷"}, {" Intellect", " 智力"}, {" Vitality", " 体质"}};
constexpr PreviewLabel kExperience{"% EXP", "% 经验"};

// Every system language other than Simplified Chinese gets the English text.
std::string_view Say(const PreviewLabel& label) {
    return platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified
               ? label.chinese
               : label.english;
}

// Gives null for a missing cell, so callers need a single check on the badge.
platform::Image* BadgeOfCell(const platform::GameObject* cell) {
    return cell ? core::ItemLevel::BadgeOf(cell->GetComponent<platform::Image>()) : nullptr;
}

}  // namespace

void ItemUpgradePanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("Buy", &ItemUpgradePanel::Buy);
    table.Method("Cancel", &ItemUpgradePanel::Cancel);
    table.Method("Collect", &ItemUpgradePanel::Collect);
    table.Method("Close", &ItemUpgradePanel::Close);
    table.Method("ShowTip", &ItemUpgradePanel::ShowTip);
    table.Method("HideTip", &ItemUpgradePanel::HideTip);
    table.Method("HideRoot", &ItemUpgradePanel::HideRoot);
}

void ItemUpgradePanel::Awake() {
    SetActive(buyButton, false);
    SetActive(cancelButton, false);
    SetActive(nextPreview, false);
    SetActive(currentPreview, false);
}

void ItemUpgradePanel::Start() {
    // The slide-out in OnPanelToggled ends at these positions, so the panel and its root must be
    // at their resting places when Start runs.
    homePosition = transform()->position();
    if (panelRoot) rootHomePosition = panelRoot->transform()->position();
}

void ItemUpgradePanel::OnEnable() {
    Inventory::MergePriceReady.Add(this, &ItemUpgradePanel::OnItemMoved);
    Inventory::MergeCleared.Add(this, &ItemUpgradePanel::OnMergeCleared);
    Inventory::MergeItemAdded.Add(this, &ItemUpgradePanel::OnDropCompleted);
    core::EventHub::ItemUpgradePanelToggled.Add(this, &ItemUpgradePanel::OnPanelToggled);
}

void ItemUpgradePanel::OnDisable() {
    Inventory::MergePriceReady.Remove(this, &ItemUpgradePanel::OnItemMoved);
    Inventory::MergeCleared.Remove(this, &ItemUpgradePanel::OnMergeCleared);
    Inventory::MergeItemAdded.Remove(this, &ItemUpgradePanel::OnDropCompleted);
    core::EventHub::ItemUpgradePanelToggled.Remove(this, &ItemUpgradePanel::OnPanelToggled);
}

void ItemUpgradePanel::OnPanelToggled(bool shown) {
    if (shown) {
        // The root is switched on before its slide begins, since HideRoot left it inactive after
        // the last close.
        SetActive(panelRoot, true);
        const platform::TweenParams slideIn{.ease = platform::EaseType::EaseOutSine};
        platform::Tweens::To(transform(), kSlideSeconds, "localPosition", Vector3::zero(), slideIn);
        if (panelRoot)
            platform::Tweens::To(panelRoot->transform(), kSlideSeconds, "localPosition", Vector3::zero(),
                                 slideIn);
        Fade(backdrop.get(), kBackdropAlpha);
        // The tip opens by itself while the stored flag is 0; writing 1 keeps later openings from
        // showing it. ShowTip still opens it on request.
        if (core::CheckedPrefs::GetInt(core::Keys::itemUpgradeTipKey) == 0) {
            SetActive(tip, true);
            Fade(tipBackdrop.get(), kBackdropAlpha);
            platform::PlayerPrefs::SetInt(core::Keys::itemUpgradeTipKey, 1);
        }
        return;
    }
    // Animates the world position, because Start stored world positions, whereas the slide-in aims
    // at a local zero.
    platform::Tweens::To(transform(), kSlideSeconds, "position", homePosition,
                         {.ease = platform::EaseType::EaseInSine});
    if (panelRoot) {
        // The tween's callback runs later, when this panel may be gone, so it holds a reference
        // and tests it first. The root is hidden on completion, as hiding it at once would cut the
        // slide short.
        platform::Ref<ItemUpgradePanel> self = this;
        platform::Tweens::To(panelRoot->transform(), kSlideSeconds, "position", rootHomePosition,
                             {.ease = platform::EaseType::EaseInSine, .onComplete = [self] {
                                  if (self) self->HideRoot();
                              }});
    }
    Fade(backdrop.get(), 0.0f);
}

void ItemUpgradePanel::OnDropCompleted() {
    SetActive(cancelButton, true);
    SetActive(nextPreview, true);
    SetActive(currentPreview, true);
    FillPreview();
}

void ItemUpgradePanel::OnItemMoved(int basePrice) {
    // From gemLevel upwards the merge costs gems. Buy repeats this test, so both places must use
    // the same threshold.
    const bool inGems = Inventory::mergeLevel >= gemLevel;
    // Whole-number division drops the remainder: a base price of 1250 becomes 12 gems. The result
    // is stored so that Buy and Pay use the very figure shown.
    price = inGems ? basePrice / kGemDivisor : basePrice;
    SetActive(coinIcon, !inGems);
    SetActive(gemIcon, inGems);
    if (priceText) priceText->SetText(std::string(Texts::countPrefix) + std::to_string(price));
    // Offered here and not in OnDropCompleted, because buying needs the price just stored.
    SetActive(buyButton, true);
    SetActive(dropHint, false);
    SetActive(priceRow, true);
    SetActive(resultMark, false);
}

void ItemUpgradePanel::OnMergeCleared() {
    // Takes away just the purchase; Cancel and Close put away the previews and the cancel button
    // themselves.
    SetActive(buyButton, false);
}

void ItemUpgradePanel::FillPreview() {
    core::EquipmentItem* item = core::EquipmentItem::Load(Inventory::mergeItemName);
    // When the item cannot be loaded, the texts and colours keep their previous content.
    if (!item) return;
    item->ComputePower();
    const int level = Inventory::mergeLevel;
    // The two texts differ by one level: for a merge at level 2, the next preview is worked out
    // for level 3.
    if (nextStatsText) nextStatsText->SetText(PreviewText(*item, level + 1));
    if (currentStatsText) currentStatsText->SetText(PreviewText(*item, level));
    const platform::Color colour = RarityColour(item->rarity);
    if (itemNameText) {
        itemNameText->SetColor(colour);
        // Level 0 shows the bare name; the separator and number are added from level 1.
        itemNameText->SetText(
            item->displayName +
            (level >= 1 ? std::string(Texts::previewLevelSeparator) + std::to_string(level) : std::string()));
    }
    if (frameGraphic) frameGraphic->SetColor(colour);
}

std::string ItemUpgradePanel::PreviewText(const core::EquipmentItem& item, int level) {
    const core::GearBonusRecord& s = item.stats;
    // Growth is shared by most of the stats below. At level 3 with a step of 2 it is 6, so damage
    // 10 to 14 reads 16 to 20, strength 4 reads 10, and 40 hit points read 40 + 6 * 5 = 70.
    const int grown = level * item.LevelStep();
    std::string text;
    const auto breakLine = [&text] {
        // Adds a break only between lines, so the text does not open with a blank one when the
        // item has no damage.
        if (!text.empty()) text += "\n";
    };
    // The base value decides whether a line appears, and for ranges the lower bound does. A stat
    // the item lacks stays out at every level, though growth alone would make it positive.
    if (s.damage.x > 0.0f)
        text += NumberFormat::ToString(s.damage.x + static_cast<float>(grown)) +
                std::string(Texts::rangeSeparator) +
                NumberFormat::ToString(s.damage.y + static_cast<float>(grown));
    if (s.magic.x > 0.0f) {
        breakLine();
        text += NumberFormat::ToString(s.magic.x + static_cast<float>(grown)) +
                std::string(Texts::rangeSeparator) +
                NumberFormat::ToString(s.magic.y + static_cast<float>(grown));
    }
    if (s.hp > 0) {
        breakLine();
        text += std::string(Texts::valuePrefix) + std::to_string(s.hp + grown * kUpgradeHpPerStep) +
                std::string(Say(kHitPoints));
    }
    // Must keep the order of kAttributes, since one index picks both the value and its label.
    const int attributes[] = {s.strength, s.agility, s.intellect, s.vitality};
    for (std::size_t i = 0; i < 4; ++i)
        if (attributes[i] >= 1)
            text += std::string(Texts::previewLinePrefix) + std::to_string(attributes[i] + grown) +
                    std::string(Say(kAttributes[i]));
    // Experience grows by a flat 5 per level, whatever the item's step: a base of 10 at level 3
    // gives 25.
    if (s.xpBonus > 0.0f)
        text += std::string(Texts::previewLinePrefix) +
                NumberFormat::ToString(s.xpBonus + static_cast<float>(level * kUpgradeXpPerLevel)) +
                std::string(Say(kExperience));
    return text;
}

void ItemUpgradePanel::Buy() {
    const bool inGems = Inventory::mergeLevel >= gemLevel;
    // If the price is not covered, it returns before anything changes, leaving the offer and
    // previews on screen.
    if (!core::ShopGate::Covers(inGems ? core::ShopKind::Gems : core::ShopKind::Coins, price)) return;
    Pay(inGems);
    SetActive(nextPreview, false);
    SetActive(currentPreview, false);
}

void ItemUpgradePanel::Pay(bool inGems) {
    // Both buttons go first, so the price cannot be paid twice and a paid merge cannot be
    // cancelled from here.
    SetActive(buyButton, false);
    SetActive(cancelButton, false);
    StartCoroutine(Routine());
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume{1.0f}, core::SfxPitch{1.0f}, false, 0.0f);
    if (inGems) {
        core::SaveStore::ChangeGems(0, price);
    } else {
        core::SaveStore::ChangeCoins(0, price);
    }
}

platform::Routine ItemUpgradePanel::Routine() {
    // Recorded before the tweens move the cells, as ResetCells puts them back from this list. A
    // missing cell still adds an entry, which keeps the indices in step with mergeCells.
    for (const auto& cell : mergeCells)
        cellHomes.push_back(cell ? cell->transform()->position() : Vector3::zero());
    platform::GameObject* first = mergeCells.empty() ? nullptr : mergeCells.front().get();
    if (first) {
        first->transform()->SetLocalScale({kPoppedScale, kPoppedScale, kPoppedScale});
        platform::Tweens::To(first->transform(), kMergeSeconds, "localScale", Vector3::one(),
                             {.ease = platform::EaseType::EaseInBack});
        // Starts at 1 because the first cell is the meeting point: it stays put, shrinking from
        // 1.5 to its normal size, while the others slide onto it.
        for (std::size_t i = 1; i < mergeCells.size(); ++i)
            if (mergeCells[i])
                platform::Tweens::To(mergeCells[i]->transform(), kMergeSeconds, "position",
                                     first->transform()->position(),
                                     {.ease = platform::EaseType::EaseInBack});
    }
    // The wait of 0.3 s is shorter than the 0.35 s tweens, so the sound and effect begin just
    // before the cells meet.
    co_await platform::WaitForSeconds(kMergeWait);
    core::AudioHub::PlaySfx(Texts::mergeSound, core::SfxVolume{1.0f}, core::SfxPitch{1.0f}, false, 0.0f);
    if (mergeEffect) mergeEffect->Play();
    // Changes the picture alone, for instance from level 2 to 3; the inventory is updated when
    // Collect calls MergeSelected.
    if (platform::Image* badge = BadgeOfCell(mergeCells.empty() ? nullptr : mergeCells.front().get()))
        core::UiUtils::SetSpriteByName(badge, core::ItemLevel::SpriteName(Inventory::mergeLevel + 1));
    // Collect takes the place of close, so the paid result is collected before the panel can be
    // closed with its button.
    SetActive(collectButton, true);
    SetActive(closeButton, false);
    SetActive(dropHint, false);
    SetActive(priceRow, false);
    SetActive(resultMark, true);
}

void ItemUpgradePanel::Collect() {
    // The animation moved the cells onto the first one, so they go back to their recorded homes as
    // well as being emptied.
    ResetCells(true);
    SetActive(collectButton, false);
    SetActive(closeButton, true);
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume{1.0f}, core::SfxPitch{1.0f}, false, 0.0f);
    // Works on the selection still queued since the purchase; clearing it earlier would leave a
    // paid merge with nothing to combine.
    Inventory::MergeSelected();
    BackToIdle();
}

void ItemUpgradePanel::Cancel() {
    // No cell needs moving back, since cells move only after payment, when the cancel button is
    // already hidden.
    Inventory::ClearMergeSelection();
    SetActive(cancelButton, false);
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume{1.0f}, core::SfxPitch{1.0f}, false, 0.0f);
    SetActive(nextPreview, false);
    SetActive(currentPreview, false);
    BackToIdle();
}

void ItemUpgradePanel::Close() {
    core::AudioHub::PlaySfx(Texts::panelCloseSound, core::SfxVolume{1.0f}, core::SfxPitch{1.0f}, false, 0.0f);
    // This panel listens for the same toggle, so the slide-out and the fade of the backdrop start
    // in OnPanelToggled.
    core::EventHub::RaiseItemUpgradePanelToggled(false);
    // Homes exist once a merge has been animated. Before that the cells have not been moved, and
    // only their pictures are reset.
    ResetCells(!cellHomes.empty());
    SetActive(cancelButton, false);
    SetActive(buyButton, false);
    SetActive(collectButton, false);
    SetActive(nextPreview, false);
    SetActive(currentPreview, false);
    Inventory::mergeSelection.clear();
    BackToIdle();
}

void ItemUpgradePanel::ResetCells(bool toHomes) {
    for (std::size_t i = 0; i < mergeCells.size(); ++i) {
        platform::GameObject* cell = mergeCells[i].get();
        if (!cell) continue;
        // The bound covers a list of homes shorter than the list of cells; a cell without a
        // recorded home stays where it is.
        if (toHomes && i < cellHomes.size()) cell->transform()->SetPosition(cellHomes[i]);
        if (auto* image = cell->GetComponent<platform::Image>())
            core::UiUtils::SetSpriteByName(image, core::GearNames::mergeCellSprite);
        if (platform::Image* badge = BadgeOfCell(cell))
            core::UiUtils::SetSpriteByName(badge, core::ItemLevel::zeroSprite);
    }
}

void ItemUpgradePanel::BackToIdle() {
    // Idle means the hint to drop an item is visible, with neither a price nor a result mark
    // beside it.
    SetActive(dropHint, true);
    SetActive(priceRow, false);
    SetActive(resultMark, false);
}

void ItemUpgradePanel::ShowTip() {
    SetActive(tip, true);
    Fade(tipBackdrop.get(), kBackdropAlpha);
}

void ItemUpgradePanel::HideTip() {
    SetActive(tip, false);
    // The tip vanishes at once while its backdrop fades out behind it.
    Fade(tipBackdrop.get(), 0.0f);
}

void ItemUpgradePanel::HideRoot() {
    SetActive(panelRoot, false);
}

void ItemUpgradePanel::Fade(platform::Graphic* graphic, float alpha) {
    if (graphic) StartCoroutine(core::UiUtils::FadeRoutine(graphic, alpha));
}

platform::Color ItemUpgradePanel::RarityColour(int rarity) const {
    // The sign is tested before the cast, as a negative rarity would turn into a huge index. With
    // four colours, rarities 0 to 3 are valid and 4 falls through to the warning and white.
    if (rarity >= 0 && static_cast<std::size_t>(rarity) < rarityColours.size())
        return rarityColours[static_cast<std::size_t>(rarity)];
    platform::Log::Warning("ItemUpgradePanel: no colour for rarity " + std::to_string(rarity) +
                           "; shown white");
    return platform::Color::white();
}

void ItemUpgradePanel::SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    // Unset references are skipped, so callers can switch optional parts of the panel without
    // checking each one.
    if (object) object->SetActive(active);
}

}  // namespace fern::ui
