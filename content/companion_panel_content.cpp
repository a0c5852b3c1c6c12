/*
 * Assembles the companion panel from code and wires its behaviours to each other. RegisterAll
 * builds the skeleton data that the bird and the lantern refer to by name; Add creates the
 * objects. The shop behaviour is the hub: it holds the panel root, the backdrops, the draw labels
 * and the hatch view, while the egg's own behaviour holds the cracks, the result panel and the
 * reveal effect. Views that open later start inactive, and the order of creation matters, because
 * a widget added later is drawn over its earlier siblings.
 */
#include "content/companion_panel_content.h"

#include <string>

#include "content/menu_builder.h"
#include "content/skeleton_table.h"
#include "core/companion_slot.h"
#include "menus/companions/bone_look_controller.h"
#include "menus/companions/character_hatch_panel.h"
#include "menus/companions/character_preview_tween.h"
#include "menus/companions/character_shop_panel.h"
#include "menus/companions/character_unlock_marker.h"
#include "menus/companions/character_unlock_panel.h"
#include "menus/companions/character_upgrade_panel.h"
#include "menus/companions/idle_motion.h"
#include "menus/companions/spine_idle_prop.h"
#include "menus/companions/spine_toggle.h"
#include "platform/base/enum_names.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/transform.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data_builder.h"

namespace fern::content {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using Names = CompanionPanelContent;

namespace {

constexpr Vector2 kPanelScreen{1136.0f, 640.0f};
constexpr platform::Color kPanelClearShade{0.0f, 0.0f, 0.0f, 0.0f};
// The hatch view stands in front of the map, so the egg takes the taps.
constexpr Vector3 kHatchAt{0.0f, 0.5f, -2.0f};
constexpr Vector2 kEggSize{2.0f, 2.5f};
constexpr float kSlotSpacing = 350.0f;
constexpr float kMarkerBob = 0.2f;
constexpr float kMarkerBobSeconds = 0.6f;
constexpr float kGlowSpinSeconds = 4.0f;
// Title colours by a companion's colour index: common, rare, epic.
const platform::Color kTierColours[] = {
    {1.0f, 1.0f, 1.0f, 1.0f}, {0.35f, 0.6f, 1.0f, 1.0f}, {0.75f, 0.4f, 1.0f, 1.0f}};

// The image covers the panel's whole area but has zero alpha, so activating it shows nothing until
// its colour changes. Callers create it before the panel it belongs to, which keeps it behind that
// panel.
platform::Image* PanelBackdrop(std::string_view name, GameObject* canvas) {
    GameObject* backdrop = MenuBuilder::Widget(name, canvas, {}, kPanelScreen);
    auto* image = backdrop->AddComponent<platform::Image>();
    image->SetColor(kPanelClearShade);
    backdrop->SetActive(false);
    return image;
}

// A half-second burst that neither loops nor starts by itself, so it shows only when something
// plays it. It is a scene object of its own, not a canvas child, and doesn't go inactive along
// with the panel.
platform::ParticleSystem* Particles(std::string_view name) {
    auto* particles = GameObject::Create(std::string(name))->AddComponent<platform::ParticleSystem>();
    particles->loop = false;
    particles->playOnAwake = false;
    particles->duration = 0.5f;
    return particles;
}

GameObject* Marker(std::string_view name, GameObject* parent, Vector2 at) {
    GameObject* marker = MenuBuilder::Widget(name, parent, at, {50.0f, 50.0f});
    marker->AddComponent<platform::Image>();
    auto* bob = marker->AddComponent<ui::IdleMotion>();
    bob->mode = ui::IdleMotion::Mode::Bob;
    bob->ease = platform::EaseType::EaseInOutSine;
    bob->amount = kMarkerBob;
    bob->duration = kMarkerBobSeconds;
    marker->SetActive(false);
    return marker;
}

// The handler's method is named by text, so the compiler doesn't notice when a method is renamed
// and the string here is not. The button's object is returned rather than the component, since
// callers parent labels to it or store it; AddGuide's caller fetches the Button back from it.
platform::GameObject* LabelledButton(std::string_view name, GameObject* parent, Vector2 at,
                                     platform::Behaviour* handler, std::string_view method,
                                     std::string_view text, Vector2 size = {120.0f, 50.0f}) {
    platform::Button* button = MenuBuilder::Button(name, parent, at, handler, method, size);
    MenuBuilder::Label("Text", button->gameObject(), {}, text);
    return button->gameObject();
}

// Slots are numbered from 1 and centred on slot 2: slot 1 lies at x -350, slot 2 at 0 and slot 3
// at 350. The number also selects the CompanionSlot name given to the view, which the script paths
// rely on.
ui::CharacterUpgradePanel* AddSlot(int slot, GameObject* slots) {
    const float x = kSlotSpacing * static_cast<float>(slot - 2);
    GameObject* view = MenuBuilder::Widget(platform::EnumName(static_cast<core::CompanionSlot>(slot)), slots,
                                           {x, -20.0f}, {300.0f, 380.0f});
    auto* panel = view->AddComponent<ui::CharacterUpgradePanel>();
    panel->slot = slot;
    panel->titleText = MenuBuilder::Label("Title", view, {0.0f, 160.0f});
    panel->descriptionText = MenuBuilder::Label("Description", view, {0.0f, 110.0f});
    panel->nextLevelText = MenuBuilder::Label("NextLevel", view, {0.0f, 70.0f});
    panel->levelText = MenuBuilder::Label("Level", view, {0.0f, 30.0f});
    panel->priceText = MenuBuilder::Label("Price", view, {0.0f, -40.0f});
    panel->tierColours.assign(std::begin(kTierColours), std::end(kTierColours));
    LabelledButton(ui::CharacterUpgradePanel::upgradeButtonName, view, {0.0f, -90.0f}, panel, "TryUpgrade",
                   "Upgrade");
    // Shares the upgrade button's position and is drawn over it, so it covers the button when
    // shown. It starts hidden.
    GameObject* top = MenuBuilder::Widget(ui::CharacterUpgradePanel::maxLevelMarkerName, view, {0.0f, -90.0f},
                                          {140.0f, 50.0f});
    MenuBuilder::Label("Text", top, {}, "Top level");
    top->SetActive(false);
    panel->chooseButton =
        LabelledButton(Names::chooseButtonName, view, {-70.0f, -150.0f}, panel, "ChooseForBattle", "Fight");
    panel->releaseButton =
        LabelledButton(Names::releaseButtonName, view, {70.0f, -150.0f}, panel, "Release", "Release");
    // Drawn over the slot, so an empty slot takes no presses.
    GameObject* empty = MenuBuilder::Widget(Names::emptyMarkerName, view, {}, {300.0f, 380.0f});
    empty->AddComponent<platform::Image>();
    MenuBuilder::Label("Text", empty, {}, "Empty");
    panel->emptyMarker = empty;
    return panel;
}

// The guide's owner is switched off before the component is added and on again once all its fields
// are set, so the guide is not active with half of its controls missing.
void AddGuide(GameObject* panelRoot, platform::Behaviour* close, platform::Behaviour* draw,
              platform::Behaviour* release) {
    GameObject* owner = MenuBuilder::Widget("CompanionGuide", panelRoot, {}, {1.0f, 1.0f});
    owner->SetActive(false);
    auto* guide = owner->AddComponent<ui::CharacterUnlockMarker>();
    guide->controlA = close;
    guide->controlB = draw;
    guide->controlC = release;
    guide->drawMarker = Marker("DrawMarker", panelRoot, {0.0f, -200.0f});
    // Sits 60 above slot 1's choose button: the slot lies at (-350, -20) and the button at (-70,
    // -150) inside it, which makes (-420, -170) on the panel. Moving the slots or that button
    // means moving this marker too.
    guide->chooseMarker = Marker("ChooseMarker", panelRoot, {-kSlotSpacing - 70.0f, -110.0f});
    owner->SetActive(true);
}

// The skeleton data must contain an "idle" animation. For both props it comes from the shared
// propSkeleton record, as RegisterAll defines no animations itself.
platform::SkeletonAnimation* PropSkeleton(GameObject* object, std::string_view data) {
    auto* skeleton = object->AddComponent<platform::SkeletonAnimation>(std::string(data));
    skeleton->initialAnimationName = "idle";
    skeleton->loop = true;
    return skeleton;
}

// A bird beside the egg that leans after it while the egg shakes.
void AddBird(GameObject* hatch, GameObject* egg) {
    GameObject* bird = MenuBuilder::Child("HatchBird", hatch, {2.5f, -0.5f, 0.0f});
    PropSkeleton(bird, Names::birdSkeleton);
    // The bone name is the constant RegisterAll builds the bird with, so the two stay in step.
    auto* look = bird->AddComponent<ui::BoneLookController>();
    look->boneName = std::string(Names::birdHeadBone);
    look->target = egg->transform();
}

// The hatch view is split in two: the egg, glow and bird are world objects under one root, while
// the result panel and the hint are canvas widgets. The root is inactive while the parts are
// added, and the shop gets it only when the egg's panel has all its references.
ui::CharacterHatchPanel* AddHatch(ui::CharacterShopPanel* shop, GameObject* canvas, GameObject* drawButton) {
    shop->hatchBackdrop = PanelBackdrop("HatchBackdrop", canvas);
    GameObject* hatch = GameObject::Create(std::string(Names::hatchObject));
    hatch->transform()->SetPosition(kHatchAt);
    hatch->SetActive(false);
    // The view stands at depth -2 to be in front of the map, so the extra 0.1 puts the glow at
    // -1.9, just behind the egg.
    GameObject* glow = MenuBuilder::Child("EggGlow", hatch, {0.0f, 0.0f, 0.1f});
    auto* spin = glow->AddComponent<ui::IdleMotion>();
    spin->mode = ui::IdleMotion::Mode::Spin;
    spin->duration = kGlowSpinSeconds;
    GameObject* egg = MenuBuilder::Child(Names::eggObject, hatch);
    egg->AddComponent<platform::BoxCollider2D>()->size = kEggSize;
    auto* panel = egg->AddComponent<ui::CharacterHatchPanel>();
    for (int i = 1; i <= Names::crackCount; ++i) {
        GameObject* crack = MenuBuilder::Child("Crack" + std::to_string(i), egg);
        crack->SetActive(false);
        // Stored in order, Crack1 first, so index 0 is the first stage. All of them start hidden.
        panel->crackStages.emplace_back(crack);
    }
    AddBird(hatch, egg);
    panel->hiddenWhileHatching = drawButton;
    panel->revealParticles = Particles("HatchRevealEffect");
    GameObject* result = MenuBuilder::Widget(Names::resultObject, canvas, {0.0f, -220.0f}, {400.0f, 120.0f});
    MenuBuilder::Label("Title", result, {0.0f, 40.0f}, "A new companion!");
    LabelledButton(Names::collectButtonObject, result, {0.0f, -20.0f}, panel, "Collect", "Collect");
    result->SetActive(false);
    panel->resultPanel = result;
    GameObject* hint =
        MenuBuilder::Label("FreeDrawHint", canvas, {0.0f, 220.0f}, "Tap the egg: this one is free")
            ->gameObject();
    hint->SetActive(false);
    panel->freeHint = hint;
    shop->hatchRoot = hatch;
    return panel;
}

// A lantern on the companion stage: it plays its intro once and changes its look at every press.
void AddLantern(GameObject* stage, GameObject* panelRoot) {
    GameObject* lantern = MenuBuilder::Child("CompanionLantern", stage, {-7.0f, 3.0f, 0.0f});
    PropSkeleton(lantern, Names::lanternSkeleton);
    auto* toggle = lantern->AddComponent<ui::SpineToggle>();
    lantern->AddComponent<ui::SpineIdleProp>();
    // The lantern hangs on the world stage but its button is on the panel, so the lantern can be
    // pressed only while the panel is active.
    MenuBuilder::Button(Names::lanternButtonObject, panelRoot, {-500.0f, 250.0f}, toggle, "Toggle",
                        {60.0f, 60.0f});
}

void AddReleasePopup(GameObject* canvas) {
    platform::Image* backdrop = PanelBackdrop("ReleaseBackdrop", canvas);
    // The owner stays active while the backdrop and the confirmation start hidden. They are its
    // siblings, not its children, so hiding them leaves the popup behaviour running.
    GameObject* owner = MenuBuilder::Widget("CompanionReleasePopup", canvas, {}, {1.0f, 1.0f});
    auto* popup = owner->AddComponent<ui::CharacterUnlockPanel>();
    popup->backdrop = backdrop;
    GameObject* confirm = MenuBuilder::Widget(Names::releaseConfirmObject, canvas, {}, {400.0f, 220.0f});
    MenuBuilder::Label("Question", confirm, {0.0f, 60.0f}, "Let this companion go?");
    LabelledButton(Names::confirmReleaseButtonObject, confirm, {-80.0f, -50.0f}, popup, "Confirm", "Release");
    LabelledButton(Names::cancelReleaseButtonObject, confirm, {80.0f, -50.0f}, popup, "Close", "Keep");
    confirm->SetActive(false);
    popup->confirmPanel = confirm;
}

}  // namespace

void CompanionPanelContent::RegisterAll() {
    platform::SkeletonDataBuilder bird{std::string(birdSkeleton)};
    bird.AddBone("root")
        .AddBone(std::string(birdHeadBone), "root", 0.0f, 0.6f)
        .AddSlot("head", birdHeadBone, "head");
    bird.AddRegion("head", "head");
    SkeletonTable::AddAnimations(bird, propSkeleton);
    bird.Register();

    using Toggle = ui::SpineToggle;
    platform::SkeletonDataBuilder lantern{std::string(lanternSkeleton)};
    lantern.AddBone("root")
        .AddBone(std::string(Toggle::toggleBoneName), "root", 0.0f, 1.0f)
        .AddSlot(std::string(Toggle::toggleSlotA), Toggle::toggleBoneName, "glow")
        .AddSlot(std::string(Toggle::toggleSlotB), Toggle::toggleBoneName,
                 std::string(Toggle::toggleAttachmentB))
        .AddRegion(Toggle::toggleSlotA, "glow")
        .AddRegion(Toggle::toggleSlotB, std::string(Toggle::toggleAttachmentA))
        .AddRegion(Toggle::toggleSlotB, std::string(Toggle::toggleAttachmentB))
        .AddSkin(Toggle::toggleSkinOn)
        .AddSkin(Toggle::toggleSkinOff);
    SkeletonTable::AddAnimations(lantern, propSkeleton);
    lantern.Register();
}

void CompanionPanelContent::Add(GameObject* canvas) {
    GameObject* stage = GameObject::Create(std::string(ui::CharacterShopPanel::companionStageName));
    GameObject* effect = Particles(ui::CharacterUpgradePanel::upgradeEffectName)->gameObject();
    effect->transform()->SetPosition({0.0f, 0.0f, -1.0f});
    platform::Image* backdrop = PanelBackdrop("CompanionBackdrop", canvas);
    GameObject* panelRoot = MenuBuilder::Widget(panelObject, canvas, {}, kPanelScreen);
    panelRoot->SetActive(false);
    MenuBuilder::Label("Title", panelRoot, {0.0f, 270.0f}, "Companions");

    // The shop sits beside the panel root, not inside it: the root starts inactive, and a
    // behaviour below it would be inactive too and could not open it.
    GameObject* owner = MenuBuilder::Widget(shopObject, canvas, {}, {1.0f, 1.0f});
    owner->SetActive(false);
    auto* shop = owner->AddComponent<ui::CharacterShopPanel>();
    shop->backdrop = backdrop;
    shop->panelRoot = panelRoot;
    GameObject* draw =
        LabelledButton(drawButtonObject, panelRoot, {0.0f, -260.0f}, shop, "Draw", "Draw", {160.0f, 60.0f});
    // Both labels take the same place under the button, so they overlap if shown together. The
    // price text is fixed here from drawPrice: a price of 50 would read "50 Gems".
    shop->freeLabel = MenuBuilder::Label("FreeLabel", draw, {0.0f, -40.0f}, "Free")->gameObject();
    shop->priceLabel = MenuBuilder::Label("PriceLabel", draw, {0.0f, -40.0f},
                                          std::to_string(ui::CharacterShopPanel::drawPrice) + " Gems")
                           ->gameObject();
    GameObject* close = LabelledButton(closeButtonObject, panelRoot, {500.0f, 270.0f}, shop, "Close", "Close",
                                       {60.0f, 60.0f});

    GameObject* slots = MenuBuilder::Widget("CompanionSlots", panelRoot, {}, kPanelScreen);
    // Keeps slot 1's view, because the guide watches that slot's release button.
    ui::CharacterUpgradePanel* first = nullptr;
    for (int slot = 1; slot <= 3; ++slot) {
        ui::CharacterUpgradePanel* view = AddSlot(slot, slots);
        if (!first) first = view;
    }
    MenuBuilder::Widget(battleMarkerObject, panelRoot, {}, {60.0f, 60.0f})
        ->AddComponent<ui::CharacterPreviewTween>();
    AddGuide(panelRoot, close->GetComponent<platform::Button>(), draw->GetComponent<platform::Button>(),
             first->releaseButton->GetComponent<platform::Button>());
    AddLantern(stage, panelRoot);
    AddHatch(shop, canvas, draw);
    // Must come after AddHatch, which sets the shop's hatch backdrop and hatch root; until then
    // the shop would be active without them.
    owner->SetActive(true);
    AddReleasePopup(canvas);
}

}  // namespace fern::content
