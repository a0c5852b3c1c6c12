/*
 * Puts together by code a canvas scene in which gear can be dragged, worn, merged and inspected.
 * Build makes the canvas and the drag icon, then hands the canvas to one builder per part; the
 * heroes stand apart as world objects. Canvas objects come from Widget, which Picture, AddBadge,
 * Label and Button extend with a component or two. The builders share no variables: they tie the
 * parts together through object names, tags and the references they store in the components'
 * fields.
 */
#include "content/hero_screen_test_scene.h"

#include <memory>
#include <string>
#include <string_view>

#include "battle/heroes/hero_unit.h"
#include "content/hero_gear_look.h"
#include "content/text_table.h"
#include "core/equipment_kind.h"
#include "core/gear_names.h"
#include "core/hero_equipment.h"
#include "core/hero_type.h"
#include "core/item_level.h"
#include "core/keys.h"
#include "core/tags.h"
#include "core/unit_info.h"
#include "menus/gear/equipment_info_panel.h"
#include "menus/gear/equipment_slot_view.h"
#include "menus/gear/grid_spawner.h"
#include "menus/gear/inventory_panel.h"
#include "menus/gear/inventory_slot_highlight.h"
#include "menus/gear/inventory_slot_view.h"
#include "menus/gear/inventory_tooltip.h"
#include "menus/gear/item_upgrade_panel.h"
#include "menus/gear/pointer_follower.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"
#include "widgets/texts.h"

namespace fern::content {

using core::GearNames;
using core::Keys;
using platform::GameObject;
using platform::Vector2;

namespace {

constexpr Vector2 kSlotSize{80.0f, 80.0f};
constexpr Vector2 kBadgeSize{24.0f, 24.0f};
// 28 plus half of the 24-wide badge is 40, half of the 80-wide slot, so a badge measured from the
// slot's centre ends flush with its edges.
constexpr Vector2 kBadgeOffset{28.0f, -28.0f};
constexpr Vector2 kBagPanel{-300.0f, 0.0f};
// With a spacing of 100, three columns going right stand at -100, 0 and 100, and four rows going
// down at 150, 50, -50 and -150, which is even around the panel's origin. Changing the spacing or
// the counts calls for a new start.
constexpr Vector2 kFirstBagSlot{-100.0f, 150.0f};
constexpr float kBagSpacing = 100.0f;
constexpr Vector2 kGearPanel{350.0f, 0.0f};
// Slot i stands at 200 - 100 * i, so five slots run from 200 down to -200 and, with half a slot
// more, reach 240 of the panel's half height of 260.
constexpr float kGearTop = 200.0f;
constexpr float kGearSpacing = 100.0f;
constexpr Vector2 kTrash{450.0f, -250.0f};
// The upgrade panel rests above the screen and slides to the centre when shown.
constexpr Vector2 kUpgradeHome{0.0f, 700.0f};
// The cells are 80 wide, which leaves a gap of 20 between neighbours.
constexpr float kCellSpacing = 100.0f;
constexpr Vector2 kTooltipHome{0.0f, -1000.0f};

struct HeroBase {
    int strength, agility, intellect, vitality;
};
// One row per hero kind, in HeroType's numeric order from 1: BuildHeroes reads row kind - 1, so
// reordering the rows gives heroes each other's attributes.
constexpr HeroBase kHeroBases[] = {{12, 6, 4, 10}, {7, 12, 5, 7}, {4, 6, 13, 7}, {10, 9, 4, 9}};

// The RectTransform is handed over at creation, which is what makes the static_cast below valid. A
// null parent leaves the object at the root, as Build does for the canvas. The position is set
// after parenting and so counts within the parent.
GameObject* Widget(std::string name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create(std::move(name), std::make_unique<platform::RectTransform>());
    auto* rect = static_cast<platform::RectTransform*>(object->transform());
    if (parent) rect->SetParent(parent->transform(), false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// The resource name is the common sprite prefix followed by the given name. The image is returned
// so that a caller can still change it, as AddBadge does.
platform::Image* Picture(GameObject* object, std::string_view sprite) {
    auto* image = object->AddComponent<platform::Image>();
    image->SetSprite(
        platform::Resources::Load<platform::Sprite>(std::string(Keys::spritePrefix) + std::string(sprite)));
    return image;
}

// The badge is a child found under a fixed name and starts with the level-zero sprite. It overlaps
// the slot's corner, so it ignores the pointer; otherwise it would catch presses meant for the
// slot.
void AddBadge(GameObject* slot) {
    GameObject* badge = Widget(std::string(Keys::itemLevelSuffix), slot, kBadgeOffset, kBadgeSize);
    Picture(badge, core::ItemLevel::zeroSprite)->SetRaycastTarget(false);
}

platform::Text* Label(std::string name, GameObject* parent) {
    auto* text = Widget(std::move(name), parent, {}, {200.0f, 40.0f})->AddComponent<platform::Text>();
    text->SetRaycastTarget(false);
    return text;
}

// The handler travels as a string, so the compiler does not notice when a method of the panel is
// renamed; the names in BuildUpgradePanel must follow by hand.
GameObject* Button(std::string name, GameObject* parent, Vector2 position, ui::ItemUpgradePanel* panel,
                   std::string method) {
    GameObject* object = Widget(std::move(name), parent, position, {90.0f, 40.0f});
    object->AddComponent<platform::Image>();
    object->AddComponent<platform::Button>()->onClick.AddPersistentListener(panel, std::move(method));
    return object;
}

void BuildBag(GameObject* canvas) {
    GameObject* panel = Widget("BagPanel", canvas, kBagPanel, {400.0f, 500.0f});
    GameObject* slot = Widget(std::string(Keys::bagSlotPrefix), panel, kFirstBagSlot, kSlotSize);
    // Tag and sprite both use the empty-slot marker, so the slot starts out as an empty one in
    // both respects.
    slot->SetTag(std::string(GearNames::emptySlotMarker));
    // InventoryPanel takes the sprite itself here, so the slot gets no separate Image through
    // Picture.
    auto* picture = slot->AddComponent<ui::InventoryPanel>();
    picture->SetSprite(platform::Resources::Load<platform::Sprite>(std::string(Keys::spritePrefix) +
                                                                   std::string(GearNames::emptySlotMarker)));
    AddBadge(slot);
    slot->AddComponent<ui::InventorySlotView>();
    auto* grid = panel->AddComponent<ui::GridSpawner>();
    // The spawner receives the one slot built above as its template, after its badge and view are
    // in place.
    grid->templateSlot = slot;
    grid->slotParent = panel->transform();
    grid->spacing = kBagSpacing;
    // The counts come from the header, where a static_assert ties their product, 12, to the
    // inventory's capacity.
    grid->columns = HeroScreenTestScene::bagColumns;
    grid->rows = HeroScreenTestScene::bagRows;
}

void BuildGearSlots(GameObject* canvas) {
    GameObject* panel = Widget("GearPanel", canvas, kGearPanel, {120.0f, 520.0f});
    for (std::size_t i = 0; i < GearNames::slotNames.size(); ++i) {
        const std::string_view name = GearNames::slotNames[i];
        GameObject* slot = Widget(std::string(name), panel,
                                  {0.0f, kGearTop - static_cast<float>(i) * kGearSpacing}, kSlotSize);
        slot->SetTag(std::string(GearNames::gearTag));
        // The slot's name doubles as its sprite's name, so each entry of slotNames needs a sprite
        // of the same name.
        Picture(slot, name);
        AddBadge(slot);
        slot->AddComponent<ui::EquipmentSlotView>();
    }
    // The trash carries the same tag and view as the gear slots, so its name is what tells it
    // apart. It hangs on the canvas, outside the gear panel, and has no level badge.
    GameObject* trash = Widget(std::string(GearNames::trashSlotName), canvas, kTrash, kSlotSize);
    trash->SetTag(std::string(GearNames::gearTag));
    Picture(trash, GearNames::trashSlotName);
    trash->AddComponent<ui::EquipmentSlotView>();
}

// The position in the list carries the meaning, from grey at 0 to orange at 5. The upgrade panel
// and the tooltip take the same list, so a change here reaches both.
std::vector<platform::Color> RarityColours() {
    return {{0.6f, 0.6f, 0.6f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {0.3f, 0.9f, 0.3f, 1.0f},
            {0.3f, 0.5f, 1.0f, 1.0f}, {0.7f, 0.3f, 0.9f, 1.0f}, {1.0f, 0.6f, 0.1f, 1.0f}};
}

void BuildUpgradePanel(GameObject* canvas) {
    // The root is a sibling of the panel object, not its parent. Switching it off below therefore
    // leaves the ItemUpgradePanel component on an active object.
    GameObject* root = Widget("ItemUpgradeRoot", canvas, {0.0f, -700.0f}, {600.0f, 100.0f});
    GameObject* object = Widget("ItemUpgradePanel", canvas, kUpgradeHome, {600.0f, 400.0f});
    auto* panel = object->AddComponent<ui::ItemUpgradePanel>();
    for (int i = 0; i < 3; ++i) {
        // Names count from 1 while i counts from 0: MergeCell1 to MergeCell3 stand at -100, 0 and
        // 100, and mergeCells holds them in that order.
        GameObject* cell = Widget("MergeCell" + std::to_string(i + 1), object,
                                  {static_cast<float>(i - 1) * kCellSpacing, 0.0f}, kSlotSize);
        cell->SetTag(std::string(GearNames::mergeCellTag));
        Picture(cell, GearNames::mergeCellSprite);
        AddBadge(cell);
        cell->AddComponent<ui::InventorySlotHighlight>();
        panel->mergeCells.emplace_back(cell);
    }
    panel->buyButton = Button("Buy", object, {0.0f, -150.0f}, panel, "Buy");
    panel->cancelButton = Button("Cancel", object, {100.0f, -150.0f}, panel, "Cancel");
    panel->collectButton = Button("Collect", object, {200.0f, -150.0f}, panel, "Collect");
    panel->closeButton = Button("Close", object, {250.0f, 170.0f}, panel, "Close");
    // Collect starts hidden while Buy, Cancel and Close start visible.
    panel->collectButton->SetActive(false);
    panel->dropHint = Widget("DropHint", object, {0.0f, 100.0f}, {300.0f, 40.0f});
    panel->priceRow = Widget("PriceRow", object, {-150.0f, -150.0f}, {120.0f, 40.0f});
    panel->priceText = Label("Price", panel->priceRow.get());
    // Coin and gem icon share one spot in the row, so showing both would stack them. Each is
    // active by itself and is hidden at first only through the row.
    panel->coinIcon = Widget("CoinIcon", panel->priceRow.get(), {-50.0f, 0.0f}, {30.0f, 30.0f});
    panel->gemIcon = Widget("GemIcon", panel->priceRow.get(), {-50.0f, 0.0f}, {30.0f, 30.0f});
    panel->priceRow->SetActive(false);
    panel->resultMark = Widget("ResultMark", object, {0.0f, 60.0f}, {40.0f, 40.0f});
    panel->resultMark->SetActive(false);
    panel->currentPreview = Widget("CurrentPreview", object, {-150.0f, -80.0f}, {200.0f, 80.0f});
    panel->currentStatsText = Label("CurrentStats", panel->currentPreview.get());
    panel->nextPreview = Widget("NextPreview", object, {150.0f, -80.0f}, {200.0f, 80.0f});
    panel->nextStatsText = Label("NextStats", panel->nextPreview.get());
    panel->itemNameText = Label("ItemName", object);
    panel->frameGraphic =
        Widget("Frame", object, {0.0f, 150.0f}, {300.0f, 40.0f})->AddComponent<platform::Image>();
    panel->frameGraphic->SetRaycastTarget(false);
    panel->rarityColours = RarityColours();
    panel->mergeEffect =
        Widget("MergeEffect", object, {}, {10.0f, 10.0f})->AddComponent<platform::ParticleSystem>();
    // Without this the effect would play as soon as its object wakes, before anything was merged.
    panel->mergeEffect->playOnAwake = false;
    panel->panelRoot = root;
    root->SetActive(false);
    // Both backdrops are tiny images far below the other parts and deaf to the pointer, so as
    // placed they cover no slot or button.
    auto* backdrop =
        Widget("UpgradeBackdrop", canvas, {0.0f, -2000.0f}, {10.0f, 10.0f})->AddComponent<platform::Image>();
    backdrop->SetRaycastTarget(false);
    panel->backdrop = backdrop;
    panel->tip = Widget("UpgradeTip", object, {0.0f, 0.0f}, {10.0f, 10.0f});
    panel->tip->SetActive(false);
    auto* tipBackdrop = Widget("UpgradeTipBackdrop", canvas, {0.0f, -2000.0f}, {10.0f, 10.0f})
                            ->AddComponent<platform::Image>();
    tipBackdrop->SetRaycastTarget(false);
    panel->tipBackdrop = tipBackdrop;
}

// Keeps both languages together, English first, in the order the Label's fields are filled.
ui::EquipmentInfoPanel::Label GearLabel(std::string_view id) {
    const TextTable::Record& text = TextTable::Get(id);
    return {text.english, text.chinese};
}

void BuildTooltip(GameObject* canvas) {
    GameObject* object = Widget("ItemTooltip", canvas, kTooltipHome, {300.0f, 120.0f});
    auto* info = object->AddComponent<ui::EquipmentInfoPanel>();
    info->titleText = Label("Title", object);
    info->mainStatText = Label("MainStat", object);
    info->statLinesText = Label("StatLines", object);
    info->footerText = Label("Footer", object);
    info->rarityColours = RarityColours();
    info->hitPointsLabel = GearLabel(TextTable::gearHitPoints);
    info->criticalLabel = GearLabel(TextTable::gearCritical);
    info->experienceLabel = GearLabel(TextTable::gearExperience);
    // Labels 1 to 4 follow the attribute order of HeroBase: strength, agility, intellect,
    // vitality.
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

void BuildHeroes() {
    for (int kind = 1; kind <= 4; ++kind) {
        const auto hero = static_cast<core::HeroType>(kind);
        GameObject* object = GameObject::Create(std::string(platform::EnumName(hero)));
        object->SetTag(std::string(core::Tags::hero));
        // The heroes stand 2 apart and centred on x = 0: kind 1 at 2 - 5 = -3, then -1, 1 and 3.
        object->transform()->SetPosition({static_cast<float>(kind) * 2.0f - 5.0f, -3.0f, 0.0f});
        GameObject* body = GameObject::Create("Skeleton");
        body->transform()->SetParent(object->transform(), false);
        auto* skeleton = body->AddComponent<platform::SkeletonAnimation>(HeroGearLook::LookName(hero));
        // The first skin is picked by the printed name of EquipmentKind::Armor, so the skeleton's
        // skin has to bear that name.
        skeleton->initialSkinName = std::string(platform::EnumName(core::EquipmentKind::Armor));
        auto* unit = object->AddComponent<battle::HeroUnit>();
        const HeroBase& base = kHeroBases[kind - 1];
        unit->heroType = hero;
        unit->baseStrength = base.strength;
        unit->baseAgility = base.agility;
        unit->baseIntellect = base.intellect;
        unit->baseVitality = base.vitality;
        object->AddComponent<core::UnitInfo>()->displayName = std::string(platform::EnumName(hero));
        object->AddComponent<core::HeroEquipment>();
    }
}

}  // namespace

// Nothing checks for an earlier run, so a second call would add a second set of objects under the
// same names.
void HeroScreenTestScene::Build() {
    GameObject* canvas = Widget("HeroScreenCanvas", nullptr, {}, {});
    canvas->AddComponent<platform::Canvas>();
    GameObject* icon = Widget(std::string(ui::Texts::dragIconName), canvas, {}, kSlotSize);
    // The icon follows the pointer, so it must not take the pointer's hits itself, or it would
    // hide the slot beneath it.
    icon->AddComponent<platform::Image>()->SetRaycastTarget(false);
    icon->AddComponent<ui::PointerFollower>();
    // Zero scale makes the icon invisible but leaves the object active, so its PointerFollower is
    // not switched off.
    icon->transform()->SetLocalScale(platform::Vector3::zero());
    BuildBag(canvas);
    BuildGearSlots(canvas);
    BuildUpgradePanel(canvas);
    BuildTooltip(canvas);
    BuildHeroes();
}

}  // namespace fern::content
