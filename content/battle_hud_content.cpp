#include "content/battle_hud_content.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "battle/heroes/party_formation.h"
#include "battle/hud/battle_hud.h"
#include "battle/hud/battle_hud_toggle.h"
#include "battle/hud/battle_item_bar.h"
#include "battle/hud/battle_skill_panel.h"
#include "battle/hud/battle_skill_slot.h"
#include "battle/hud/event_popup_animator.h"
#include "battle/hud/item_bag.h"
#include "battle/units/battle_names.h"
#include "content/content_data.h"
#include "core/game_events.h"
#include "core/hero_type.h"
#include "core/item_kind.h"
#include "core/keys.h"
#include "core/skill_slot.h"
#include "core/skill_tooltip.h"
#include "core/tags.h"
#include "platform/base/application.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/sprite/sprite.h"

namespace fern::content {

using battle::BattleNames;
using platform::GameObject;
using platform::SystemLanguage;
using platform::Vector2;
using platform::Vector3;

// Named rather than anonymous: the content library is compiled in batches of sources.
namespace hud_content {

// The formation row, from the front: where the heroes stand and how far they walk at the victory.
constexpr float kFieldY = -1.5f;
constexpr float kFrontX = -2.0f;
constexpr float kSpacing = 1.5f;
constexpr float kVictoryWalk = 1.0f;
// The canvas hangs this far in front of the camera, on the battle's plane.
constexpr float kCanvasDistance = 10.0f;

constexpr Vector2 kIconSize{100.0f, 100.0f};
constexpr Vector2 kItemSize{90.0f, 90.0f};
constexpr float kItemSpacing = 96.0f;
constexpr Vector2 kBagSize{500.0f, 120.0f};
constexpr Vector2 kSpeedPanelSize{180.0f, 80.0f};
constexpr float kSkillPanelHomeY = -400.0f;

GameObject* Widget(std::string_view name, GameObject* parent, Vector2 at, Vector2 size = {100.0f, 100.0f}) {
    GameObject* object = GameObject::Create(std::string(name), std::make_unique<platform::RectTransform>());
    auto* rect = static_cast<platform::RectTransform*>(object->transform());
    rect->SetParent(parent->transform(), false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return object;
}

platform::Text* Label(std::string_view name, GameObject* parent, Vector2 at) {
    return Widget(name, parent, at, {160.0f, 40.0f})->AddComponent<platform::Text>();
}

void AddBoxCollider(GameObject* object, Vector2 size) {
    object->AddComponent<platform::BoxCollider2D>()->size = size;
}

GameObject* AddCanvas() {
    GameObject* canvas = GameObject::Create(std::string(BattleHudContent::canvasObject),
                                            std::make_unique<platform::RectTransform>());
    canvas->AddComponent<platform::Canvas>();
    // Looked up by tag: while the scene is built nothing is enabled yet.
    GameObject* cameraObject = GameObject::FindWithTag(platform::kMainCameraTag);
    platform::Camera* camera = cameraObject ? cameraObject->GetComponent<platform::Camera>() : nullptr;
    if (!camera) {
        platform::Log::Warning(
            "BattleHudContent: no main camera; the HUD's world positions are canvas units");
        return canvas;
    }
    // One canvas unit is one pixel at scale 1; this many world units are one pixel for the camera.
    const float worldPerPixel =
        2.0f * camera->orthographicSize / static_cast<float>(platform::Screen::height());
    canvas->transform()->SetParent(camera->transform(), false);
    canvas->transform()->SetLocalPosition({0.0f, 0.0f, kCanvasDistance});
    canvas->transform()->SetLocalScale(Vector3::one() * worldPerPixel);
    return canvas;
}

void AddCounters(battle::BattleHud& hud, GameObject* canvas) {
    hud.coinsLabel = Label(BattleNames::coinCounterObject, canvas, {-450.0f, 280.0f});
    hud.xpLabel = Label("XpLabel", canvas, {-250.0f, 280.0f});
    GameObject* badge = Widget("XpBoostBadge", canvas, {-150.0f, 280.0f}, {40.0f, 40.0f});
    badge->AddComponent<platform::Image>();
    badge->SetActive(false);
    hud.boostBadge = badge;
    GameObject* token = Widget("TokenPart", canvas, {250.0f, 280.0f}, {300.0f, 60.0f});
    hud.counterALabel = Label("CounterALabel", token, {-70.0f, 0.0f});
    hud.counterBLabel = Label("CounterBLabel", token, {70.0f, 0.0f});
    hud.tokenPart = token;
    GameObject* stageBanner = Widget("StageBanner", canvas, {0.0f, 280.0f}, {200.0f, 60.0f});
    stageBanner->AddComponent<platform::Image>();
    hud.normalPartA = stageBanner;
}

void AddUsableOnlyInPlayerPhase(GameObject* control, platform::Behaviour* touchTarget) {
    auto* toggle = control->AddComponent<battle::BattleHudToggle>();
    toggle->image = control->GetComponent<platform::Image>();
    toggle->touchTarget = touchTarget;
}

void AddAutoToggle(battle::BattleHud& hud, GameObject* canvas) {
    GameObject* object =
        Widget(BattleHudContent::autoToggleObject, canvas, {480.0f, -270.0f}, {90.0f, 90.0f});
    object->AddComponent<platform::Image>();
    auto* toggle = object->AddComponent<platform::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    toggle->onValueChanged.AddPersistentListener(&hud, "ToggleAuto");
    Widget(BattleNames::toggleGraphicChild, object, {0.0f, 0.0f}, {90.0f, 90.0f})
        ->AddComponent<platform::Image>();
    hud.autoToggle = toggle;
}

void AddSpeedPanel(battle::BattleHud& hud, GameObject* canvas) {
    GameObject* panel = Widget("SpeedPanel", canvas, {380.0f, -270.0f}, kSpeedPanelSize);
    panel->AddComponent<platform::Image>();
    GameObject* button = Widget(BattleHudContent::speedButtonObject, panel, {0.0f, 0.0f}, {60.0f, 60.0f});
    hud.speedIcon = button->AddComponent<platform::Image>();
    button->AddComponent<platform::Button>()->onClick.AddPersistentListener(&hud, "ToggleSpeed");
    hud.speedPanel = static_cast<platform::RectTransform*>(panel->transform());
}

void AddPhaseBanners(GameObject* canvas) {
    GameObject* anchor = Widget("PhaseBannerAnchor", canvas, {0.0f, 200.0f}, {400.0f, 80.0f});
    GameObject* panel = Widget("PhaseBanner", anchor, {0.0f, 300.0f}, {400.0f, 80.0f});
    auto* animator = panel->AddComponent<battle::EventPopupAnimator>();
    for (std::string_view name : {"PlayerPhaseBanner", "EnemyPhaseBanner"}) {
        auto* banner = Widget(name, panel, {0.0f, 0.0f}, {400.0f, 80.0f})->AddComponent<platform::Image>();
        banner->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        banner->SetRaycastTarget(false);
        (animator->firstGraphic ? animator->secondGraphic : animator->firstGraphic) = banner;
    }
    animator->panel = panel->transform();
}

void AddItemSlot(GameObject* slots, const BattleHudContent::ItemRecord& item, float x) {
    const std::string name =
        std::string(BattleHudContent::itemSlotPrefix) + std::string(platform::EnumName(item.kind));
    GameObject* slot = Widget(name, slots, {x, 0.0f}, kItemSize);
    slot->AddComponent<platform::Image>();
    // The count comes first: the dragged copy hides it.
    Label("Count", slot, {0.0f, -35.0f});
    AddBoxCollider(slot, kItemSize);
    auto* bar = slot->AddComponent<battle::BattleItemBar>();
    bar->kind = item.kind;
    bar->healAmount = item.heal;
    bar->description = item.english;
    bar->descriptions = {{SystemLanguage::English, item.english},
                         {SystemLanguage::ChineseSimplified, item.chinese}};
}

void AddItemBag(GameObject* canvas) {
    // Made first, so the slots find it as they wake.
    GameObject* popup = Widget(BattleNames::itemPopupObject, canvas, {0.0f, -100.0f}, {300.0f, 80.0f});
    popup->AddComponent<platform::Image>()->SetRaycastTarget(false);
    Label("Description", popup, {0.0f, 0.0f})->SetRaycastTarget(false);
    popup->transform()->SetLocalScale(Vector3::zero());

    const float hiddenX = 568.0f + kBagSize.x / 2.0f;
    GameObject* bagObject = Widget(BattleHudContent::itemBagObject, canvas, {hiddenX, -150.0f}, kBagSize);
    bagObject->AddComponent<platform::Image>();
    auto* bag = bagObject->AddComponent<battle::ItemBag>();
    GameObject* slots = Widget("ItemSlots", bagObject, {0.0f, 0.0f}, kBagSize);
    float x = -2.0f * kItemSpacing;
    for (const BattleHudContent::ItemRecord& item : ContentData::Current().battleItems) {
        AddItemSlot(slots, item, x);
        x += kItemSpacing;
    }
    GameObject* close = Widget(BattleHudContent::closeBagButtonObject, slots,
                               {kBagSize.x / 2.0f - 25.0f, kBagSize.y / 2.0f - 25.0f}, {40.0f, 40.0f});
    close->AddComponent<platform::Image>();
    close->AddComponent<platform::Button>()->onClick.AddPersistentListener(bag, "CloseBag");
    bag->panel = slots;
}

void AddItemBagButton(GameObject* canvas) {
    GameObject* object =
        Widget(BattleHudContent::itemBagButtonObject, canvas, {480.0f, -170.0f}, {90.0f, 90.0f});
    object->AddComponent<platform::Image>();
    auto* button = object->AddComponent<platform::Button>();
    button->onClick.AddListener([] { core::GameEvents::RaiseItemBagToggled(true); }, button);
    AddUsableOnlyInPlayerPhase(object, button);
}

core::SkillTooltip* AddSkillTooltip(GameObject* parent) {
    GameObject* object =
        Widget(BattleHudContent::skillTooltipObject, parent, {0.0f, 150.0f}, {360.0f, 160.0f});
    object->AddComponent<platform::Image>()->SetRaycastTarget(false);
    auto* tooltip = object->AddComponent<core::SkillTooltip>();
    tooltip->nameText = Label("Name", object, {0.0f, 50.0f});
    tooltip->descriptionText = Label("Description", object, {0.0f, 0.0f});
    tooltip->levelText = Label("Level", object, {0.0f, -50.0f});
    tooltip->icon = Widget("Icon", object, {-140.0f, 50.0f}, {50.0f, 50.0f})->AddComponent<platform::Image>();
    tooltip->hint = Widget("Hint", object, {140.0f, 50.0f}, {50.0f, 50.0f});
    object->SetActive(false);
    return tooltip;
}

void AddSkillPanel(GameObject* canvas) {
    GameObject* anchor = Widget("SkillPanelAnchor", canvas, {0.0f, -200.0f}, {400.0f, 120.0f});
    GameObject* panelObject =
        Widget(BattleHudContent::skillPanelObject, anchor, {0.0f, kSkillPanelHomeY}, {400.0f, 120.0f});
    auto* panel = panelObject->AddComponent<battle::BattleSkillPanel>();
    core::SkillTooltip* tooltip = AddSkillTooltip(panelObject);
    std::array<platform::Ref<platform::Image>*, 3> icons{&panel->skillIcon1, &panel->skillIcon2,
                                                         &panel->skillIcon3};
    float x = -130.0f;
    for (const auto& [slot, name] : platform::EnumNames<core::SkillSlot>::members()) {
        GameObject* icon = Widget(name, panelObject, {x, 0.0f}, kIconSize);
        icon->SetTag(std::string(core::Tags::skillIcon));
        *icons[static_cast<std::size_t>(slot) - 1] = icon->AddComponent<platform::Image>();
        AddBoxCollider(icon, kIconSize);
        auto* skillSlot = icon->AddComponent<battle::BattleSkillSlot>();
        skillSlot->slot = slot;
        skillSlot->tooltip = tooltip;
        x += 130.0f;
    }
}

void RegisterSprite(const std::string& name) {
    platform::Resources::Register<platform::Sprite>(
        std::string(core::Keys::spritePrefix) + name,
        std::make_shared<const platform::Sprite>(platform::Sprite{name, kIconSize}));
}

}  // namespace hud_content

void BattleHudContent::RegisterAll() {
    for (std::string_view speed : {"1", "2"})
        hud_content::RegisterSprite(std::string(BattleNames::speedIconPrefix) + std::string(speed));
    hud_content::RegisterSprite(std::string(BattleNames::skillLockSprite));
    for (const auto& [hero, heroName] : platform::EnumNames<core::HeroType>::members())
        for (const auto& [slot, slotName] : platform::EnumNames<core::SkillSlot>::members())
            hud_content::RegisterSprite(core::Keys::Skill(hero, slot));
}

int BattleHudContent::HealAmount(int kind) {
    for (const ItemRecord& item : ContentData::Current().battleItems)
        if (static_cast<int>(item.kind) == kind) return item.heal;
    return 0;
}

void BattleHudContent::ReadItem(DataRecord& record, ContentData& data) {
    ItemRecord& item = data.battleItems.emplace_back();
    item.id = record.Name("id");
    const auto kind = platform::ParseEnum<core::ItemKind>(item.id.name);
    if (!kind && !record.failed())
        record.Fail(record.ValueOf("id"), "unknown item kind \"" + item.id.name + "\"");
    item.kind = kind.value_or(core::ItemKind::HealSmall);
    if (record.Has("heal")) item.heal = record.Int("heal");
    item.price = record.Int("price");
    item.english = record.String("english");
    item.chinese = record.String("chinese");
}

void BattleHudContent::CheckItems(ContentData& data, DataErrors& errors) {
    for (const auto& kind : platform::EnumNames<core::ItemKind>::members()) {
        const auto named = [&kind](const ItemRecord& item) { return item.kind == kind.value; };
        if (std::none_of(data.battleItems.begin(), data.battleItems.end(), named))
            errors.Fail(data.folder, "no battle item \"" + std::string(kind.name) + "\"");
    }
}

battle::PartyFormation* BattleHudContent::AddFormation() {
    GameObject* object = GameObject::Create(std::string(BattleNames::formationObject));
    // The list is filled before the component wakes: its awake places the heroes.
    object->SetActive(false);
    auto* formation = object->AddComponent<battle::PartyFormation>();
    for (int i = 0; i < formationSlots; ++i) {
        const float x = hud_content::kFrontX - hud_content::kSpacing * static_cast<float>(i);
        GameObject* slot = GameObject::Create(core::Keys::FormationSlot(i));
        slot->SetTag(std::string(BattleNames::formationSlotTag));
        slot->transform()->SetParent(object->transform(), false);
        slot->transform()->SetPosition({x, hud_content::kFieldY, 0.0f});
        GameObject* point = GameObject::Create(std::string(victoryPointPrefix) + std::to_string(i));
        point->transform()->SetParent(object->transform(), false);
        point->transform()->SetPosition({x + hud_content::kVictoryWalk, hud_content::kFieldY, 0.0f});
        formation->slots.emplace_back(slot);
        formation->victoryPoints.emplace_back(point->transform());
    }
    object->SetActive(true);
    return formation;
}

battle::BattleHud* BattleHudContent::AddHud() {
    GameObject* canvas = hud_content::AddCanvas();
    // Inactive while it is wired, so its awake sees every field.
    canvas->SetActive(false);
    auto* hud = canvas->AddComponent<battle::BattleHud>();
    hud_content::AddCounters(*hud, canvas);
    hud_content::AddSpeedPanel(*hud, canvas);
    hud_content::AddAutoToggle(*hud, canvas);
    hud_content::AddItemBagButton(canvas);
    hud_content::AddPhaseBanners(canvas);
    hud_content::AddItemBag(canvas);
    hud_content::AddSkillPanel(canvas);
    canvas->SetActive(true);
    return hud;
}

}  // namespace fern::content
