/*
 * Builds the battle's party formation and HUD canvas out of the loaded content data, and also
 * reads and checks the records that data comes from. ReadLayout and ReadItem have to fill the data
 * before anything is built or registered, because the builders and the sprite registration take
 * their places and sizes from ContentData::Current(). AddHud makes one canvas, switches it off,
 * lets the helpers hang widgets on it and link them by pointer, event or method name, and then
 * switches it on, so that the components wake fully wired. AddFormation follows the same pattern
 * for the hero slots.
 */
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
#include "content/layout_fields.h"
#include "content/menu_builder.h"
#include "content/widget_place.h"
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

namespace hud_content {

using Layout = BattleHudContent::Layout;

// Ties each field name of the "battleHud" record to a Layout member. A row sets just the member
// pointer that fits the type: number for a float, whole for an int, pair for a Vector2, point for
// a Vector3 and place for a WidgetPlace. A new Layout field needs its row here to be read; the
// read flag has none, as it is not a field of the record.
constexpr LayoutField<Layout> kLayoutFields[] = {
    {.name = "fieldY", .number = &Layout::fieldY},
    {.name = "frontX", .number = &Layout::frontX},
    {.name = "spacing", .number = &Layout::spacing},
    {.name = "victoryWalk", .number = &Layout::victoryWalk},
    {.name = "canvasDistance", .number = &Layout::canvasDistance},
    {.name = "coinsLabel", .place = &Layout::coinsLabel},
    {.name = "xpLabel", .place = &Layout::xpLabel},
    {.name = "xpBoostBadge", .place = &Layout::xpBoostBadge},
    {.name = "tokenPart", .place = &Layout::tokenPart},
    {.name = "counterALabel", .place = &Layout::counterALabel},
    {.name = "counterBLabel", .place = &Layout::counterBLabel},
    {.name = "stageBanner", .place = &Layout::stageBanner},
    {.name = "speedPanel", .place = &Layout::speedPanel},
    {.name = "speedButton", .place = &Layout::speedButton},
    {.name = "autoToggle", .place = &Layout::autoToggle},
    {.name = "autoToggleGraphic", .place = &Layout::autoToggleGraphic},
    {.name = "itemBagButton", .place = &Layout::itemBagButton},
    {.name = "phaseBannerAnchor", .place = &Layout::phaseBannerAnchor},
    {.name = "phaseBanner", .place = &Layout::phaseBanner},
    {.name = "phaseBannerImage", .place = &Layout::phaseBannerImage},
    {.name = "itemPopup", .place = &Layout::itemPopup},
    {.name = "itemPopupLabel", .place = &Layout::itemPopupLabel},
    {.name = "itemBag", .place = &Layout::itemBag},
    {.name = "itemSlots", .place = &Layout::itemSlots},
    {.name = "closeBagButton", .place = &Layout::closeBagButton},
    {.name = "itemSlot", .place = &Layout::itemSlot},
    {.name = "itemCount", .place = &Layout::itemCount},
    {.name = "itemSpacing", .number = &Layout::itemSpacing},
    {.name = "skillPanelAnchor", .place = &Layout::skillPanelAnchor},
    {.name = "skillPanel", .place = &Layout::skillPanel},
    {.name = "skillIcon", .place = &Layout::skillIcon},
    {.name = "skillIconSpacing", .number = &Layout::skillIconSpacing},
    {.name = "skillTooltip", .place = &Layout::skillTooltip},
    {.name = "tooltipName", .place = &Layout::tooltipName},
    {.name = "tooltipDescription", .place = &Layout::tooltipDescription},
    {.name = "tooltipLevel", .place = &Layout::tooltipLevel},
    {.name = "tooltipIcon", .place = &Layout::tooltipIcon},
    {.name = "tooltipHint", .place = &Layout::tooltipHint},
    {.name = "waveTrackerAt", .point = &Layout::waveTrackerAt},
    {.name = "waveNodeSpacing", .whole = &Layout::waveNodeSpacing},
    {.name = "aimLineSize", .pair = &Layout::aimLineSize},
    {.name = "cameraZ", .number = &Layout::cameraZ},
    {.name = "cameraSize", .number = &Layout::cameraSize},
    {.name = "companionSpot", .pair = &Layout::companionSpot},
    {.name = "titleBanner", .place = &Layout::titleBanner},
    {.name = "titleBannerShade", .place = &Layout::titleBannerShade},
    {.name = "pauseButton", .place = &Layout::pauseButton},
};

// Looks the layout up again at each call, so a builder uses the data that is current when it runs.
// The result is a reference into that data, not a copy.
const Layout& Places() {
    return ContentData::Current().battleHud;
}

platform::Text* Label(std::string_view name, GameObject* parent, const WidgetPlace& place) {
    return MenuBuilder::Placed(name, parent, place)->AddComponent<platform::Text>();
}

// The size is the one the widget was placed with, so the area that can be touched matches what is
// drawn.
void AddBoxCollider(GameObject* object, Vector2 size) {
    object->AddComponent<platform::BoxCollider2D>()->size = size;
}

// Makes the canvas and, if there is a main camera, hangs it in front of that camera at a scale
// where one canvas unit covers one screen pixel. The camera therefore has to be in the scene
// first.
GameObject* AddCanvas() {
    GameObject* canvas = GameObject::Create(std::string(BattleHudContent::canvasObject),
                                            std::make_unique<platform::RectTransform>());
    canvas->AddComponent<platform::Canvas>();
    // Looked up by tag: while the scene is built nothing is enabled yet.
    GameObject* cameraObject = GameObject::FindWithTag(platform::kMainCameraTag);
    platform::Camera* camera = cameraObject ? cameraObject->GetComponent<platform::Camera>() : nullptr;
    // Without a camera the HUD is still built, but its canvas stays without a parent and at its
    // own scale, hence the warning.
    if (!camera) {
        platform::Log::Warning(
            "BattleHudContent: no main camera; the HUD's world positions are canvas units");
        return canvas;
    }
    // One canvas unit is one pixel at scale 1; this many world units are one pixel for the camera.
    const float worldPerPixel =
        2.0f * camera->orthographicSize / static_cast<float>(platform::Screen::height());
    // The orthographic size is half the height of the view, so it is doubled: size 5 on a screen
    // 1000 pixels high gives 2 * 5 / 1000 = 0.01 world units per pixel. The false lets the canvas
    // take up the camera's space, and the position and scale set next count from there. The screen
    // height is read just this once.
    canvas->transform()->SetParent(camera->transform(), false);
    canvas->transform()->SetLocalPosition({0.0f, 0.0f, Places().canvasDistance});
    canvas->transform()->SetLocalScale(Vector3::one() * worldPerPixel);
    return canvas;
}

void AddCounters(battle::BattleHud& hud, GameObject* canvas) {
    const Layout& places = Places();
    hud.coinsLabel = Label(BattleNames::coinCounterObject, canvas, places.coinsLabel);
    hud.xpLabel = Label("XpLabel", canvas, places.xpLabel);
    GameObject* badge = MenuBuilder::Placed("XpBoostBadge", canvas, places.xpBoostBadge);
    badge->AddComponent<platform::Image>();
    badge->SetActive(false);
    hud.boostBadge = badge;
    // Both counter labels are children of the token part, so moving that one object or switching
    // it off takes them along.
    GameObject* token = MenuBuilder::Placed("TokenPart", canvas, places.tokenPart);
    hud.counterALabel = Label("CounterALabel", token, places.counterALabel);
    hud.counterBLabel = Label("CounterBLabel", token, places.counterBLabel);
    hud.tokenPart = token;
    GameObject* stageBanner = MenuBuilder::Placed("StageBanner", canvas, places.stageBanner);
    stageBanner->AddComponent<platform::Image>();
    hud.normalPartA = stageBanner;
}

// The control's image has to be there already, since it is looked up here and not made;
// AddItemBagButton adds it before this call.
void AddUsableOnlyInPlayerPhase(GameObject* control, platform::Behaviour* touchTarget) {
    auto* toggle = control->AddComponent<battle::BattleHudToggle>();
    toggle->image = control->GetComponent<platform::Image>();
    toggle->touchTarget = touchTarget;
}

void AddAutoToggle(battle::BattleHud& hud, GameObject* canvas) {
    GameObject* object = MenuBuilder::Placed(BattleHudContent::autoToggleObject, canvas, Places().autoToggle);
    object->AddComponent<platform::Image>();
    auto* toggle = object->AddComponent<platform::Toggle>();
    // Sets the starting state without raising the change event, so that it is not taken for a
    // choice of the player.
    toggle->SetIsOnWithoutNotify(false);
    // The listener is bound by the method's name. The compiler does not check the string, so
    // renaming ToggleAuto means changing it here too; the same goes for "ToggleSpeed" and
    // "CloseBag" below.
    toggle->onValueChanged.AddPersistentListener(&hud, "ToggleAuto");
    MenuBuilder::Placed(BattleNames::toggleGraphicChild, object, Places().autoToggleGraphic)
        ->AddComponent<platform::Image>();
    hud.autoToggle = toggle;
}

void AddSpeedPanel(battle::BattleHud& hud, GameObject* canvas) {
    GameObject* panel = MenuBuilder::Placed("SpeedPanel", canvas, Places().speedPanel);
    panel->AddComponent<platform::Image>();
    GameObject* button =
        MenuBuilder::Placed(BattleHudContent::speedButtonObject, panel, Places().speedButton);
    hud.speedIcon = button->AddComponent<platform::Image>();
    button->AddComponent<platform::Button>()->onClick.AddPersistentListener(&hud, "ToggleSpeed");
    // The cast is unchecked and relies on MenuBuilder::Placed giving its objects a RectTransform.
    hud.speedPanel = static_cast<platform::RectTransform*>(panel->transform());
}

void AddPhaseBanners(GameObject* canvas) {
    const Layout& places = Places();
    GameObject* anchor = MenuBuilder::Placed("PhaseBannerAnchor", canvas, places.phaseBannerAnchor);
    GameObject* panel = MenuBuilder::Placed("PhaseBanner", anchor, places.phaseBanner);
    auto* animator = panel->AddComponent<battle::EventPopupAnimator>();
    // The order of the names matters. The first pass finds firstGraphic empty and puts the player
    // banner there; the second finds it taken and puts the enemy banner in secondGraphic.
    for (std::string_view name : {"PlayerPhaseBanner", "EnemyPhaseBanner"}) {
        auto* banner =
            MenuBuilder::Placed(name, panel, places.phaseBannerImage)->AddComponent<platform::Image>();
        // Both banners rest at alpha 0 and are no raycast targets, so an unseen banner does not
        // take touches meant for the widgets under it.
        banner->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        banner->SetRaycastTarget(false);
        (animator->firstGraphic ? animator->secondGraphic : animator->firstGraphic) = banner;
    }
    animator->panel = panel->transform();
}

// Makes one slot of the bag. The caller gives x, while the height and size are the same for the
// whole row. The name is built from the item kind, so HealSmall gives "ItemSlotHealSmall", and two
// records of one kind would give two slots of the same name.
void AddItemSlot(GameObject* slots, const BattleHudContent::ItemRecord& item, float x) {
    const std::string name =
        std::string(BattleHudContent::itemSlotPrefix) + std::string(platform::EnumName(item.kind));
    const Layout& places = Places();
    GameObject* slot = MenuBuilder::Placed(name, slots, {{x, places.itemSlot.at.y}, places.itemSlot.size});
    slot->AddComponent<platform::Image>();
    // The count comes first: the dragged copy hides it.
    Label("Count", slot, places.itemCount);
    AddBoxCollider(slot, places.itemSlot.size);
    auto* bar = slot->AddComponent<battle::BattleItemBar>();
    bar->kind = item.kind;
    bar->healAmount = item.heal;
    // The English text goes in twice, as the plain description and as the English entry of the
    // list by language.
    bar->description = item.english;
    bar->descriptions = {{SystemLanguage::English, item.english},
                         {SystemLanguage::ChineseSimplified, item.chinese}};
}

void AddItemBag(GameObject* canvas) {
    // Made first, so the slots find it as they wake.
    const Layout& places = Places();
    GameObject* popup = MenuBuilder::Placed(BattleNames::itemPopupObject, canvas, places.itemPopup);
    popup->AddComponent<platform::Image>()->SetRaycastTarget(false);
    Label("Description", popup, places.itemPopupLabel)->SetRaycastTarget(false);
    // Hidden by a zero scale instead of being switched off, so the popup object itself stays
    // active.
    popup->transform()->SetLocalScale(Vector3::zero());

    GameObject* bagObject = MenuBuilder::Placed(BattleHudContent::itemBagObject, canvas, places.itemBag);
    bagObject->AddComponent<platform::Image>();
    auto* bag = bagObject->AddComponent<battle::ItemBag>();
    GameObject* slots = MenuBuilder::Placed("ItemSlots", bagObject, places.itemSlots);
    float x = places.itemSlot.at.x;
    // The slots follow the order of the records. With the first at x 100 and a spacing of 80 they
    // stand at 100, 180, 260 and so on; nothing here wraps the row or limits its length.
    for (const BattleHudContent::ItemRecord& item : ContentData::Current().battleItems) {
        AddItemSlot(slots, item, x);
        x += places.itemSpacing;
    }
    // The button is a child of the slots object, which becomes the bag's panel below, so it goes
    // along when the panel moves.
    GameObject* close =
        MenuBuilder::Placed(BattleHudContent::closeBagButtonObject, slots, places.closeBagButton);
    close->AddComponent<platform::Image>();
    close->AddComponent<platform::Button>()->onClick.AddPersistentListener(bag, "CloseBag");
    bag->panel = slots;
}

void AddItemBagButton(GameObject* canvas) {
    GameObject* object =
        MenuBuilder::Placed(BattleHudContent::itemBagButtonObject, canvas, Places().itemBagButton);
    object->AddComponent<platform::Image>();
    auto* button = object->AddComponent<platform::Button>();
    // Raises an event instead of calling the bag, so the button needs no pointer to it and can be
    // made earlier, as AddHud does.
    button->onClick.AddListener([] { core::GameEvents::RaiseItemBagToggled(true); }, button);
    AddUsableOnlyInPlayerPhase(object, button);
}

// Makes the one tooltip that the skill slots share. It is handed back switched off, with its
// labels, icon and hint already linked.
core::SkillTooltip* AddSkillTooltip(GameObject* parent) {
    const Layout& places = Places();
    GameObject* object =
        MenuBuilder::Placed(BattleHudContent::skillTooltipObject, parent, places.skillTooltip);
    object->AddComponent<platform::Image>()->SetRaycastTarget(false);
    auto* tooltip = object->AddComponent<core::SkillTooltip>();
    tooltip->nameText = Label("Name", object, places.tooltipName);
    tooltip->descriptionText = Label("Description", object, places.tooltipDescription);
    tooltip->levelText = Label("Level", object, places.tooltipLevel);
    tooltip->icon = MenuBuilder::Placed("Icon", object, places.tooltipIcon)->AddComponent<platform::Image>();
    tooltip->hint = MenuBuilder::Placed("Hint", object, places.tooltipHint);
    object->SetActive(false);
    return tooltip;
}

void AddSkillPanel(GameObject* canvas) {
    const Layout& places = Places();
    GameObject* anchor = MenuBuilder::Placed("SkillPanelAnchor", canvas, places.skillPanelAnchor);
    GameObject* panelObject =
        MenuBuilder::Placed(BattleHudContent::skillPanelObject, anchor, places.skillPanel);
    auto* panel = panelObject->AddComponent<battle::BattleSkillPanel>();
    core::SkillTooltip* tooltip = AddSkillTooltip(panelObject);
    // Pointers to the panel's own fields let the loop below fill them by index. The index is the
    // slot's value less one, so slot 1 fills skillIcon1 and slot 3 fills skillIcon3. The SkillSlot
    // values therefore have to stay within 1 to 3: a 0 or a 4 would reach outside the array, and a
    // new slot needs a new field and entry here.
    std::array<platform::Ref<platform::Image>*, 3> icons{&panel->skillIcon1, &panel->skillIcon2,
                                                         &panel->skillIcon3};
    float x = places.skillIcon.at.x;
    for (const auto& [slot, name] : platform::EnumNames<core::SkillSlot>::members()) {
        GameObject* icon =
            MenuBuilder::Placed(name, panelObject, {{x, places.skillIcon.at.y}, places.skillIcon.size});
        icon->SetTag(std::string(core::Tags::skillIcon));
        *icons[static_cast<std::size_t>(slot) - 1] = icon->AddComponent<platform::Image>();
        AddBoxCollider(icon, places.skillIcon.size);
        auto* skillSlot = icon->AddComponent<battle::BattleSkillSlot>();
        skillSlot->slot = slot;
        skillSlot->tooltip = tooltip;
        x += places.skillIconSpacing;
    }
}

// Registers a sprite under the sprite prefix plus its name, the key by which it has to be loaded
// later. The size is copied from the layout at this moment, so a layout read afterwards does not
// change it.
void RegisterSprite(const std::string& name) {
    platform::Resources::Register<platform::Sprite>(
        std::string(core::Keys::spritePrefix) + name,
        std::make_shared<const platform::Sprite>(platform::Sprite{name, Places().skillIcon.size}));
}

}  // namespace hud_content

// Registers the two speed icons, the lock, and one sprite for each pair of hero and skill slot.
// Four heroes with three slots would make 12 skill sprites, 15 in all. The loops run over the
// enums, so a new hero or slot is covered without a change here.
void BattleHudContent::RegisterAll() {
    for (std::string_view speed : {"1", "2"})
        hud_content::RegisterSprite(std::string(BattleNames::speedIconPrefix) + std::string(speed));
    hud_content::RegisterSprite(std::string(BattleNames::skillLockSprite));
    for (const auto& [hero, heroName] : platform::EnumNames<core::HeroType>::members())
        for (const auto& [slot, slotName] : platform::EnumNames<core::SkillSlot>::members())
            hud_content::RegisterSprite(core::Keys::Skill(hero, slot));
}

// Takes the kind as a number and returns the heal of the first record that has it. A result of 0
// means either that the item does not heal or that no record has that kind; the caller cannot tell
// which.
int BattleHudContent::HealAmount(int kind) {
    for (const ItemRecord& item : ContentData::Current().battleItems)
        if (static_cast<int>(item.kind) == kind) return item.heal;
    return 0;
}

void BattleHudContent::ReadItem(DataRecord& record, ContentData& data) {
    // The entry is added before anything is checked, so a record that fails still leaves an item
    // in the list. The reference holds only until battleItems grows again.
    ItemRecord& item = data.battleItems.emplace_back();
    item.id = record.Name("id");
    const auto kind = platform::ParseEnum<core::ItemKind>(item.id.name);
    // A record that has already failed, over its id for instance, gets no second message about the
    // kind.
    if (!kind && !record.failed())
        record.Fail(record.ValueOf("id"), "unknown item kind \"" + item.id.name + "\"");
    // An unknown kind falls back to HealSmall so that the other fields can still be read.
    // CheckItems then counts the entry as a HealSmall, but the failure has been reported by then.
    item.kind = kind.value_or(core::ItemKind::HealSmall);
    // The heal may be left out and then stays 0; the fields below are read without asking whether
    // they are there.
    if (record.Has("heal")) item.heal = record.Int("heal");
    item.price = record.Int("price");
    item.english = record.String("english");
    item.chinese = record.String("chinese");
}

void BattleHudContent::ReadLayout(DataRecord& record, ContentData& data) {
    ReadLayoutRecord(record, data.battleHud, "battleHud", hud_content::kLayoutFields);
}

// Hands on the layout's read flag under the same record name that ReadLayout uses, so the two
// names have to be changed together.
void BattleHudContent::CheckLayout(ContentData& data, DataErrors& errors) {
    CheckLayoutRecord(data.battleHud.read, "battleHud", data, errors);
}

// Goes through the kinds and not the records, so each missing kind gets an error of its own and
// one run shows them all. A kind with several records passes, though HealAmount uses just the
// first of them.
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
    const Layout& places = hud_content::Places();
    for (int i = 0; i < formationSlots; ++i) {
        // Slot 0 is the front and the others line up towards smaller x. With frontX 3 and spacing
        // 2 the four stand at 3, 1, -1 and -3; a victoryWalk of 10 puts their victory points at
        // 13, 11, 9 and 7.
        const float x = places.frontX - places.spacing * static_cast<float>(i);
        GameObject* slot = GameObject::Create(core::Keys::FormationSlot(i));
        slot->SetTag(std::string(BattleNames::formationSlotTag));
        slot->transform()->SetParent(object->transform(), false);
        slot->transform()->SetPosition({x, places.fieldY, 0.0f});
        GameObject* point = GameObject::Create(std::string(victoryPointPrefix) + std::to_string(i));
        point->transform()->SetParent(object->transform(), false);
        point->transform()->SetPosition({x + places.victoryWalk, places.fieldY, 0.0f});
        // Both lists grow once per pass, so the same index gives a slot and its own victory point.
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
    // Added while the canvas is off. The next three helpers fill the HUD's fields, so they have to
    // run before the canvas is switched on again.
    auto* hud = canvas->AddComponent<battle::BattleHud>();
    hud_content::AddCounters(*hud, canvas);
    hud_content::AddSpeedPanel(*hud, canvas);
    hud_content::AddAutoToggle(*hud, canvas);
    // From here on the helpers need just the canvas, since their components are linked among
    // themselves or reached through events.
    hud_content::AddItemBagButton(canvas);
    hud_content::AddPhaseBanners(canvas);
    hud_content::AddItemBag(canvas);
    hud_content::AddSkillPanel(canvas);
    canvas->SetActive(true);
    return hud;
}

}  // namespace fern::content
