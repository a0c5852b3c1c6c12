#include "content/unit_popups_content.h"

#include <memory>
#include <string>
#include <string_view>

#include "battle/hud/localized_enemy_text.h"
#include "battle/hud/localized_popup_text.h"
#include "battle/hud/localized_title.h"
#include "content/battle_hud_content.h"
#include "content/content_data.h"
#include "content/layout_fields.h"
#include "content/menu_builder.h"
#include "content/widget_place.h"
#include "core/keys.h"
#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/sprite/sprite.h"

namespace fern::content {

using platform::GameObject;

namespace {

using Layout = UnitPopupsContent::Layout;

constexpr LayoutField<Layout> kLayoutFields[] = {
    {.name = "panel", .place = &Layout::panel},
    {.name = "heroName", .place = &Layout::heroName},
    {.name = "heroLevel", .place = &Layout::heroLevel},
    {.name = "heroHitPoints", .place = &Layout::heroHitPoints},
    {.name = "heroHitPointsBar", .place = &Layout::heroHitPointsBar},
    {.name = "heroRage", .place = &Layout::heroRage},
    {.name = "heroRageBar", .place = &Layout::heroRageBar},
    {.name = "heroDamage", .place = &Layout::heroDamage},
    {.name = "heroKindIcon", .place = &Layout::heroKindIcon},
    {.name = "heroDescription", .place = &Layout::heroDescription},
    {.name = "enemyName", .place = &Layout::enemyName},
    {.name = "enemyHitPoints", .place = &Layout::enemyHitPoints},
    {.name = "enemyHitPointsBar", .place = &Layout::enemyHitPointsBar},
    {.name = "enemyGauge", .place = &Layout::enemyGauge},
    {.name = "enemyGaugeBar", .place = &Layout::enemyGaugeBar},
    {.name = "enemyDamage", .place = &Layout::enemyDamage},
    {.name = "enemyEntry", .place = &Layout::enemyEntry},
    {.name = "enemyEntrySpacing", .number = &Layout::enemyEntrySpacing},
    {.name = "title", .place = &Layout::title},
    {.name = "titleName", .place = &Layout::titleName},
    {.name = "titleHitPoints", .place = &Layout::titleHitPoints},
    {.name = "titleHitPointsBar", .place = &Layout::titleHitPointsBar},
};

// The enemy pop-up's entry lines.
constexpr int kEnemyEntries = 2;

const Layout& Places() {
    return ContentData::Current().unitPopups;
}

platform::Text* PopupLabel(std::string_view name, GameObject* parent, const WidgetPlace& place) {
    return MenuBuilder::Placed(name, parent, place)->AddComponent<platform::Text>();
}

platform::Image* PopupImage(std::string_view name, GameObject* parent, const WidgetPlace& place) {
    return MenuBuilder::Placed(name, parent, place)->AddComponent<platform::Image>();
}

std::shared_ptr<const platform::Sprite> PopupSprite(std::string_view name) {
    return platform::Resources::Load<platform::Sprite>(std::string(core::Keys::spritePrefix) +
                                                       std::string(name));
}

void AddHeroPopup(GameObject* canvas) {
    const Layout& places = Places();
    GameObject* root = MenuBuilder::Placed(UnitPopupsContent::heroPopupObject, canvas, places.panel);
    // Wired while inactive, so its awake finds its panel.
    root->SetActive(false);
    GameObject* panel = MenuBuilder::Placed("Panel", root, places.panel);
    panel->AddComponent<platform::Image>();
    auto* popup = root->AddComponent<battle::LocalizedPopupText>();
    popup->panel = panel->transform();
    popup->nameText = PopupLabel("Name", panel, places.heroName);
    popup->levelText = PopupLabel("Level", panel, places.heroLevel);
    popup->hitPointsText = PopupLabel("HitPoints", panel, places.heroHitPoints);
    popup->hitPointsBar = PopupImage("HitPointsBar", panel, places.heroHitPointsBar);
    popup->rageText = PopupLabel("Rage", panel, places.heroRage);
    popup->rageBar = PopupImage("RageBar", panel, places.heroRageBar);
    popup->damageText = PopupLabel("Damage", panel, places.heroDamage);
    popup->kindIcon = PopupImage("KindIcon", panel, places.heroKindIcon);
    popup->descriptionText = PopupLabel("Description", panel, places.heroDescription);
    popup->physicalIcon = PopupSprite(UnitPopupsContent::physicalIconSprite);
    popup->magicIcon = PopupSprite(UnitPopupsContent::magicIconSprite);
    root->SetActive(true);
}

void AddEnemyPopup(GameObject* canvas) {
    const Layout& places = Places();
    GameObject* root = MenuBuilder::Placed(UnitPopupsContent::enemyPopupObject, canvas, places.panel);
    root->SetActive(false);
    GameObject* panel = MenuBuilder::Placed("Panel", root, places.panel);
    panel->AddComponent<platform::Image>();
    auto* popup = root->AddComponent<battle::LocalizedEnemyText>();
    popup->panel = panel->transform();
    popup->nameText = PopupLabel("Name", panel, places.enemyName);
    popup->hitPointsText = PopupLabel("HitPoints", panel, places.enemyHitPoints);
    popup->hitPointsBar = PopupImage("HitPointsBar", panel, places.enemyHitPointsBar);
    popup->rageText = PopupLabel("Gauge", panel, places.enemyGauge);
    popup->rageBar = PopupImage("GaugeBar", panel, places.enemyGaugeBar);
    popup->damageText = PopupLabel("Damage", panel, places.enemyDamage);
    WidgetPlace entry = places.enemyEntry;
    for (int i = 0; i < kEnemyEntries; ++i) {
        popup->entryTexts.emplace_back(PopupLabel("Entry" + std::to_string(i), panel, entry));
        entry.at.y -= places.enemyEntrySpacing;
    }
    root->SetActive(true);
    // Out of sight until an enemy is held.
    root->transform()->SetLocalScale(platform::Vector3::zero());
}

void AddTargetTitle(GameObject* canvas) {
    const Layout& places = Places();
    GameObject* root = MenuBuilder::Placed(UnitPopupsContent::targetTitleObject, canvas, places.title);
    auto* title = root->AddComponent<battle::LocalizedTitle>();
    title->nameText = PopupLabel("Name", root, places.titleName);
    title->hitPointsText = PopupLabel("HitPoints", root, places.titleHitPoints);
    title->hitPointsBar = PopupImage("HitPointsBar", root, places.titleHitPointsBar);
    root->transform()->SetLocalScale(platform::Vector3::zero());
}

}  // namespace

void UnitPopupsContent::ReadLayout(DataRecord& record, ContentData& data) {
    ReadLayoutRecord(record, data.unitPopups, "unitPopups", kLayoutFields);
}

void UnitPopupsContent::CheckLayout(ContentData& data, DataErrors& errors) {
    CheckLayoutRecord(data.unitPopups.read, "unitPopups", data, errors);
}

void UnitPopupsContent::Add() {
    GameObject* canvas = GameObject::Find(BattleHudContent::canvasObject);
    if (!canvas) return;
    AddHeroPopup(canvas);
    AddEnemyPopup(canvas);
    AddTargetTitle(canvas);
}

}  // namespace fern::content
