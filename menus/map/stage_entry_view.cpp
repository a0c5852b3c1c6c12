/*
 * Opens when a stage button raises StageSelected, fills itself from the record, then either loads
 * the battle scene or shrinks away. Open publishes the record as GameState::currentStage, which
 * the tier badges read at once and the level chooser may change later; Close leaves it in place.
 * Showing and hiding go through scale alone, so closing does not end the subscription that opens
 * the pop-up again.
 */
#include "menus/map/stage_entry_view.h"

#include <string>

#include "core/audio_hub.h"
#include "core/equipment_item.h"
#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/scene_loader.h"
#include "core/ui_utils.h"
#include "platform/base/enum_names.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/objects/transform.h"
#include "platform/tween/tweens.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::Tweens;
using platform::Vector3;

// Zero scale hides the pop-up without deactivating it; a deactivated object would run OnDisable
// and miss the StageSelected that opens it.
void StageEntryView::Awake() {
    transform()->SetLocalScale(Vector3::zero());
}

void StageEntryView::OnEnable() {
    core::EventHub::StageSelected.Add(this, &StageEntryView::Open);
}

void StageEntryView::OnDisable() {
    core::EventHub::StageSelected.Remove(this, &StageEntryView::Open);
}

void StageEntryView::Open(std::shared_ptr<core::StageRecord> record) {
    if (!record) return;
    Tweens::To(transform(), openSeconds, "localScale", Vector3::one(),
               {.ease = platform::EaseType::EaseOutBack});
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), backdropAlpha));
    core::GameState::stageIndex = record->number;
    // Must come before Fill: FillItems takes the badge tier from currentStage, not from the record
    // it is handed.
    core::GameState::currentStage = record;
    open_ = true;
    Fill(*record);
}

void StageEntryView::Fill(const core::StageRecord& record) {
    if (nameText) nameText->SetText(record.displayName);
    core::UiUtils::SetSpriteByName(clearedImage.get(), record.IsCleared() ? clearedSprite : notClearedSprite);
    FillItems(record);
    FillPictures(record);
    // The sprite name joins the battle scene's name, the mode's enum name and "Mode", so a change
    // to any of them changes which picture is looked up.
    core::UiUtils::SetSpriteByName(modePicture.get(), std::string(core::Keys::battleSceneName) +
                                                          std::string(platform::EnumName(record.mode)) +
                                                          std::string(modeSuffix));
}

void StageEntryView::FillItems(const core::StageRecord& record) {
    // Rewards that lack an EquipmentItem or an Image are dropped and the rest move up: of three
    // rewards with the second unusable, slots 0 and 1 are filled and later slots look empty.
    // Rewards beyond the last slot are not shown.
    std::vector<platform::Image*> images;
    for (const platform::Ref<platform::GameObject>& prefab : record.rewardItems) {
        if (!prefab || !prefab->GetComponent<core::EquipmentItem>()) continue;
        if (auto* image = prefab->GetComponent<platform::Image>()) images.push_back(image);
    }
    for (std::size_t j = 0; j < itemSlots.size(); ++j) {
        platform::Image* slot = itemSlots[j].get();
        if (!slot) continue;
        platform::Transform* badgeChild = slot->transform()->Find(badgeName);
        platform::Image* badge =
            badgeChild ? badgeChild->gameObject()->GetComponent<platform::Image>() : nullptr;
        if (j >= images.size()) {
            core::UiUtils::SetSpriteByName(slot, emptySprite);
            // The object's name follows the sprite, so a slot emptied for this stage does not keep
            // the item name of the stage before.
            slot->gameObject()->SetName(std::string(emptySprite));
            core::UiUtils::SetSpriteByName(badge, blankSprite);
            continue;
        }
        slot->gameObject()->SetActive(true);
        slot->SetSprite(images[j]->sprite());
        slot->gameObject()->SetName(images[j]->spriteName());
        // The badge sprite is named by the bare tier number, so tier 2 asks for "2".
        core::UiUtils::SetSpriteByName(badge, std::to_string(core::GameState::currentStage->level));
    }
}

void StageEntryView::FillPictures(const core::StageRecord& record) {
    for (std::size_t k = 0; k < pictureSlots.size(); ++k) {
        platform::Image* slot = pictureSlots[k].get();
        if (!slot) continue;
        // Unlike item slots, which show an empty picture, spare picture slots vanish, so a used
        // one has to be activated again.
        if (k >= record.previewSprites.size()) {
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->gameObject()->SetActive(true);
        core::UiUtils::SetSpriteByName(slot, record.previewSprites[k]);
        slot->gameObject()->SetName(record.previewSprites[k]);
    }
}

void StageEntryView::StartStage() {
    core::SceneLoader::Load(core::Keys::battleSceneName);
    core::EventHub::RaiseStageStarting();
}

void StageEntryView::Close() {
    Tweens::To(transform(), closeSeconds, "localScale", Vector3::zero(),
               {.ease = platform::EaseType::EaseInBack});
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), 0.0f));
    open_ = false;
    core::EventHub::RaiseStageViewClosed();
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void StageEntryView::RegisterMethods(platform::MethodTable& table) {
    table.Method("StartStage", &StageEntryView::StartStage);
    table.Method("Close", &StageEntryView::Close);
}

}  // namespace fern::ui
