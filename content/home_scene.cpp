/*
 * Builds the home scene's object tree in code, with positions, names and texts taken largely from
 * HomeLayout::Current(). Build makes the objects that stand outside the canvas, then one canvas
 * that is handed to each panel builder in turn. The helpers join parts to their controllers in two
 * ways: by storing pointers in the component's fields, and by binding a button to a handler method
 * given by name. Many objects start inactive, either to stay hidden or to hold back a component
 * until its fields are filled. Order matters where one step looks up or receives what an earlier
 * step made.
 */
#include "content/home_scene.h"

#include <string>

#include "content/audio_rig.h"
#include "content/companion_panel_content.h"
#include "content/daily_panels_content.h"
#include "content/hero_screen_content.h"
#include "content/home_layout.h"
#include "content/item_shop_content.h"
#include "content/menu_builder.h"
#include "content/reward_panel_content.h"
#include "content/settings_panel.h"
#include "content/stage_map_content.h"
#include "content/store_content.h"
#include "content/tutorial_content.h"
#include "core/notice_kind.h"
#include "menus/home/home_menu_controller.h"
#include "menus/home/main_menu_buttons.h"
#include "menus/home/screen_anchor.h"
#include "menus/home/settings_toggles.h"
#include "menus/map/position_restore.h"
#include "platform/base/enum_names.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"
#include "platform/render/camera.h"
#include "widgets/category_button.h"
#include "widgets/category_tab.h"
#include "widgets/counter_label.h"
#include "widgets/currency_icon_bounce.h"
#include "widgets/currency_label.h"
#include "widgets/hud_panel_switcher.h"
#include "widgets/message_popup.h"
#include "widgets/panel_auto_hide.h"
#include "widgets/screen_scaler.h"
#include "widgets/toggle_event_panel.h"
#include "widgets/tween_label.h"

namespace fern::content {

using platform::GameObject;
using platform::Vector2;
using Layout = HomeLayout;

namespace {

constexpr float kHomeCameraZ = -10.0f;
constexpr Vector2 kScreenSize{1136.0f, 640.0f};
// Alpha is 0, so a backdrop with this colour shows nothing even once it is activated, until its
// colour is changed.
constexpr platform::Color kClearShade{0.0f, 0.0f, 0.0f, 0.0f};

void AddHomeCamera() {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag(std::string(platform::kMainCameraTag));
    camera->transform()->SetPosition({0.0f, 0.0f, kHomeCameraZ});
    // Orthographic projection draws things the same size at any depth, so the camera's z affects
    // what lies in front of it and not the scale.
    camera->AddComponent<platform::Camera>()->orthographic = true;
}

// The stage map's place: scrolled back to where it was when the last stage started.
void AddStageMap() {
    GameObject* map = GameObject::Create(std::string(Layout::stageMapObject));
    // The component sits on the map's root, so moving that one object carries MapNodes and
    // everything below it along. MapNodes is created before AddMap, which receives the map with
    // that child already in place.
    map->AddComponent<ui::PositionRestore>();
    MenuBuilder::Child("MapNodes", map);
    StageMapContent::AddMap(map);
}

// A corner marker kept at the top right of any screen.
void AddCornerMarker() {
    GameObject* marker = GameObject::Create("CornerMarker");
    auto* anchor = marker->AddComponent<ui::ScreenAnchor>();
    anchor->anchor = ui::ScreenAnchor::TopRight;
    anchor->offset = {40.0f, 40.0f};
}

// A tab is built as two objects at the same place: the body with its highlight goes under the back
// container, while the clickable button goes under the tab bar. Moving the body to another
// container therefore leaves the button where it is. The returned body goes into the controller's
// tabs, and the button's transform is appended to layoutItems, so that list follows the order of
// the calls.
GameObject* AddTab(const HomeLayout::Tab& row, GameObject* back, ui::HomeMenuController* menu,
                   GameObject* tabBar) {
    GameObject* tab = MenuBuilder::Widget(row.tab, back, row.at, {140.0f, 60.0f});
    // The highlight is 10 units wider and higher than the 140 by 60 tab, so it shows as a rim
    // around it. It starts hidden, and its name comes from the controller's own constant, so
    // creation and lookup can't drift apart.
    MenuBuilder::Widget(ui::HomeMenuController::highlightName, tab, {}, {150.0f, 70.0f})
        ->AddComponent<platform::Image>();
    tab->transform()->Find(ui::HomeMenuController::highlightName)->gameObject()->SetActive(false);
    platform::Button* button =
        MenuBuilder::Button(row.button, tabBar, row.at, menu, row.method, {140.0f, 60.0f});
    MenuBuilder::Label("Text", button->gameObject(), {}, row.text);
    menu->layoutItems.emplace_back(button->transform());
    return tab;
}

// Builds the controller's object first, then the parts below it, and stores each part in the
// controller as it is made. The components on the child objects also count on the root being
// inactive: the badge's CounterLabel and the TweenLabel are added before the text objects below
// them exist. Activating the root must stay the last step.
void AddHomeMenu(GameObject* canvas) {
    GameObject* root = MenuBuilder::Widget(Layout::menuObject, canvas, {}, kScreenSize);
    // Wired while inactive, so its awake finds every part in place.
    root->SetActive(false);
    auto* camera = root->AddComponent<platform::Camera>();
    camera->depth = ui::HomeMenuController::overlayDepthOff;
    auto* menu = root->AddComponent<ui::HomeMenuController>();
    root->AddComponent<ui::ScreenScaler>();
    menu->overlayCamera = camera;

    GameObject* overlay = MenuBuilder::Widget(Layout::overlayObject, root, {}, kScreenSize);
    MenuBuilder::Label("TeamViewTitle", overlay, {0.0f, 250.0f}, "Team");
    GameObject* toggle =
        MenuBuilder::Widget(Layout::heroScreenToggleObject, overlay, {500.0f, 250.0f}, {60.0f, 60.0f});
    toggle->AddComponent<platform::Image>();
    auto* heroScreen = toggle->AddComponent<platform::Toggle>();
    // The starting state is set silently and before the listener is bound, so building the scene
    // doesn't call ShowHeroPanel.
    heroScreen->SetIsOnWithoutNotify(false);
    heroScreen->onValueChanged.AddPersistentListener(menu, "ShowHeroPanel");
    menu->heroScreenToggle = heroScreen;
    menu->overlay = overlay;

    GameObject* heroes = MenuBuilder::Widget(Layout::heroPanelObject, root, {}, kScreenSize);
    HeroScreenContent::AddScreen(heroes, overlay);
    GameObject* badge = MenuBuilder::Widget("PointsBadge", heroes, {-300.0f, 200.0f}, {40.0f, 40.0f});
    badge->AddComponent<ui::CounterLabel>();
    MenuBuilder::Label("Count", badge, {});
    menu->heroPanel = heroes;

    GameObject* label = MenuBuilder::Widget("TabLabel", root, {0.0f, 120.0f}, {300.0f, 50.0f});
    label->AddComponent<ui::TweenLabel>();
    MenuBuilder::Label("Name", label, {});

    // All tab bodies start in the back container, and the front one is left empty here. The
    // controller gets both transforms.
    GameObject* back = MenuBuilder::Widget("BackTabs", root, {}, kScreenSize);
    GameObject* front = MenuBuilder::Widget("FrontTabs", root, {}, kScreenSize);
    menu->backContainer = back->transform();
    menu->frontContainer = front->transform();
    GameObject* tabBar = MenuBuilder::Widget("TabBar", root, {}, kScreenSize);
    const HomeLayout::Records& layout = HomeLayout::Current();
    // Stops at the shorter of the two lists. With three slots and two layout rows, slots 0 and 1
    // are filled and slot 2 keeps its initial value; extra rows are ignored.
    for (std::size_t i = 0; i < layout.tabs.size() && i < menu->tabs.size(); ++i)
        menu->tabs[i] = AddTab(layout.tabs[i], back, menu, tabBar);
    // The tab texts go from the third tab to the first.
    for (std::size_t i = 0; i < menu->tabTexts.size(); ++i) {
        // With three texts, i = 0, 1, 2 gives tabs 2, 1, 0. If the layout had only two rows, tab 2
        // would be skipped, leaving tabTexts[0] unset while tabs 1 and 0 still land in slots 1 and
        // 2.
        const std::size_t tab = menu->tabTexts.size() - 1 - i;
        if (tab >= layout.tabs.size()) continue;
        const HomeLayout::Tab& row = layout.tabs[tab];
        // The lookup goes by name and uses each result at once, so the row's button name and
        // "Text" must match what AddTab created, and button names must differ between rows.
        menu->tabTexts[i] =
            tabBar->transform()->Find(row.button)->Find("Text")->gameObject()->GetComponent<platform::Text>();
    }
    root->SetActive(true);
}

// Fills the top bar with the currency labels and icons, then deals the layout's buttons out
// between that bar and the menu bar. The buttons handler must already exist, since each click is
// bound to it through the row's method name.
void AddTopBar(GameObject* canvas, ui::MainMenuButtons* buttons) {
    GameObject* bar = MenuBuilder::Widget("TopBar", canvas, {}, kScreenSize);
    const HomeLayout::Records& layout = HomeLayout::Current();
    for (const HomeLayout::CurrencyLabelRow& row : layout.currencyLabels) {
        platform::Text* text = MenuBuilder::Label(row.name, bar, row.at);
        // The label is created without text; the component shares its object with the text and is
        // told which currency it stands for.
        text->gameObject()->AddComponent<ui::CurrencyLabel>()->kind = row.kind;
    }
    for (const HomeLayout::CurrencyIconRow& row : layout.currencyIcons) {
        GameObject* icon = MenuBuilder::Widget(row.name, bar, row.at, {40.0f, 40.0f});
        icon->AddComponent<platform::Image>();
        icon->AddComponent<ui::CurrencyIconBounce>()->kind = row.kind;
    }
    // The component lives beside the bar and not on it, so deactivating the bar doesn't deactivate
    // the component that controls it.
    GameObject* hide = MenuBuilder::Widget("TopBarSwitch", canvas, {}, {1.0f, 1.0f});
    hide->AddComponent<ui::PanelAutoHide>()->target = bar;
    GameObject* menuBar = MenuBuilder::Widget("MenuBar", canvas, {}, kScreenSize);
    for (const HomeLayout::MenuButton& row : layout.buttons)
        MenuBuilder::Button(row.name, row.topBar ? bar : menuBar, row.at, buttons, row.method);
    GameObject* heroBar = MenuBuilder::Widget("HeroBar", canvas, {}, kScreenSize);
    // Of the three parts given to the switcher, only this one starts inactive.
    heroBar->SetActive(false);
    GameObject* rewardBar = MenuBuilder::Widget("RewardBar", canvas, {}, kScreenSize);
    auto* switcher =
        MenuBuilder::Widget("HudParts", canvas, {}, {1.0f, 1.0f})->AddComponent<ui::HudPanelSwitcher>();
    switcher->first = menuBar;
    switcher->second = heroBar;
    switcher->third = rewardBar;
}

// Each layout row becomes a full-size widget with just a title. All of them stay inactive until
// something activates them.
void AddScreens(GameObject* canvas) {
    for (const HomeLayout::Screen& screen : HomeLayout::Current().screens) {
        GameObject* object = MenuBuilder::Widget(screen.name, canvas, {}, kScreenSize);
        MenuBuilder::Label("Title", object, {0.0f, 250.0f}, screen.title);
        object->SetActive(false);
    }
}

// Makes one hidden text for each NoticeKind member, so a new kind gets its own child without a
// change here. The child's name must stay the enum member's name: the item shop finds the bag-full
// text that way.
void AddNoticeToast(GameObject* canvas) {
    GameObject* toast = MenuBuilder::Widget(Layout::noticeObject, canvas, {0.0f, 400.0f}, {500.0f, 80.0f});
    toast->AddComponent<ui::MessagePopup>();
    for (const auto& kind : platform::EnumNames<core::NoticeKind>::members()) {
        platform::Text* text = MenuBuilder::Label(kind.name, toast, {},
                                                  HomeLayout::NoticeText(HomeLayout::Current(), kind.name));
        text->gameObject()->SetActive(false);
    }
}

// The component's owner is a separate object that stays active while the panel and the backdrop
// are hidden. It is made before the panel because the close button needs the component as its
// handler.
void AddTogglePopup(GameObject* canvas) {
    GameObject* backdrop = MenuBuilder::Widget("ToggleBackdrop", canvas, {}, kScreenSize);
    backdrop->AddComponent<platform::Image>()->SetColor(kClearShade);
    backdrop->SetActive(false);
    GameObject* owner = MenuBuilder::Widget("TogglePopup", canvas, {}, {1.0f, 1.0f});
    auto* popup = owner->AddComponent<ui::ToggleEventPanel>();
    GameObject* panel = MenuBuilder::Widget("TogglePanel", canvas, {}, {400.0f, 300.0f});
    MenuBuilder::Button("CloseToggleButton", panel, {170.0f, 120.0f}, popup, "Close", {60.0f, 60.0f});
    panel->SetActive(false);
    popup->panel = panel;
    popup->backdrop = backdrop->GetComponent<platform::Image>();
}

void AddCategoryPopup(GameObject* canvas) {
    GameObject* backdrop = MenuBuilder::Widget("CategoryBackdrop", canvas, {}, kScreenSize);
    backdrop->AddComponent<platform::Image>()->SetColor(kClearShade);
    backdrop->SetActive(false);
    GameObject* tab = MenuBuilder::Widget("CategoryPopup", canvas, {}, {400.0f, 300.0f});
    // Unlike the toggle popup, the component sits on the window itself, and the window is left
    // active here.
    auto* popup = tab->AddComponent<ui::CategoryTab>();
    popup->backdrop = backdrop->GetComponent<platform::Image>();
    MenuBuilder::Button("CloseCategoryButton", tab, {170.0f, 120.0f}, popup, "Close", {60.0f, 60.0f});
    GameObject* opener = MenuBuilder::Widget("CategoryButton", canvas, {-500.0f, 120.0f}, {80.0f, 60.0f});
    opener->AddComponent<platform::Image>();
    // The click's target is a component on the button's own object, so it has to be added before
    // the listener is bound. MenuBuilder::Button wants its handler before that object exists, so
    // the parts are put together by hand.
    auto* category = opener->AddComponent<ui::CategoryButton>();
    category->category = 1;
    opener->AddComponent<platform::Button>()->onClick.AddPersistentListener(category, "Select");
}

// The owner stays inactive until every field is set, so the component doesn't wake with empty
// pointers. The buttons are made with a null handler, which means MenuBuilder binds no click to
// them; the component gets them through its fields instead.
void AddReviewPrompt(GameObject* canvas) {
    GameObject* owner = MenuBuilder::Widget("ReviewPrompt", canvas, {}, {1.0f, 1.0f});
    owner->SetActive(false);
    auto* prompt = owner->AddComponent<ui::SettingsToggles>();
    GameObject* panel = MenuBuilder::Widget("ReviewPanel", canvas, {}, {500.0f, 300.0f});
    prompt->promptPanel = panel;
    prompt->pageAButton = MenuBuilder::Button("FollowPageButton", panel, {-150.0f, -80.0f}, nullptr, {});
    prompt->reviewButton = MenuBuilder::Button("ReviewButton", panel, {0.0f, -80.0f}, nullptr, {});
    prompt->pageBButton = MenuBuilder::Button("CommunityPageButton", panel, {150.0f, -80.0f}, nullptr, {});
    prompt->closeButton = MenuBuilder::Button("CloseReviewButton", panel, {220.0f, 120.0f}, nullptr, {});
    prompt->secondCloseButton = MenuBuilder::Button("LaterButton", panel, {0.0f, -140.0f}, nullptr, {});
    // This button hangs on the canvas and not on the panel, so hiding the panel doesn't hide it.
    prompt->showButton = MenuBuilder::Button("ReviewPromptButton", canvas, {-500.0f, 40.0f}, nullptr, {});
    owner->SetActive(true);
}

}  // namespace

void HomeScene::Build() {
    auto* buttons = GameObject::Create("MainMenuButtons")->AddComponent<ui::MainMenuButtons>();
    AddHomeCamera();
    AudioRig::Build();
    AddStageMap();
    HeroScreenContent::AddFormation();
    AddCornerMarker();
    GameObject* canvas = MenuBuilder::Canvas(Layout::canvasObject);
    AddHomeMenu(canvas);
    AddTopBar(canvas, buttons);
    AddScreens(canvas);
    AddCategoryPopup(canvas);
    AddTogglePopup(canvas);
    AddReviewPrompt(canvas);
    HeroScreenContent::AddPopups(canvas);
    // Must come before ItemShopContent::Add, which looks for the toast under the canvas. In the
    // other order the lookup would find nothing and the bag-full notice would get no capacity
    // label, without an error.
    AddNoticeToast(canvas);
    SettingsPanel::Add(canvas);
    StageMapContent::AddPanels(canvas);
    RewardPanelContent::Add(canvas);
    CompanionPanelContent::Add(canvas);
    ItemShopContent::Add(canvas);
    StoreContent::Add();
    DailyPanelsContent::Add(canvas);
    TutorialContent::AddToHome(canvas);
}

}  // namespace fern::content
