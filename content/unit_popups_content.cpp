#include "content/unit_popups_content.h"

#include <memory>
#include <string>

#include "battle/hud/localized_enemy_text.h"
#include "battle/hud/localized_popup_text.h"
#include "battle/hud/localized_title.h"
#include "content/battle_hud_content.h"
#include "core/keys.h"
#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/sprite/sprite.h"

namespace fern::content {

using platform::GameObject;
using platform::Vector2;

namespace {

constexpr Vector2 kPanelSize{320.0f, 200.0f};
constexpr Vector2 kTitleSize{220.0f, 60.0f};
constexpr Vector2 kLabelSize{160.0f, 36.0f};
constexpr Vector2 kBarSize{200.0f, 16.0f};
constexpr Vector2 kIconSize{36.0f, 36.0f};

GameObject* PopupWidget(std::string_view name, GameObject* parent, Vector2 at, Vector2 size) {
    GameObject* object = GameObject::Create(std::string(name), std::make_unique<platform::RectTransform>());
    auto* rect = static_cast<platform::RectTransform*>(object->transform());
    rect->SetParent(parent->transform(), false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return object;
}

platform::Text* PopupLabel(std::string_view name, GameObject* parent, Vector2 at) {
    return PopupWidget(name, parent, at, kLabelSize)->AddComponent<platform::Text>();
}

platform::Image* PopupBar(std::string_view name, GameObject* parent, Vector2 at) {
    return PopupWidget(name, parent, at, kBarSize)->AddComponent<platform::Image>();
}

std::shared_ptr<const platform::Sprite> PopupSprite(std::string_view name) {
    return platform::Resources::Load<platform::Sprite>(std::string(core::Keys::spritePrefix) +
                                                       std::string(name));
}

void AddHeroPopup(GameObject* canvas) {
    GameObject* root = PopupWidget(UnitPopupsContent::heroPopupObject, canvas, {}, kPanelSize);
    // Wired while inactive, so its awake finds its panel.
    root->SetActive(false);
    GameObject* panel = PopupWidget("Panel", root, {}, kPanelSize);
    panel->AddComponent<platform::Image>();
    auto* popup = root->AddComponent<battle::LocalizedPopupText>();
    popup->panel = panel->transform();
    popup->nameText = PopupLabel("Name", panel, {0.0f, 80.0f});
    popup->levelText = PopupLabel("Level", panel, {120.0f, 80.0f});
    popup->hitPointsText = PopupLabel("HitPoints", panel, {-60.0f, 40.0f});
    popup->hitPointsBar = PopupBar("HitPointsBar", panel, {0.0f, 20.0f});
    popup->rageText = PopupLabel("Rage", panel, {-60.0f, 0.0f});
    popup->rageBar = PopupBar("RageBar", panel, {0.0f, -20.0f});
    popup->damageText = PopupLabel("Damage", panel, {-40.0f, -50.0f});
    popup->kindIcon =
        PopupWidget("KindIcon", panel, {-130.0f, -50.0f}, kIconSize)->AddComponent<platform::Image>();
    popup->descriptionText = PopupLabel("Description", panel, {0.0f, -85.0f});
    popup->physicalIcon = PopupSprite(UnitPopupsContent::physicalIconSprite);
    popup->magicIcon = PopupSprite(UnitPopupsContent::magicIconSprite);
    root->SetActive(true);
}

void AddEnemyPopup(GameObject* canvas) {
    GameObject* root = PopupWidget(UnitPopupsContent::enemyPopupObject, canvas, {}, kPanelSize);
    root->SetActive(false);
    GameObject* panel = PopupWidget("Panel", root, {}, kPanelSize);
    panel->AddComponent<platform::Image>();
    auto* popup = root->AddComponent<battle::LocalizedEnemyText>();
    popup->panel = panel->transform();
    popup->nameText = PopupLabel("Name", panel, {0.0f, 80.0f});
    popup->hitPointsText = PopupLabel("HitPoints", panel, {-60.0f, 40.0f});
    popup->hitPointsBar = PopupBar("HitPointsBar", panel, {0.0f, 20.0f});
    popup->rageText = PopupLabel("Gauge", panel, {-60.0f, 0.0f});
    popup->rageBar = PopupBar("GaugeBar", panel, {0.0f, -20.0f});
    popup->damageText = PopupLabel("Damage", panel, {-40.0f, -50.0f});
    popup->entryTexts.emplace_back(PopupLabel("Entry0", panel, {0.0f, -75.0f}));
    popup->entryTexts.emplace_back(PopupLabel("Entry1", panel, {0.0f, -95.0f}));
    root->SetActive(true);
    // Out of sight until an enemy is held.
    root->transform()->SetLocalScale(platform::Vector3::zero());
}

void AddTargetTitle(GameObject* canvas) {
    GameObject* root = PopupWidget(UnitPopupsContent::targetTitleObject, canvas, {}, kTitleSize);
    auto* title = root->AddComponent<battle::LocalizedTitle>();
    title->nameText = PopupLabel("Name", root, {0.0f, 12.0f});
    title->hitPointsText = PopupLabel("HitPoints", root, {-40.0f, -14.0f});
    title->hitPointsBar = PopupBar("HitPointsBar", root, {40.0f, -14.0f});
    root->transform()->SetLocalScale(platform::Vector3::zero());
}

}  // namespace

void UnitPopupsContent::Add() {
    GameObject* canvas = GameObject::Find(BattleHudContent::canvasObject);
    if (!canvas) return;
    AddHeroPopup(canvas);
    AddEnemyPopup(canvas);
    AddTargetTitle(canvas);
}

}  // namespace fern::content
