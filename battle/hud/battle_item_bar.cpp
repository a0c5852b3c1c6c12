/*
 * Runs one item slot from press to release. The press shows the shared description popup, the
 * first real movement swaps the popup for a copy of the slot, and each further movement moves that
 * copy and looks up the object under the finger. The release removes the copy and, if a hero was
 * last under the finger, applies the item by kind and refreshes the count. The drop target carries
 * the result from the drag to the release, so it is cleared at each press.
 */
#include "battle/hud/battle_item_bar.h"

#include "battle/heroes/hero_unit.h"
#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/game_events.h"
#include "core/game_flags.h"
#include "core/hit_info.h"
#include "core/item_bag.h"
#include "core/keys.h"
#include "core/tags.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/canvas/font.h"
#include "platform/canvas/image.h"
#include "platform/input/input.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/text/number_format.h"

namespace fern::battle {

using core::GameEvents;
using core::ItemKind;
using platform::GameObject;
using platform::SystemLanguage;
using platform::Vector3;

namespace {

int CountOf(ItemKind kind) {
    return core::ItemBag::GetCount(kind);
}

bool DeviceInSimplifiedChinese() {
    return platform::Application::systemLanguage() == SystemLanguage::ChineseSimplified &&
           !core::GameFlags::forceEnglish;
}

}  // namespace

void BattleItemBar::Awake() {
    effects = EffectSpawner::Find();
    GameObject* popup = GameObject::Find(BattleNames::itemPopupObject);
    infoPopup = popup ? popup->transform() : nullptr;
    uiCamera = GetComponentInParent<platform::Camera>();
    countLabel = GetComponentInChildren<platform::Text>();
    ShowCount();
    // The grey is applied only here. ShowCount changes just the text, so a slot that runs out
    // during the battle keeps its colour.
    if (CountOf(kind) <= 0) {
        if (auto* image = GetComponent<platform::Image>()) image->SetColor(emptyColour);
        if (countLabel) countLabel->SetColor(emptyColour);
    }
    PickDescription();
}

// Generic Chinese entries count as Simplified Chinese; a device in generic Chinese matches none of them.
void BattleItemBar::PickDescription() {
    const SystemLanguage device = platform::Application::systemLanguage();
    for (LocalizedText& entry : descriptions) {
        if (entry.language == SystemLanguage::Chinese) entry.language = SystemLanguage::ChineseSimplified;
        // With several entries for the device language the last one wins. With no match, or with
        // English forced, the description keeps the text it already had.
        if (entry.language == device && !core::GameFlags::forceEnglish) description = entry.text;
    }
}

void BattleItemBar::ShowCount() {
    if (countLabel)
        countLabel->SetText(std::string(BattleNames::itemCountPrefix) +
                            platform::NumberFormat::ToString(CountOf(kind)));
}

void BattleItemBar::OnMouseDown() {
    // A target left over from an earlier press must never receive this press's item.
    dropTarget.reset();
    lastPointer_ = platform::Input::mousePosition();
    ShowDescription();
    GameEvents::RaiseItemDragStarted();
}

void BattleItemBar::ShowDescription() {
    if (!infoPopup) return;
    SetPopupScale(1.0f);
    infoPopup->SetPosition(transform()->position());
    auto* text = infoPopup->gameObject()->GetComponentInChildren<platform::Text>();
    if (!text) return;
    text->SetText(description);
    const std::string font = std::string(core::Keys::fontPrefix) +
                             std::string(platform::EnumName(platform::Application::systemLanguage()));
    // The font is swapped only for Simplified Chinese and only if the resource exists; otherwise
    // the label keeps its own font, and the description is already set by then.
    if (DeviceInSimplifiedChinese() && platform::Resources::Has<platform::Font>(font))
        text->SetFont(platform::Resources::Load<platform::Font>(font));
}

void BattleItemBar::OnMouseDrag() {
    // A drag step comes every held frame; only a moving finger drags the item.
    const Vector3 pointer = platform::Input::mousePosition();
    if (pointer == lastPointer_) return;
    lastPointer_ = pointer;
    // Dragging an empty slot only hides the description. No copy is made and the drop target stays
    // cleared from the press, so the release finds no hero and spends nothing.
    if (CountOf(kind) <= 0) {
        SetPopupScale(0.0f);
        return;
    }
    if (!dragSoundPlayed) {
        core::AudioHub::PlaySfx(BattleNames::itemDragClip, core::SfxVolume{soundVolume}, core::SfxPitch{1.0f},
                                false, 0.0f);
        dragSoundPlayed = true;
    }
    // The press sets the popup's scale to 1 and making the copy sets it to 0, so a copy starts
    // only from an open description. Without a popup the first movement is enough. The dragClone
    // test keeps later steps from making a second copy.
    if (!dragClone && (!infoPopup || infoPopup->localScale().x == 1.0f)) MakeDragClone();
    FollowPointer();
    FindDropTarget();
}

void BattleItemBar::MakeDragClone() {
    GameObject* clone = platform::Instantiate(gameObject(), transform()->position(), transform()->rotation());
    SetPopupScale(0.0f);
    clone->transform()->SetParent(transform()->parent(), true);
    clone->transform()->SetLocalScale(Vector3::one());
    if (clone->transform()->childCount() > 0) clone->transform()->GetChild(0)->gameObject()->SetActive(false);
    // The copy is only a picture: it takes no touch and hides nothing from the point test below it.
    for (auto* collider : clone->GetComponents<platform::Collider2D>())
        collider->SetEnabled(false);
    // The copy carries this component too; left enabled, it would be a second working slot.
    if (auto* bar = clone->GetComponent<BattleItemBar>()) bar->SetEnabled(false);
    dragClone = clone;
}

void BattleItemBar::FollowPointer() {
    // The copy is placed through the slot's own UI camera, with the main camera as a fallback,
    // while FindDropTarget always uses the main camera, because the two can map one screen point
    // to different world points.
    const platform::Camera* camera = uiCamera ? uiCamera.get() : platform::Camera::main();
    if (!dragClone || !camera) return;
    const Vector3 point = camera->ScreenToWorldPoint(platform::Input::mousePosition());
    // Only x and y follow the finger; keeping z leaves the copy at its own depth.
    dragClone->transform()->SetPosition({point.x, point.y, dragClone->transform()->position().z});
}

void BattleItemBar::FindDropTarget() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    const Vector3 point = camera->ScreenToWorldPoint(platform::Input::mousePosition());
    // A ray with no direction has no length, so it tests just the one point under the finger.
    const platform::RaycastHit2D hit = platform::Physics2D::Raycast({point.x, point.y}, {0.0f, 0.0f});
    if (!hit) {
        dropTarget.reset();
        return;
    }
    dropTarget = hit.collider->gameObject();
    platform::Log::Info("BattleItemBar: over " + dropTarget->name());
}

void BattleItemBar::SetPopupScale(float scale) {
    if (infoPopup) infoPopup->SetLocalScale(Vector3::one() * scale);
}

void BattleItemBar::UseOnTarget() {
    SetPopupScale(0.0f);
    // The copy and the sound flag are cleared before the hero is checked, so a release over empty
    // ground also leaves the slot ready for the next drag.
    if (dragClone) platform::Destroy(dragClone.get());
    dragClone.reset();
    dragSoundPlayed = false;
    HeroUnit* hero = dropTarget ? dropTarget->GetComponent<HeroUnit>() : nullptr;
    // Without a hero that has stats the release ends here: nothing is spent and the bag event is
    // not raised. Past this point the event is raised even if UseOn keeps the item.
    if (!hero || !hero->stats) return;
    UseOn(*hero);
    ShowCount();
    dropTarget.reset();
    GameEvents::RaiseItemBagToggled(false);
}

void BattleItemBar::UseOn(HeroUnit& hero) {
    // The tag decides for healing and rage, whereas Revive looks at the hit points instead.
    const bool living = hero.gameObject()->CompareTag(core::Tags::hero);
    switch (kind) {
        case ItemKind::HealSmall:
        case ItemKind::HealMedium:
        case ItemKind::HealLarge: {
            if (!living) return;
            core::HitInfo heal(core::HitInfo::healKind);
            heal.amount = healAmount;
            hero.ReceiveHit(heal);
            Spend();
            return;
        }
        case ItemKind::RageFill:
            if (!living) return;
            // A share of the whole health always reaches the cap.
            hero.AddRage(true, static_cast<int>(hero.stats->maxHp));
            SpawnEffectAt(EffectKind::Rage, hero);
            Spend();
            GameEvents::RaiseRageItemUsed();
            return;
        case ItemKind::Revive:
            // A hero with 1 hit point left is refused and the item kept; at 0 the revive goes
            // ahead and one is spent.
            if (hero.stats->hp > 0.0f) return;
            hero.Revive();
            Spend();
            SpawnEffectAt(EffectKind::Heal, hero);
            return;
    }
}

void BattleItemBar::Spend() {
    core::ItemBag::ChangeCount(kind, 0, 1);
}

void BattleItemBar::SpawnEffectAt(EffectKind effect, const HeroUnit& hero) {
    if (effects) effects->SpawnEffect(effect, false, nullptr, hero.GetHitPoint());
}

}  // namespace fern::battle
