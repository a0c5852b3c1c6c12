/*
 * Builds the stage map and the panels that open over it from the layout records and the stage
 * table. AddMap makes the world-space side: numbered stage buttons chained in order, their nodes
 * and icons, gated pictures and the drag strip. AddPanels makes the canvas side: the tier chooser
 * and the stage entry view. Both do nothing when the layout has no rows. The remaining two methods
 * list names for other code: the objects scripts may target and the sprites that need records.
 * Clicks are wired by method name, so the strings must match the handler classes.
 */
#include "content/stage_map_content.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/menu_builder.h"
#include "content/stage_map_layout.h"
#include "content/stage_table.h"
#include "core/keys.h"
#include "core/stage_mode.h"
#include "menus/map/ad_bonus_button.h"
#include "menus/map/cleared_stage_hider.h"
#include "menus/map/event_spawner.h"
#include "menus/map/map_drag_scroll.h"
#include "menus/map/mode_object_switch.h"
#include "menus/map/progress_gate.h"
#include "menus/map/progress_unlock_group.h"
#include "menus/map/stage_button.h"
#include "menus/map/stage_entry_view.h"
#include "menus/map/stage_map_node.h"
#include "menus/map/stage_mode_icon.h"
#include "menus/map/stage_mode_tabs.h"
#include "menus/map/stage_select_overlay.h"
#include "platform/base/enum_names.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/objects/transform.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/sprite/tk2d_text_mesh.h"
#include "platform/sprite/tk2d_ui_item.h"

namespace fern::content {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Size of the two canvas backdrops, behind the chooser and behind the entry view.
constexpr Vector2 kScreen{1136.0f, 640.0f};
constexpr platform::Color kClearShade{0.0f, 0.0f, 0.0f, 0.0f};
// Slot counts of the entry view. Each slot needs its own widget record, numbered from 0: ItemSlot0
// to ItemSlot2 and PictureSlot0 to PictureSlot1.
constexpr std::size_t kItemSlots = 3;
constexpr std::size_t kPictureSlots = 2;
// The drag strip stands behind the map's buttons and nodes, which keep their presses.
constexpr float kDragAreaZ = 1.0f;

// A picture of the map, in world units: an image on a rect of its own, as the editor makes them.
GameObject* MapPicture(const std::string& name, GameObject* parent, Vector3 local, Vector2 size) {
    // The object is created with a RectTransform in place of the plain transform, which is what
    // makes the static_cast below valid.
    GameObject* object = GameObject::Create(name, std::make_unique<platform::RectTransform>());
    auto* rect = static_cast<platform::RectTransform*>(object->transform());
    rect->SetParent(parent->transform(), false);
    rect->SetSizeDelta(size);
    rect->SetLocalPosition(local);
    object->AddComponent<platform::Image>();
    return object;
}

// Makes an object pressable: the collider gives the touch area and the UI item calls the handler's
// "OnClick". The handler must therefore have a method of that name, as the stage button and the
// map node are expected to.
platform::Tk2dUIItem* AddTouch(GameObject* object, Vector2 size, platform::Behaviour* handler) {
    object->AddComponent<platform::BoxCollider2D>()->size = size;
    auto* item = object->AddComponent<platform::Tk2dUIItem>();
    item->OnClick.AddPersistentListener(handler, "OnClick");
    return item;
}

// The two markers are inactive templates that the spawner refers to, not markers on show. The
// returned object also becomes the parent of the stage buttons, so it has to exist before the
// first of them.
GameObject* AddMarkers(GameObject* map) {
    GameObject* spawnerObject = MenuBuilder::Child("StageMarkers", map);
    auto* spawner = spawnerObject->AddComponent<ui::EventSpawner>();
    GameObject* marker = MenuBuilder::Child("CurrentStageMarker", spawnerObject);
    marker->SetActive(false);
    GameObject* bonus = MenuBuilder::Child("BonusMarker", spawnerObject);
    bonus->SetActive(false);
    MenuBuilder::Child(ui::EventSpawner::setHolderName, spawnerObject);
    spawner->markerPrefab = marker;
    spawner->setPrefab = bonus;
    return spawnerObject;
}

// Stage numbers start at 0 in the data and in object names, but the label shows one more: stage 0
// reads "1". The previous button is null for the first stage.
GameObject* AddStageButton(const StageTable::Stage& stage, const StageMapLayout::Row& row, GameObject* parent,
                           Vector3 at, GameObject* previous) {
    GameObject* object = MapPicture(std::string(ui::StageButton::namePrefix) + std::to_string(stage.number),
                                    parent, at, row.buttonSize);
    auto* button = object->AddComponent<ui::StageButton>();
    button->record = StageTable::MakeRecord(stage);
    button->previousStage = previous;
    AddTouch(object, row.buttonSize, button);
    MenuBuilder::Child(ui::StageButton::labelName, object)
        ->AddComponent<platform::Tk2dTextMesh>()
        ->SetText(std::to_string(stage.number + 1));
    return object;
}

// The node stands at the button's point plus the row's offset: a button at x = 3 with an offset of
// 0.5 puts it at 3.5. It is a child of the map, while the button is a child of the markers object.
// Only stages whose layout record asks for a node get one.
void AddTreasureNode(const StageTable::Stage& stage, const StageMapLayout::Row& row, GameObject* map,
                     Vector3 at, GameObject* button) {
    const Vector3 offset{row.nodeOffset.x, row.nodeOffset.y, 0.0f};
    GameObject* object = MapPicture(ui::StageMapNode::NameFor(stage.number), map, at + offset, row.nodeSize);
    auto* node = object->AddComponent<ui::StageMapNode>();
    node->stageButton = button->GetComponent<ui::StageButton>();
    node->secondGraphic = MapPicture("Glow", object, {}, row.nodeSize)->GetComponent<platform::Image>();
    GameObject* marker = MenuBuilder::Child("Sparkle", object);
    marker->SetActive(false);
    node->marker = marker;
    AddTouch(object, row.nodeSize, node);
}

// Lights up with a pulsing marker once its stage is cleared at the tier.
void AddStageIcon(const StageTable::Stage& stage, const StageMapLayout::Row& row, GameObject* map, Vector3 at,
                  GameObject* button) {
    const Vector3 offset{row.iconOffset.x, row.iconOffset.y, 0.0f};
    GameObject* object = MapPicture(std::string(StageMapContent::iconPrefix) + std::to_string(stage.number),
                                    map, at + offset, row.iconSize);
    // Kept inactive while the component is added and its fields are filled, then switched on at
    // the end, so the icon is never active without its stage button and marker.
    object->SetActive(false);
    auto* icon = object->AddComponent<ui::StageModeIcon>();
    object->AddComponent<platform::Tk2dUIItem>();
    icon->stageButton = button->GetComponent<ui::StageButton>();
    GameObject* marker = MenuBuilder::Child("ClearedMarker", object);
    marker->SetActive(false);
    icon->marker = marker;
    object->SetActive(true);
}

// Returns the first part with the name, so duplicate names hide the later ones. An unknown name
// gives null, which the unlock group skips without an error.
GameObject* FindPart(const std::vector<GameObject*>& parts, const std::string& name) {
    for (GameObject* part : parts)
        if (part->name() == name) return part;
    return nullptr;
}

// Resolves the names in the part's record to the pictures already made. Hidden parts are kept as
// whole objects, while greyed ones are kept as their Image, which MapPicture puts on every
// picture.
void AddUnlockGroup(const StageMapLayout::Part& part, GameObject* object,
                    const std::vector<GameObject*>& parts) {
    auto* group = object->AddComponent<ui::ProgressUnlockGroup>();
    group->source = part.source;
    group->threshold = part.value;
    for (const DataName& name : part.hides)
        if (GameObject* hidden = FindPart(parts, name.name)) group->hiddenWhileLocked.emplace_back(hidden);
    for (const DataName& name : part.greys)
        if (GameObject* grey = FindPart(parts, name.name))
            group->greyGraphics.emplace_back(grey->GetComponent<platform::Image>());
}

// The map's pictures, each with its gate; the tier pictures share one switch.
void AddParts(const StageMapLayout::Records& layout, GameObject* map) {
    // Pictures are all made before any gate is set up, because an unlock group may name a part
    // that comes later in the list. The index i then links each record to its object in the second
    // loop.
    std::vector<GameObject*> parts;
    for (const StageMapLayout::Part& part : layout.parts)
        parts.push_back(MapPicture(part.name, map, {part.at.x, part.at.y, 0.0f}, part.size));
    auto* tiers =
        MenuBuilder::Child(StageMapContent::tierSwitchObject, map)->AddComponent<ui::ModeObjectSwitch>();
    // One place for each of four tiers. A tier part's value is used directly as the index, so it
    // must be 0 to 3, and if two parts share a tier the later one takes the place.
    tiers->objects.resize(4);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const StageMapLayout::Part& part = layout.parts[i];
        GameObject* object = parts[i];
        // The meaning of part.value depends on the gate: a stage index for ClearedStage, a
        // threshold for the two progress gates and a tier index for Tier. With None it is not
        // used.
        switch (part.gate) {
            case StageMapLayout::Gate::None:
                break;
            case StageMapLayout::Gate::ClearedStage:
                object->AddComponent<ui::ClearedStageHider>()->stageIndex = part.value;
                break;
            case StageMapLayout::Gate::Progress: {
                auto* gate = object->AddComponent<ui::ProgressGate>();
                gate->threshold = part.value;
                gate->hideInTokenStages = part.tokenStages;
                break;
            }
            case StageMapLayout::Gate::ProgressUnlock:
                AddUnlockGroup(part, object, parts);
                break;
            case StageMapLayout::Gate::Tier:
                tiers->objects[static_cast<std::size_t>(part.value)] = object;
                break;
        }
    }
}

// The strip a finger drags the map by, at the row's height; it stays in place while the map moves.
void AddDragArea(const StageMapLayout::Row& row, GameObject* map) {
    // Created without a parent, which is why moving the map does not move it. The scroll component
    // gets the map's transform to act on instead.
    GameObject* area = GameObject::Create(std::string(StageMapContent::dragAreaObject));
    area->transform()->SetPosition({0.0f, row.y, kDragAreaZ});
    area->AddComponent<platform::BoxCollider2D>()->size = row.dragArea;
    auto* scroll = area->AddComponent<ui::MapDragScroll>();
    scroll->map = map->transform();
    // The row's scroll pair holds limits, not a point: x is the lowest map position and y the
    // highest.
    scroll->minX = row.scroll.x;
    scroll->maxX = row.scroll.y;
}

// A shade over the map while a stage's entry view is open.
void AddSelectOverlay() {
    // The component sits on the owner and not on the shade, so it stays active while the shade is
    // switched off.
    GameObject* owner = GameObject::Create(std::string(StageMapContent::selectOverlayObject));
    GameObject* shade = GameObject::Create("MapShade", std::make_unique<platform::RectTransform>());
    shade->transform()->SetParent(owner->transform(), false);
    static_cast<platform::RectTransform*>(shade->transform())->SetSizeDelta({18.0f, 10.0f});
    shade->AddComponent<platform::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.4f});
    shade->SetActive(false);
    owner->AddComponent<ui::StageSelectOverlay>();
}

// A widget where its record puts it; `object` names it when it is not the record's name.
GameObject* Placed(std::string_view record, GameObject* parent, std::string_view object = {}) {
    // The record name picks the place and size even when the object gets another name. This lets
    // one record serve several objects, as "TabLock" does for each lock.
    const StageMapLayout::Widget& widget = StageMapLayout::WidgetNamed(record);
    return MenuBuilder::Widget(object.empty() ? record : object, parent, widget.at, widget.size);
}

// The record's name is also the object's name, so scripts can find the button by it.
platform::Button* PlacedButton(std::string_view record, GameObject* parent, platform::Behaviour* handler,
                               std::string_view method) {
    const StageMapLayout::Widget& widget = StageMapLayout::WidgetNamed(record);
    return MenuBuilder::Button(record, parent, widget.at, handler, method, widget.size);
}

platform::Text* PlacedLabel(std::string_view record, GameObject* parent) {
    const StageMapLayout::Widget& widget = StageMapLayout::WidgetNamed(record);
    platform::Text* label = MenuBuilder::Label(record, parent, widget.at, widget.text);
    // The label is made without a size, so the record's size is set on its rect afterwards.
    static_cast<platform::RectTransform*>(label->transform())->SetSizeDelta(widget.size);
    return label;
}

// The tabs component has an object of its own beside the panel, so it stays active while the panel
// is closed. The panel is switched off last, once its contents are in place.
void AddChooser(GameObject* canvas) {
    auto* tabs = MenuBuilder::Widget(StageMapContent::tabsObject, canvas, {}, {1.0f, 1.0f})
                     ->AddComponent<ui::StageModeTabs>();
    Placed(ui::StageModeTabs::indicatorName, canvas)->AddComponent<platform::Image>();

    GameObject* fade = MenuBuilder::Widget("ChooserBackdrop", canvas, {}, kScreen);
    fade->AddComponent<platform::Image>()->SetColor(kClearShade);
    fade->SetActive(false);
    tabs->fade = fade->GetComponent<platform::Image>();

    GameObject* panel = Placed(StageMapContent::chooserPanelObject, canvas);
    tabs->panel = panel;
    tabs->teamLevelText = PlacedLabel("TeamLevelText", panel);
    // Matched by index with tabObjects: entry i is the method called when tab i is pressed. The
    // two lists must keep the same order.
    constexpr std::array<std::string_view, 4> kMethods = {"ChooseLevel0", "ChooseLevel1", "ChooseLevel2",
                                                          "ChooseLevel3"};
    for (std::size_t i = 0; i < kMethods.size(); ++i) {
        platform::Button* tab = PlacedButton(StageMapContent::tabObjects[i], panel, tabs, kMethods[i]);
        // The first tab has no lock, so it gets a button but no place in the arrays. The rest are
        // stored one lower: tab 1 goes to index 0 and tab 3 to index 2, with its mirror read from
        // "LockMirror3".
        if (i == 0) continue;
        tabs->tabs[i - 1] = tab;
        GameObject* lock = Placed("TabLock", tab->gameObject(), "Lock");
        lock->AddComponent<platform::Image>();
        tabs->locks[i - 1] = lock;
        tabs->mirrors[i - 1] = Placed("LockMirror" + std::to_string(i), panel);
    }
    PlacedButton(StageMapContent::closeChooserObject, panel, tabs, "CloseChooser");
    panel->SetActive(false);
}

// The three texts stand for three states of the offer. It starts with the watch text active and
// the other two off.
void AddAdBonus(GameObject* view) {
    GameObject* owner = Placed("AdBonus", view);
    auto* bonus = owner->AddComponent<ui::AdBonusButton>();
    platform::Button* button = PlacedButton(StageMapContent::watchAdObject, owner, bonus, "WatchAd");
    bonus->image = button->gameObject()->GetComponent<platform::Image>();
    bonus->touch = button;
    bonus->watchObject = PlacedLabel("WatchAdText", owner)->gameObject();
    bonus->notReadyObject = PlacedLabel("AdNotReadyText", owner)->gameObject();
    bonus->grantedObject = PlacedLabel("BoostGrantedText", owner)->gameObject();
    bonus->notReadyObject->SetActive(false);
    bonus->grantedObject->SetActive(false);
}

// The view is switched off before its component is added and on again once each slot, text and
// button is in place, so it is not active half-built. The backdrop is a separate object on the
// canvas and stays off.
void AddEntryView(GameObject* canvas) {
    GameObject* backdrop = MenuBuilder::Widget("EntryBackdrop", canvas, {}, kScreen);
    backdrop->AddComponent<platform::Image>()->SetColor(kClearShade);
    backdrop->SetActive(false);
    GameObject* root = Placed(StageMapContent::entryViewObject, canvas);
    root->SetActive(false);
    auto* view = root->AddComponent<ui::StageEntryView>();
    view->backdrop = backdrop->GetComponent<platform::Image>();
    view->nameText = PlacedLabel("StageName", root);
    view->clearedImage = Placed("ClearedMark", root)->AddComponent<platform::Image>();
    for (std::size_t j = 0; j < kItemSlots; ++j) {
        GameObject* slot = Placed("ItemSlot" + std::to_string(j), root);
        view->itemSlots.emplace_back(slot->AddComponent<platform::Image>());
        // Each badge is a child of its own slot and takes its place from the one "ItemBadge"
        // record. Its object name comes from the view class.
        Placed("ItemBadge", slot, ui::StageEntryView::badgeName)->AddComponent<platform::Image>();
    }
    for (std::size_t k = 0; k < kPictureSlots; ++k)
        view->pictureSlots.emplace_back(
            Placed("PictureSlot" + std::to_string(k), root)->AddComponent<platform::Image>());
    view->modePicture = Placed("ModePicture", root)->AddComponent<platform::Image>();
    PlacedButton(StageMapContent::startStageObject, root, view, "StartStage");
    PlacedButton(StageMapContent::closeEntryObject, root, view, "Close");
    AddAdBonus(root);
    root->SetActive(true);
}

}  // namespace

// Appends to the list and keeps what is already in it. Stage names come from the layout, so a new
// stage record is included without a change here, but a new fixed button has to be added by hand.
void StageMapContent::AddScriptTargets(std::vector<std::string_view>& names) {
    for (const StageMapLayout::Stage& stage : StageMapLayout::Current().stages)
        names.push_back(stage.name);
    names.insert(names.end(), std::begin(tabObjects), std::end(tabObjects));
    names.insert(names.end(), {closeChooserObject, startStageObject, closeEntryObject, watchAdObject});
}

// SpriteTable::Check demands a record for each name returned here, so a sprite added to one of
// these widgets belongs in this list.
std::vector<std::string> StageMapContent::ShownSprites() {
    std::vector<std::string> names;
    for (std::string_view name :
         {ui::StageButton::openSprite, ui::StageButton::clearedSprite, ui::StageButton::lockedSprite,
          ui::StageMapNode::visitedSprite, ui::StageMapNode::unvisitedSprite,
          ui::StageEntryView::clearedSprite, ui::StageEntryView::notClearedSprite,
          ui::StageEntryView::emptySprite, ui::StageEntryView::blankSprite})
        names.emplace_back(name);
    for (std::string_view name : ui::StageButton::modeSprites)
        names.emplace_back(name);
    for (std::string_view name : ui::StageModeTabs::levelSprites)
        names.emplace_back(name);
    // Builds a picture name for each stage mode as scene name, mode name and suffix joined. A new
    // member of the enum thus needs a new sprite record.
    for (const auto& mode : platform::EnumNames<core::StageMode>::members())
        names.push_back(std::string(core::Keys::battleSceneName) + std::string(mode.name) +
                        std::string(ui::StageEntryView::modeSuffix));
    return names;
}

void StageMapContent::AddMap(GameObject* map) {
    const StageMapLayout::Records& layout = StageMapLayout::Current();
    if (layout.rows.empty()) return;
    // Only the first row is used; it gives the height, sizes and offsets shared by all the stages.
    const StageMapLayout::Row& row = layout.rows.front();
    MenuBuilder::Child(ui::StageButton::labelContainerName, map);
    GameObject* markers = AddMarkers(map);
    // In stage order, each button knowing the one before it.
    std::vector<const StageMapLayout::Stage*> stages;
    for (const StageMapLayout::Stage& stage : layout.stages)
        stages.push_back(&stage);
    // Sorts pointers, so the layout's own records keep their order.
    std::sort(stages.begin(), stages.end(),
              [](const auto* a, const auto* b) { return a->number < b->number; });
    GameObject* previous = nullptr;
    for (const StageMapLayout::Stage* placed : stages) {
        const StageTable::Stage* stage = StageTable::Find(placed->number);
        // A stage placed on the map but absent from the stage table is skipped, and the chain
        // closes over the gap. If 4, 5 and 6 are placed and 5 has no record, button 6 gets button
        // 4 as its previous stage.
        if (!stage) continue;
        const Vector3 at{placed->x, row.y, 0.0f};
        GameObject* button = AddStageButton(*stage, row, markers, at, previous);
        if (placed->node) AddTreasureNode(*stage, row, map, at, button);
        AddStageIcon(*stage, row, map, at, button);
        previous = button;
    }
    AddParts(layout, map);
    AddDragArea(row, map);
    AddSelectOverlay();
}

// Uses the same test as AddMap, so the canvas gets no panels when there is no map to open them
// from.
void StageMapContent::AddPanels(GameObject* canvas) {
    if (StageMapLayout::Current().rows.empty()) return;
    AddChooser(canvas);
    AddEntryView(canvas);
}

}  // namespace fern::content
