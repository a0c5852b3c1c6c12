/*
 * Builds the row of heroes in the world, the hero screen and its pop-ups from objects and
 * components made in code. AddFormation puts the party formation and the hero list on one object;
 * AddScreen later finds that object by name, so it has to run afterwards, or the stats panel, the
 * lock marker and the confirm button stay unconnected. AddPopups hangs the pop-ups on a canvas and
 * reads the tooltip's labels from the text table. The helpers create widgets and store them in the
 * fields of the panel component that drives them, while buttons reach their handlers by method
 * name. ShownSprites and ScriptTargets report names taken from the same constants.
 */
#include "content/hero_screen_content.h"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "battle/heroes/party_formation.h"
#include "battle/heroes/team_view_stand.h"
#include "battle/units/battle_names.h"
#include "content/menu_builder.h"
#include "content/text_table.h"
#include "core/gear_names.h"
#include "core/hero_stats.h"
#include "core/hero_type.h"
#include "core/item_level.h"
#include "core/keys.h"
#include "core/skill_slot.h"
#include "menus/companions/hero_object_cleaner.h"
#include "menus/gear/equipment_info_panel.h"
#include "menus/gear/equipment_slot_view.h"
#include "menus/gear/grid_spawner.h"
#include "menus/gear/inventory_panel.h"
#include "menus/gear/inventory_slot_highlight.h"
#include "menus/gear/inventory_slot_view.h"
#include "menus/gear/inventory_tooltip.h"
#include "menus/gear/item_upgrade_panel.h"
#include "menus/gear/pointer_follower.h"
#include "menus/heroes/hero_info_panel.h"
#include "menus/heroes/hero_recruit_panel.h"
#include "menus/heroes/hero_select_list.h"
#include "menus/heroes/hero_stats_panel.h"
#include "menus/heroes/hero_unlock_button.h"
#include "menus/heroes/leaderboard_panel.h"
#include "menus/heroes/level_up_marker.h"
#include "menus/heroes/level_up_markers.h"
#include "menus/heroes/respec_button.h"
#include "menus/heroes/skill_panel.h"
#include "menus/heroes/skill_upgrade_panel.h"
#include "menus/heroes/swipe_carousel.h"
#include "menus/home/home_menu_controller.h"
#include "menus/home/main_menu_buttons.h"
#include "platform/base/enum_names.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/engine.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/sprite/sprite.h"
#include "widgets/texts.h"

namespace fern::content {

using battle::BattleNames;
using core::GearNames;
using core::Keys;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using Names = HeroScreenContent;

namespace {

// The world is laid out in units of 64 pixels around the screen's centre, as the home camera sees it. The
// heroes and their slots stand right of centre, above the stage map's row; the hero screen's controls keep
// clear of them, of the stage map and of the home menu's buttons that stay while the screen is shown.
constexpr float kSlotY = 1.6f;
// The roster row shares its x values with the slots above: -0.5 units is 32 pixels below the
// centre, while the slots stand about 102 pixels above it.
constexpr float kRosterY = -0.5f;
// Four slots land at x = 2.6, 3.85, 5.1 and 6.35 units, about 166 to 406 pixels right of centre.
// With boxes one unit wide, 0.25 units stay free between neighbours, so two slots' triggers do not
// overlap.
constexpr float kFirstSlotX = 2.6f;
constexpr float kSlotSpacing = 1.25f;
constexpr Vector2 kHeroBox{1.0f, 2.0f};
constexpr Vector2 kButton{60.0f, 50.0f};
constexpr Vector2 kSlotSize{56.0f, 56.0f};
constexpr Vector2 kBadgeSize{20.0f, 20.0f};
// A slot reaches 28 pixels from its middle and a badge 10, so at an offset of 20 the badge covers
// 10 to 30 and hangs 2 pixels over the lower right corner.
constexpr Vector2 kBadgeOffset{20.0f, -20.0f};
constexpr Vector2 kFirstBagSlot{-410.0f, 145.0f};
// Equal to the slot width, so neighbouring bag slots touch without a gap. Change it together with
// kSlotSize.
constexpr float kBagSpacing = 56.0f;
constexpr float kGearX = 520.0f;
constexpr float kGearTop = 230.0f;
// Two pixels more than the slot height, which leaves a thin gap between gear slots.
constexpr float kGearSpacing = 58.0f;
constexpr Vector2 kTrash{450.0f, -5.0f};
// Wider than the 140 pixel swipe area, so a page one step away from the centre lies wholly outside
// it: a page 100 wide then covers 250 to 350, while the area ends at 70.
constexpr float kPageSpacing = 300.0f;
// Below the stage map's drag strip, which a press on the controls would otherwise drag too.
constexpr float kControlsY = -250.0f;
// Measured from a pop-up resting at the screen's centre: a button 50 high covers -320 to -270,
// which ends exactly on the lower edge of a screen 640 high. A higher button or a lower position
// would be cut off.
constexpr float kPopupButtonsY = -295.0f;
constexpr Vector2 kScreen{1136.0f, 640.0f};
// Pop-ups rest far below the screen, scaled to nothing, until they open.
constexpr Vector2 kUpgradeHome{0.0f, 700.0f};
// A tooltip 120 high has its top edge at -940 here, far under the screen's lower edge at -320.
constexpr Vector2 kTooltipHome{0.0f, -1000.0f};
constexpr float kCellSpacing = 100.0f;
constexpr platform::Color kClearShade{0.0f, 0.0f, 0.0f, 0.0f};

// Labels often lie on top of buttons, as in the skill rows and the team score box. Taking them out
// of raycasts lets a press pass through the text to the button beneath.
platform::Text* Label(std::string_view name, GameObject* parent, Vector2 at = {}) {
    platform::Text* text = MenuBuilder::Label(name, parent, at);
    text->SetRaycastTarget(false);
    return text;
}

// The handler's method is passed as text, so the compiler does not notice when a method is
// renamed; the string in the call has to be changed with it. The result is the button's object,
// which is what the panels' fields and the label parents need.
GameObject* Button(std::string_view name, GameObject* parent, Vector2 at, platform::Behaviour* handler,
                   std::string_view method, Vector2 size = kButton) {
    return MenuBuilder::Button(name, parent, at, handler, method, size)->gameObject();
}

// Adds an image to an object that already exists and loads its sprite by short name, with the
// common prefix put in front here. The raycast setting is left alone: slots keep it so the pointer
// can hit them, and AddBadge turns it off on the returned image.
platform::Image* Picture(GameObject* object, std::string_view sprite) {
    auto* image = object->AddComponent<platform::Image>();
    image->SetSprite(
        platform::Resources::Load<platform::Sprite>(std::string(Keys::spritePrefix) + std::string(sprite)));
    return image;
}

// A full-screen image that starts switched off, fully transparent and deaf to presses; the pop-up
// that receives it controls it from then on. The callers create it before their pop-up, so it
// comes first among the canvas's children.
platform::Image* Backdrop(std::string_view name, GameObject* canvas) {
    GameObject* object = MenuBuilder::Widget(name, canvas, {}, kScreen);
    auto* image = object->AddComponent<platform::Image>();
    image->SetColor(kClearShade);
    image->SetRaycastTarget(false);
    object->SetActive(false);
    return image;
}

// The badge is a child named by Keys::itemLevelSuffix and starts with the level zero sprite. It
// ignores raycasts, since it covers a corner of the slot and would otherwise take presses meant
// for it.
void AddBadge(GameObject* slot) {
    GameObject* badge = MenuBuilder::Widget(Keys::itemLevelSuffix, slot, kBadgeOffset, kBadgeSize);
    Picture(badge, core::ItemLevel::zeroSprite)->SetRaycastTarget(false);
}

// --- the world: formation, heroes, level-up markers -------------------------------------------------------

void AddFormationSlots(GameObject* object, battle::PartyFormation* formation) {
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = GameObject::Create(Keys::FormationSlot(i));
        slot->SetTag(std::string(BattleNames::formationSlotTag));
        slot->transform()->SetParent(object->transform(), false);
        // A world position, set after parenting, so the slot ends up at these coordinates wherever
        // the formation object stands.
        slot->transform()->SetPosition({kFirstSlotX + kSlotSpacing * static_cast<float>(i), kSlotY, 0.0f});
        auto* trigger = slot->AddComponent<platform::BoxCollider2D>();
        // A trigger reports overlaps without pushing anything, so a hero can stand inside the
        // slot's box.
        trigger->isTrigger = true;
        trigger->size = kHeroBox;
        // Raises the box by half its height so that it stands on the slot's position instead of
        // being centred on it: with the slot at y = 1.6 it covers 1.6 to 3.6, the space a hero's
        // body takes when its feet are on the slot.
        trigger->offset = {0.0f, kHeroBox.y / 2.0f};
        GameObject* marker = GameObject::Create("EmptyMarker" + std::to_string(i));
        marker->transform()->SetParent(slot->transform(), false);
        formation->slots.emplace_back(slot);
        formation->emptyMarkers.emplace_back(marker);
    }
}

// The player's heroes are the battle's prefabs standing in the roster under the formation; the formation's
// awake moves the saved members into their slots.
void AddHeroes(GameObject* formation) {
    // Counts the heroes actually placed, not the kinds visited. If the second kind has no prefab,
    // the third stands at x = 3.85 and the row shows no gap.
    int index = 0;
    for (const auto& kind : platform::EnumNames<core::HeroType>::members()) {
        GameObject* prefab = platform::Resources::LoadPrefab(std::string(BattleNames::heroPrefabPrefix) +
                                                             std::string(kind.name));
        // A kind without a prefab is skipped silently: the roster is then shorter, and the
        // remaining heroes are still built.
        if (!prefab) continue;
        const Vector3 at{kFirstSlotX + kSlotSpacing * static_cast<float>(index++), kRosterY, 0.0f};
        GameObject* hero =
            platform::Instantiate(prefab, at, platform::Quaternion::identity(), formation->transform());
        // Kinematic, so gravity and collisions do not move a hero off its place; only code that
        // sets its position does.
        hero->AddComponent<platform::Rigidbody2D>()->isKinematic = true;
        GameObject* stand = MenuBuilder::Child("Stand", hero);
        MenuBuilder::Child("Marker", stand);
    }
}

void AddLevelUpMarkers() {
    GameObject* camera = GameObject::Create(std::string(Names::markerCameraObject));
    // Set back along z, so that the camera looks at the formation's plane, z = 0, from a distance
    // instead of sitting in it.
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* view = camera->AddComponent<platform::Camera>();
    view->orthographic = true;
    GameObject* layer = MenuBuilder::Child("LevelUpMarkers", camera);
    GameObject* marker = MenuBuilder::Child("LevelUpMarker", layer);
    marker->AddComponent<ui::LevelUpMarker>();
    // Each copy also takes itself off its hero once the last point is spent, whichever hears it first.
    marker->AddComponent<ui::HeroObjectCleaner>();
    // The marker is only a template for copies, so it is switched off and never shows itself. It
    // is handed to the layer's component once it carries both of its own components, so that
    // copies have them too.
    marker->SetActive(false);
    layer->AddComponent<ui::LevelUpMarkers>()->markerPrefab = marker;
}

// --- the hero screen ---------------------------------------------------------------------------------------

void AddCarousel(GameObject* screen) {
    // The area is centred on x = -120 and covers -190 to -50. Its image keeps its raycast setting,
    // unlike the hint lying on it, so that the area itself can receive the swipe.
    GameObject* area = MenuBuilder::Widget(Names::carouselObject, screen, {-120.0f, 40.0f}, {140.0f, 80.0f});
    area->AddComponent<platform::Image>();
    auto* carousel = area->AddComponent<ui::SwipeCarousel>();
    carousel->pageSpacing = kPageSpacing;
    MenuBuilder::Widget(ui::Texts::carouselCentreName, area, {}, {1.0f, 1.0f});
    GameObject* pages = MenuBuilder::Widget(Names::pagesObject, area, {}, {1.0f, 1.0f});
    carousel->pageContainer = pages;
    // Pages follow the order of the hero kinds in the enum, so a page's index is the kind's
    // position there. They are all created at the container's origin; the only spacing given is
    // the 300 stored in the carousel.
    for (const auto& kind : platform::EnumNames<core::HeroType>::members()) {
        GameObject* page = MenuBuilder::Widget(kind.name, pages, {}, {100.0f, 60.0f});
        Label("Name", page)->SetText(std::string(kind.name));
        carousel->pages.emplace_back(page->transform());
    }
    GameObject* hint = MenuBuilder::Widget("SwipeHint", area, {0.0f, -30.0f}, {100.0f, 20.0f});
    auto* hintImage = hint->AddComponent<platform::Image>();
    hintImage->SetRaycastTarget(false);
    carousel->swipeHint = hintImage;
    // The indicator and the dot template begin at the same point. Four dots laid out rightwards
    // from -165 at a spacing of 30 end at -75, which centres the row on the swipe area's -120;
    // another number of heroes would need a new starting x.
    GameObject* indicator = MenuBuilder::Widget("PageIndicator", screen, {-165.0f, -10.0f}, {12.0f, 12.0f});
    indicator->AddComponent<platform::Image>()->SetRaycastTarget(false);
    GameObject* dot = MenuBuilder::Widget("PageDot", screen, {-165.0f, -10.0f}, {10.0f, 10.0f});
    dot->AddComponent<platform::Image>()->SetRaycastTarget(false);
    carousel->pageIndicator = indicator->transform();
    carousel->dotTemplate = dot->transform();
    carousel->dotSpacing = 30.0f;
    carousel->previousArrow =
        Button(Names::previousHeroButton, screen, {-215.0f, 40.0f}, carousel, "PreviousPage");
    carousel->nextArrow = Button(Names::nextHeroButton, screen, {-20.0f, 40.0f}, carousel, "NextPage");
    // Two bare points with no image, 60 pixels either side of the area's centre and so inside it.
    // Nothing in the carousel refers to them; ScriptTargets lists their names as the two ends of a
    // swipe.
    MenuBuilder::Widget(Names::swipeLeftObject, screen, {-180.0f, 40.0f}, {2.0f, 2.0f});
    MenuBuilder::Widget(Names::swipeRightObject, screen, {-60.0f, 40.0f}, {2.0f, 2.0f});
}

// Builds the text column from a table that pairs each widget name with a pointer to the panel
// field that holds it. A new line of text therefore needs only a field in the panel and a row in
// the table.
void AddStatsPanel(GameObject* screen) {
    GameObject* object = MenuBuilder::Widget(Names::statsPanelObject, screen, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* panel = object->AddComponent<ui::HeroStatsPanel>();
    struct Row {
        std::string_view name;
        platform::Ref<platform::Text> ui::HeroStatsPanel::*text;
    };
    static constexpr Row kRows[] = {
        {"LevelText", &ui::HeroStatsPanel::levelText},
        {"Attribute1Text", &ui::HeroStatsPanel::attribute1Text},
        {"DamageText", &ui::HeroStatsPanel::damageText},
        {"HitPointsText", &ui::HeroStatsPanel::hitPointsText},
        {"Attribute2Text", &ui::HeroStatsPanel::attribute2Text},
        {"CriticalText", &ui::HeroStatsPanel::criticalText},
        {"DodgeText", &ui::HeroStatsPanel::dodgeText},
        {"SummaryDamageText", &ui::HeroStatsPanel::summaryDamageText},
        {"Attribute3Text", &ui::HeroStatsPanel::attribute3Text},
        {"MagicText", &ui::HeroStatsPanel::magicText},
        {"Attribute4Text", &ui::HeroStatsPanel::attribute4Text},
        {"ExperienceText", &ui::HeroStatsPanel::experienceText},
        {"PointsText", &ui::HeroStatsPanel::pointsText},
    };
    // The table's order is the order on screen, from the top down in steps of 20. Thirteen rows
    // run from y = 60 to -180, and y is left at -200, where the experience bar goes; an added row
    // moves the bar down by itself.
    float y = 60.0f;
    for (const Row& row : kRows) {
        panel->*row.text = Label(row.name, object, {-60.0f, y});
        y -= 20.0f;
    }
    GameObject* bar = MenuBuilder::Widget("ExperienceBar", object, {-60.0f, y}, {160.0f, 10.0f});
    panel->experienceBar = bar->AddComponent<platform::Image>();
    panel->experienceBar->SetRaycastTarget(false);
    // Paired by index with Names::addPointButtons, so button i calls method i. This list must have
    // at least as many entries as that one, or the loop below reads past its end.
    static constexpr const char* kMethods[] = {"AddPoint1Pressed", "AddPoint2Pressed", "AddPoint3Pressed",
                                               "AddPoint4Pressed"};
    for (std::size_t i = 0; i < std::size(Names::addPointButtons); ++i)
        panel->addPointButtons.emplace_back(Button(Names::addPointButtons[i], screen,
                                                   {-430.0f + 70.0f * static_cast<float>(i), kControlsY},
                                                   panel, kMethods[i]));
    // Looked up by name, which works only once AddFormation has run. Without the object heroesRoot
    // stays unset, while the rest of the panel is still built.
    GameObject* formation = GameObject::Find(BattleNames::formationObject);
    if (formation) panel->heroesRoot = formation->transform();
}

// Creates one button per skill and fills the panel's arrays at the same index, so the button, its
// texts, its icon and the method it calls all speak of the same skill. The buttons stand at x =
// -140, -70 and 0, right of the four point buttons, which end at -220.
void AddSkillPanel(GameObject* screen) {
    GameObject* object = MenuBuilder::Widget(Names::skillPanelObject, screen, {}, {1.0f, 1.0f});
    auto* panel = object->AddComponent<ui::SkillPanel>();
    static constexpr const char* kMethods[] = {"SelectSkill1", "SelectSkill2", "SelectSkill3"};
    for (std::size_t i = 0; i < panel->nameTexts.size(); ++i) {
        GameObject* row = Button(Names::skillRows[i], screen,
                                 {-140.0f + 70.0f * static_cast<float>(i), kControlsY}, panel, kMethods[i]);
        panel->rowAnchors[i] = row;
        panel->nameTexts[i] = Label("Name", row, {0.0f, 10.0f});
        panel->levelTexts[i] = Label("Level", row, {0.0f, -10.0f});
        GameObject* icon = MenuBuilder::Widget("Icon", row, {}, {40.0f, 40.0f});
        panel->icons[i] = icon->AddComponent<platform::Image>();
        panel->icons[i]->SetRaycastTarget(false);
        // The first skill has no lock, so the overlays are stored one place lower: skill index 1
        // uses overlay 0 and index 2 uses overlay 1. Code that reads lockOverlays has to apply the
        // same shift.
        if (i == 0) continue;
        GameObject* lock = MenuBuilder::Widget("Lock", row, {}, {40.0f, 40.0f});
        lock->AddComponent<platform::Image>()->SetRaycastTarget(false);
        panel->lockOverlays[i - 1] = lock;
    }
    // Made on the screen and not on a row, so one marker serves all the skills.
    GameObject* marker = MenuBuilder::Widget("SkillChoiceMarker", screen, {}, {20.0f, 20.0f});
    marker->AddComponent<platform::Image>()->SetRaycastTarget(false);
    panel->choiceMarker = marker;
}

// The marker is scaled to nothing and the button is its child, so the button is hidden with it and
// shows when the marker is scaled up. The hero list gets the marker to do that; with a null list
// the marker is built but nobody is given it.
void AddUnlockButton(GameObject* screen, ui::HeroSelectList* list) {
    GameObject* marker = MenuBuilder::Widget(Names::lockMarkerObject, screen, {140.0f, kControlsY}, kButton);
    marker->transform()->SetLocalScale(Vector3::zero());
    GameObject* button = MenuBuilder::Widget(Names::unlockButton, marker, {}, kButton);
    button->AddComponent<platform::Image>();
    auto* unlock = button->AddComponent<ui::HeroUnlockButton>();
    // Wired by hand because the handler sits on the button's own object. The shared Button helper
    // wants its handler as an argument, before that object exists.
    button->AddComponent<platform::Button>()->onClick.AddPersistentListener(unlock, "OnClick");
    if (list) list->lockMarker = marker;
}

void AddInfoPanel(GameObject* screen) {
    GameObject* object =
        MenuBuilder::Widget(Names::infoPanelObject, screen, {300.0f, -120.0f}, {200.0f, 80.0f});
    auto* info = object->AddComponent<ui::HeroInfoPanel>();
    // The hero screen is switched off before its parts wake, so the panel's resting place is set here.
    info->homePosition = object->transform()->position();
    info->hitPointsText = Label("HitPoints", object, {0.0f, 20.0f});
    info->criticalText = Label("Critical", object, {0.0f, 0.0f});
    info->damageText = Label("Damage", object, {0.0f, -20.0f});
    // The icon gets no sprite here. Both candidates are loaded below and kept in the panel, so it
    // can switch between them without loading anything.
    GameObject* icon = MenuBuilder::Widget("AttackIcon", object, {-80.0f, 0.0f}, {30.0f, 30.0f});
    info->attackIcon = icon->AddComponent<platform::Image>();
    info->attackIcon->SetRaycastTarget(false);
    const std::string prefix(Keys::spritePrefix);
    info->physicalIcon =
        platform::Resources::Load<platform::Sprite>(prefix + std::string(Names::physicalIconSprite));
    info->magicIcon =
        platform::Resources::Load<platform::Sprite>(prefix + std::string(Names::magicIconSprite));
}

void AddRespecButton(GameObject* screen) {
    // The handler is looked up once, while building, so the main menu's buttons must already exist
    // when AddScreen runs.
    auto* menu = platform::FindObjectOfType<ui::MainMenuButtons>();
    Button(Names::respecOpenButton, screen, {70.0f, kControlsY}, menu, "OpenRespec");
}

void AddCloseButton(GameObject* screen) {
    // Searches from the screen up through its parents, so the screen must already hang under the
    // object with the home menu controller before its parts are added.
    auto* menu = screen->GetComponentInParent<ui::HomeMenuController>();
    Button(Names::closeScreenButton, screen, {520.0f, kControlsY}, menu, "CloseHeroPanel");
}

// Only one slot is made by hand; the grid spawner takes it as the template for the rest. Its tag,
// sprite, badge and view therefore have to be complete before Build is called at the end, since
// anything added to the template later would be missing from slots already made.
void AddBag(GameObject* screen) {
    GameObject* panel = MenuBuilder::Widget(Names::bagPanelObject, screen, {}, kScreen);
    GameObject* slot = MenuBuilder::Widget(Keys::bagSlotPrefix, panel, kFirstBagSlot, kSlotSize);
    slot->SetTag(std::string(GearNames::emptySlotMarker));
    // InventoryPanel takes the sprite itself, so this slot gets no separate image and does not go
    // through Picture.
    auto* picture = slot->AddComponent<ui::InventoryPanel>();
    picture->SetSprite(platform::Resources::Load<platform::Sprite>(std::string(Keys::spritePrefix) +
                                                                   std::string(GearNames::emptySlotMarker)));
    AddBadge(slot);
    slot->AddComponent<ui::InventorySlotView>();
    auto* grid = panel->AddComponent<ui::GridSpawner>();
    grid->templateSlot = slot;
    grid->slotParent = panel->transform();
    grid->spacing = kBagSpacing;
    grid->columns = Names::bagColumns;
    grid->rows = Names::bagRows;
    // Built now, not when the hero screen first shows: a purchase made before that needs the bag's slots.
    grid->Build();
}

// A slot's name comes from GearNames::slotNames and is also its sprite's name, so an entry added
// there needs a sprite of that name. The slots run down one column: y = 230, 172, 114 and so on.
void AddGearSlots(GameObject* screen) {
    GameObject* panel = MenuBuilder::Widget("GearPanel", screen, {}, kScreen);
    for (std::size_t i = 0; i < GearNames::slotNames.size(); ++i) {
        const std::string_view name = GearNames::slotNames[i];
        GameObject* slot = MenuBuilder::Widget(
            name, panel, {kGearX, kGearTop - static_cast<float>(i) * kGearSpacing}, kSlotSize);
        slot->SetTag(std::string(GearNames::gearTag));
        Picture(slot, name);
        AddBadge(slot);
        slot->AddComponent<ui::EquipmentSlotView>();
    }
    // The trash carries the same tag and view component as the gear slots, so code that looks at
    // those alone sees one more slot and must tell it apart by name. It has no level badge and
    // hangs on the screen, not on the gear panel.
    GameObject* trash = MenuBuilder::Widget(GearNames::trashSlotName, screen, kTrash, kSlotSize);
    trash->SetTag(std::string(GearNames::gearTag));
    Picture(trash, GearNames::trashSlotName);
    trash->AddComponent<ui::EquipmentSlotView>();
}

// --- the pop-ups -------------------------------------------------------------------------------------------

GameObject* Popup(std::string_view name, GameObject* canvas) {
    GameObject* object = MenuBuilder::Widget(name, canvas, {}, {400.0f, 300.0f});
    object->transform()->SetLocalScale(Vector3::zero());
    return object;
}

void AddRespecPopup(GameObject* canvas) {
    platform::Image* backdrop = Backdrop("RespecBackdrop", canvas);
    GameObject* object = Popup(Names::respecPopupObject, canvas);
    auto* popup = object->AddComponent<ui::RespecButton>();
    popup->backdrop = backdrop;
    popup->priceText = Label("Price", object, {0.0f, 40.0f});
    Button(Names::respecConfirmButton, object, {-60.0f, kPopupButtonsY}, popup, "Confirm");
    Button(Names::respecCloseButton, object, {60.0f, kPopupButtonsY}, popup, "Close");
}

// For captions, icons and markers that a panel shows or hides. They ignore raycasts because some
// lie directly on a button, such as the two captions on the upgrade button.
GameObject* Shown(std::string_view name, GameObject* parent, Vector2 at) {
    GameObject* object = MenuBuilder::Widget(name, parent, at, {40.0f, 20.0f});
    object->AddComponent<platform::Image>()->SetRaycastTarget(false);
    return object;
}

void AddSkillPopup(GameObject* canvas) {
    platform::Image* backdrop = Backdrop("SkillBackdrop", canvas);
    GameObject* object = Popup(Names::skillPopupObject, canvas);
    auto* popup = object->AddComponent<ui::SkillUpgradePanel>();
    popup->backdrop = backdrop;
    popup->nameText = Label("Name", object, {0.0f, 100.0f});
    popup->levelText = Label("Level", object, {0.0f, 80.0f});
    popup->descriptionText = Label("Description", object, {0.0f, 60.0f});
    popup->nextLevelText = Label("NextLevel", object, {0.0f, 40.0f});
    popup->upgradeButton =
        Button(Names::skillUpgradeButton, object, {-80.0f, kPopupButtonsY}, popup, "Upgrade");
    popup->upgradeCost = Shown("UpgradeCost", object, {-80.0f, 20.0f});
    // The price is a child of the cost object, so hiding the cost hides the number too. For the
    // same reason upgradeCost has to be assigned before this line.
    popup->priceText = Label("Price", popup->upgradeCost.get());
    // Both captions sit at the same spot on one button, which serves for upgrading and for
    // unlocking. The panel has to show one at a time, or they overlap; the lock icon and the skill
    // icon share a place in the same way.
    popup->upgradeCaption = Shown("UpgradeCaption", popup->upgradeButton.get(), {});
    popup->unlockCaption = Shown("UnlockCaption", popup->upgradeButton.get(), {});
    popup->maxedMarker = Shown("MaxedMarker", object, {-80.0f, 0.0f});
    popup->lockIcon = Shown("LockIcon", object, {-150.0f, 100.0f});
    GameObject* icon = MenuBuilder::Widget("Icon", object, {-150.0f, 100.0f}, {50.0f, 50.0f});
    popup->icon = icon->AddComponent<platform::Image>();
    popup->icon->SetRaycastTarget(false);
    popup->chosenMarker = Shown("ChosenMarker", object, {0.0f, 0.0f});
    popup->chooseButton =
        Button(Names::skillChooseButton, object, {0.0f, kPopupButtonsY}, popup, "ChooseSkill");
    Button(Names::skillCloseButton, object, {80.0f, kPopupButtonsY}, popup, "Close");
}

void AddRecruitPopup(GameObject* canvas) {
    platform::Image* backdrop = Backdrop("RecruitBackdrop", canvas);
    GameObject* object = Popup(Names::recruitPopupObject, canvas);
    auto* popup = object->AddComponent<ui::HeroRecruitPanel>();
    popup->backdrop = backdrop;
    // The price is a constant, so it is written once here and the panel keeps no reference to the
    // label.
    Label("Price", object, {0.0f, 40.0f})->SetText(std::to_string(core::HeroStats::unlockPrice));
    Button(Names::recruitConfirmButton, object, {110.0f, kPopupButtonsY}, popup, "Confirm");
    Button(Names::recruitCloseButton, object, {180.0f, kPopupButtonsY}, popup, "Close");
}

void AddTeamScoreBox(GameObject* canvas) {
    GameObject* object =
        MenuBuilder::Widget(Names::teamScoreObject, canvas, {300.0f, -200.0f}, {120.0f, 50.0f});
    auto* panel = object->AddComponent<ui::LeaderboardPanel>();
    panel->scoreText = Label("Score", object, {0.0f, 15.0f});
    panel->rankText = Label("Rank", object, {0.0f, -15.0f});
    // Takes the same place as the rank text and starts switched off, so the two do not cover each
    // other until loading begins.
    panel->loadingObject = Shown("Loading", object, {0.0f, -15.0f});
    panel->loadingObject->SetActive(false);
    // As large as the whole box, so a press anywhere on it opens the board. The texts and the
    // loading picture do not block it, because they ignore raycasts.
    Button(Names::teamScoreButton, object, {}, panel, "OpenBoard", {120.0f, 50.0f});
}

platform::Button* UpgradeButton(std::string_view name, GameObject* parent, Vector2 at,
                                ui::ItemUpgradePanel* panel, std::string_view method) {
    return MenuBuilder::Button(name, parent, at, panel, method, {90.0f, 40.0f});
}

// The merge panel and the tooltip both take their colours from here, so an item has the same
// colour in both. Entries are reached by position, so their order matters.
std::vector<platform::Color> RarityColours() {
    return {{0.6f, 0.6f, 0.6f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.3f, 0.9f, 0.3f, 1.0f},
            {0.3f, 0.5f, 1.0f, 1.0f}, {0.7f, 0.3f, 0.9f, 1.0f}, {1.0f, 0.6f, 0.1f, 1.0f}};
}

// The merge panel rests above the screen and slides to the centre; its buttons sit between the stage map's
// buttons below it.
void AddUpgradePanel(GameObject* canvas) {
    // A separate object on the canvas, not the parent of the panel made next. It is handed over as
    // panelRoot and starts switched off.
    GameObject* root = MenuBuilder::Widget("ItemUpgradeRoot", canvas, {0.0f, -700.0f}, {600.0f, 100.0f});
    GameObject* object =
        MenuBuilder::Widget(Names::upgradePanelObject, canvas, kUpgradeHome, {600.0f, 400.0f});
    auto* panel = object->AddComponent<ui::ItemUpgradePanel>();
    for (int i = 0; i < 3; ++i) {
        // The middle cell is at the centre: i = 0, 1, 2 gives x = -100, 0, 100, which leaves 20
        // pixels between cells 80 wide. Names count from one, MergeCell1 to MergeCell3, while the
        // panel's list counts from zero.
        GameObject* cell =
            MenuBuilder::Widget("MergeCell" + std::to_string(i + 1), object,
                                {static_cast<float>(i - 1) * kCellSpacing, 0.0f}, {80.0f, 80.0f});
        cell->SetTag(std::string(GearNames::mergeCellTag));
        Picture(cell, GearNames::mergeCellSprite);
        AddBadge(cell);
        cell->AddComponent<ui::InventorySlotHighlight>();
        panel->mergeCells.emplace_back(cell);
    }
    panel->buyButton = UpgradeButton("Buy", object, {0.0f, -150.0f}, panel, "Buy")->gameObject();
    panel->cancelButton = UpgradeButton("Cancel", object, {170.0f, -150.0f}, panel, "Cancel")->gameObject();
    panel->collectButton =
        UpgradeButton("Collect", object, {-150.0f, -150.0f}, panel, "Collect")->gameObject();
    panel->closeButton = UpgradeButton("Close", object, {250.0f, 170.0f}, panel, "Close")->gameObject();
    panel->collectButton->SetActive(false);
    panel->dropHint = MenuBuilder::Widget("DropHint", object, {0.0f, 100.0f}, {300.0f, 40.0f});
    // The row is the parent of the price text and both currency icons, so switching it off further
    // down hides all three at once.
    panel->priceRow = MenuBuilder::Widget("PriceRow", object, {-150.0f, -100.0f}, {120.0f, 40.0f});
    panel->priceText = Label("Price", panel->priceRow.get());
    // The coin and the gem occupy the same spot, so the panel should have only one of them
    // switched on at a time.
    panel->coinIcon = MenuBuilder::Widget("CoinIcon", panel->priceRow.get(), {-50.0f, 0.0f}, {30.0f, 30.0f});
    panel->gemIcon = MenuBuilder::Widget("GemIcon", panel->priceRow.get(), {-50.0f, 0.0f}, {30.0f, 30.0f});
    panel->priceRow->SetActive(false);
    panel->resultMark = MenuBuilder::Widget("ResultMark", object, {0.0f, 60.0f}, {40.0f, 40.0f});
    panel->resultMark->SetActive(false);
    panel->currentPreview = MenuBuilder::Widget("CurrentPreview", object, {-150.0f, -60.0f}, {200.0f, 40.0f});
    panel->currentStatsText = Label("CurrentStats", panel->currentPreview.get());
    panel->nextPreview = MenuBuilder::Widget("NextPreview", object, {150.0f, -60.0f}, {200.0f, 40.0f});
    panel->nextStatsText = Label("NextStats", panel->nextPreview.get());
    panel->itemNameText = Label("ItemName", object);
    panel->frameGraphic = MenuBuilder::Widget("Frame", object, {0.0f, 150.0f}, {300.0f, 40.0f})
                              ->AddComponent<platform::Image>();
    panel->frameGraphic->SetRaycastTarget(false);
    panel->rarityColours = RarityColours();
    panel->mergeEffect = MenuBuilder::Widget("MergeEffect", object, {}, {10.0f, 10.0f})
                             ->AddComponent<platform::ParticleSystem>();
    // Keeps the effect from starting by itself when the panel wakes; it has to be played by code.
    panel->mergeEffect->playOnAwake = false;
    panel->panelRoot = root;
    root->SetActive(false);
    // Unlike the other pop-ups' backdrops, this one and the tip's stay active and are small images
    // parked at y = -2000, far outside the screen.
    panel->backdrop = MenuBuilder::Widget("UpgradeBackdrop", canvas, {0.0f, -2000.0f}, {10.0f, 10.0f})
                          ->AddComponent<platform::Image>();
    panel->backdrop->SetRaycastTarget(false);
    panel->tip = MenuBuilder::Widget("UpgradeTip", object, {}, {10.0f, 10.0f});
    panel->tip->SetActive(false);
    panel->tipBackdrop = MenuBuilder::Widget("UpgradeTipBackdrop", canvas, {0.0f, -2000.0f}, {10.0f, 10.0f})
                             ->AddComponent<platform::Image>();
    panel->tipBackdrop->SetRaycastTarget(false);
}

// Hands over both languages of an entry and chooses neither, so the tooltip can pick one when it
// writes its text. The text table must already hold the gear entries when the pop-ups are built.
ui::EquipmentInfoPanel::Label GearLabel(std::string_view id) {
    const TextTable::Record& text = TextTable::Get(id);
    return {text.english, text.chinese};
}

void AddTooltip(GameObject* canvas) {
    GameObject* object = MenuBuilder::Widget(Names::tooltipObject, canvas, kTooltipHome, {300.0f, 120.0f});
    auto* info = object->AddComponent<ui::EquipmentInfoPanel>();
    info->titleText = Label("Title", object);
    info->mainStatText = Label("MainStat", object);
    info->statLinesText = Label("StatLines", object);
    info->footerText = Label("Footer", object);
    info->rarityColours = RarityColours();
    info->hitPointsLabel = GearLabel(TextTable::gearHitPoints);
    info->criticalLabel = GearLabel(TextTable::gearCritical);
    info->experienceLabel = GearLabel(TextTable::gearExperience);
    // The numbered labels follow a fixed order: strength, agility, intellect, vitality, and below
    // them the hero kinds one to four. Swapping two would put the wrong word beside a value
    // without any error.
    info->attributeLabel1 = GearLabel(TextTable::gearStrength);
    info->attributeLabel2 = GearLabel(TextTable::gearAgility);
    info->attributeLabel3 = GearLabel(TextTable::gearIntellect);
    info->attributeLabel4 = GearLabel(TextTable::gearVitality);
    info->usableByLabel = GearLabel(TextTable::gearUsableBy);
    info->heroKindLabel1 = GearLabel(TextTable::gearHero1);
    info->heroKindLabel2 = GearLabel(TextTable::gearHero2);
    info->heroKindLabel3 = GearLabel(TextTable::gearHero3);
    info->heroKindLabel4 = GearLabel(TextTable::gearHero4);
    info->allHeroesLabel = GearLabel(TextTable::gearAllHeroes);
    info->powerLabel = GearLabel(TextTable::gearPower);
    object->AddComponent<ui::InventoryTooltip>();
}

// The icon follows the pointer, so it must ignore raycasts: otherwise it would always be the
// topmost thing under the pointer and the slot below could never be hit. It starts at scale zero,
// hidden until a drag shows it.
void AddDragIcon(GameObject* canvas) {
    GameObject* icon = MenuBuilder::Widget(ui::Texts::dragIconName, canvas, {}, {80.0f, 80.0f});
    icon->AddComponent<platform::Image>()->SetRaycastTarget(false);
    icon->AddComponent<ui::PointerFollower>();
    icon->transform()->SetLocalScale(Vector3::zero());
}

}  // namespace

void HeroScreenContent::AddFormation() {
    // The object is created under the name that AddScreen and AddStatsPanel search for later.
    GameObject* object = GameObject::Create(std::string(BattleNames::formationObject));
    // Filled before it wakes: its awake arranges the saved members.
    object->SetActive(false);
    auto* formation = object->AddComponent<battle::PartyFormation>();
    object->AddComponent<battle::TeamViewStand>();
    AddFormationSlots(object, formation);
    AddHeroes(object);
    object->AddComponent<ui::HeroSelectList>();
    object->SetActive(true);
    AddLevelUpMarkers();
}

// Expects AddFormation to have run, the main menu's buttons to exist and heroScreen to be in place
// under the home menu. The parts are independent of each other, except that the unlock button and
// the confirm button both use the formation found in the middle.
void HeroScreenContent::AddScreen(GameObject* heroScreen, GameObject* teamView) {
    AddCarousel(heroScreen);
    AddStatsPanel(heroScreen);
    AddSkillPanel(heroScreen);
    GameObject* formation = GameObject::Find(BattleNames::formationObject);
    AddUnlockButton(heroScreen, formation ? formation->GetComponent<ui::HeroSelectList>() : nullptr);
    AddRespecButton(heroScreen);
    AddInfoPanel(heroScreen);
    AddCloseButton(heroScreen);
    AddBag(heroScreen);
    AddGearSlots(heroScreen);
    // The confirm button goes on the team view, not on the hero screen, and is made only when both
    // the view and the formation exist, since its handler is a component of the formation.
    if (teamView && formation)
        Button(confirmFormationButton, teamView, {480.0f, -180.0f},
               formation->GetComponent<battle::PartyFormation>(), "ConfirmFormation", {100.0f, 50.0f});
}

void HeroScreenContent::AddPopups(GameObject* canvas) {
    AddRespecPopup(canvas);
    AddSkillPopup(canvas);
    AddRecruitPopup(canvas);
    AddUpgradePanel(canvas);
    AddTooltip(canvas);
    AddTeamScoreBox(canvas);
    // Added last, so that the icon comes after the pop-ups among the canvas's children.
    AddDragIcon(canvas);
}

// Lists one skill sprite for each pair of hero kind and skill slot, then three single sprites. New
// kinds or slots are picked up from the enums without a change here. The two attack icons are
// listed by short name, without the prefix that AddInfoPanel adds to load them.
std::vector<std::string> HeroScreenContent::ShownSprites() {
    std::vector<std::string> names;
    for (const auto& hero : platform::EnumNames<core::HeroType>::members())
        for (const auto& slot : platform::EnumNames<core::SkillSlot>::members())
            names.push_back(Keys::Skill(hero.value, slot.value));
    names.emplace_back(ui::Texts::unlockButtonChineseSprite);
    names.emplace_back(physicalIconSprite);
    names.emplace_back(magicIconSprite);
    return names;
}

// Returns the names under which the builders above created their widgets, using the same
// constants, so a renamed widget stays in step. The views do not own their text: a name added here
// must be a constant that outlives the returned list, never a string built in this method.
std::vector<std::string_view> HeroScreenContent::ScriptTargets() {
    std::vector<std::string_view> names = {swipeLeftObject, swipeRightObject, previousHeroButton,
                                           nextHeroButton};
    names.insert(names.end(), std::begin(addPointButtons), std::end(addPointButtons));
    names.insert(names.end(), {respecOpenButton, respecConfirmButton, respecCloseButton});
    names.insert(names.end(), std::begin(skillRows), std::end(skillRows));
    names.insert(names.end(),
                 {skillUpgradeButton, skillChooseButton, skillCloseButton, unlockButton, recruitConfirmButton,
                  recruitCloseButton, teamScoreButton, confirmFormationButton});
    // The gear slots are found under the same names AddGearSlots gave them; the trash is not part
    // of slotNames and is added separately.
    for (std::string_view slot : GearNames::slotNames)
        names.push_back(slot);
    names.push_back(GearNames::trashSlotName);
    return names;
}

}  // namespace fern::content
