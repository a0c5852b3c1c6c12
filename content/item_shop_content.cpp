/*
 * Builds the item shop under the home canvas: an item bag, its capacity row and a confirmation
 * window, with one CapacityUpgradePanel tying them together. Add creates the shop object inactive,
 * lets the helpers fill the panel's fields, and activates it once all are set. Each item carries
 * its own buy and count components, so purchases don't go through the capacity panel. The canvas
 * must already hold the notice toast if the bag-full text is to show the capacity.
 */
#include "content/item_shop_content.h"

#include <string>

#include "content/battle_hud_content.h"
#include "content/content_data.h"
#include "content/home_layout.h"
#include "content/menu_builder.h"
#include "core/item_kind.h"
#include "core/notice_kind.h"
#include "menus/shops/capacity_label.h"
#include "menus/shops/capacity_upgrade_panel.h"
#include "menus/shops/item_bag_panel.h"
#include "menus/shops/item_buy_button.h"
#include "menus/shops/item_count_label.h"
#include "platform/base/enum_names.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/transform.h"

namespace fern::content {

using platform::GameObject;
using platform::Vector2;

namespace {

constexpr Vector2 kShopScreen{1136.0f, 640.0f};
constexpr platform::Color kShopClearShade{0.0f, 0.0f, 0.0f, 0.0f};
// Measured between item centres: with buttons 120 wide, 40 units stay free between neighbours.
constexpr float kItemSpacing = 160.0f;

// Returns the image, since that is what the panel's backdrop fields hold. Its object starts
// inactive and its colour fully transparent, so showing it takes both an activation and a colour
// change.
platform::Image* ShopBackdrop(std::string_view name, GameObject* canvas) {
    GameObject* backdrop = MenuBuilder::Widget(name, canvas, {}, kShopScreen);
    auto* image = backdrop->AddComponent<platform::Image>();
    image->SetColor(kShopClearShade);
    backdrop->SetActive(false);
    return image;
}

void AddItem(const BattleHudContent::ItemRecord& item, GameObject* bag, float x) {
    const std::string kind(platform::EnumName(item.kind));
    // Made with a null handler because the component that handles the click sits on this very
    // button. The listener is bound below, once that component exists.
    platform::Button* button = MenuBuilder::Button(std::string(ItemShopContent::buyButtonPrefix) + kind, bag,
                                                   {x, 0.0f}, nullptr, {}, {120.0f, 120.0f});
    auto* buy = button->gameObject()->AddComponent<ui::ItemBuyButton>();
    buy->itemKind = item.kind;
    buy->price = item.price;
    buy->priceLabel = MenuBuilder::Label("Price", button->gameObject(), {0.0f, -80.0f});
    button->onClick.AddPersistentListener(buy, "Buy");
    // The count hangs on the bag and shares the button's x, so it lines up with the button without
    // being its child.
    GameObject* count = MenuBuilder::Widget(kind + std::string(ItemShopContent::countSuffix), bag, {x, 90.0f},
                                            {80.0f, 40.0f});
    MenuBuilder::Label("Text", count, {});
    count->AddComponent<ui::ItemCountLabel>()->itemKind = item.kind;
}

void AddCapacity(ui::CapacityUpgradePanel* panel, GameObject* bag) {
    panel->capacityText = MenuBuilder::Label("CapacityText", bag, {-200.0f, -160.0f});
    GameObject* bar = MenuBuilder::Widget("CapacityBar", bag, {0.0f, -160.0f}, {240.0f, 30.0f});
    auto* fill = bar->AddComponent<platform::Image>();
    // A filled image draws only a share of itself, here along its width, so the level can change
    // without resizing the bar.
    fill->SetType(platform::Image::Type::Filled);
    fill->SetFillMethod(platform::Image::FillMethod::Horizontal);
    panel->capacityBar = fill;
    // The click only opens the confirmation; the upgrade itself is bound to the confirm button in
    // AddConfirm. The field takes the game object, not the button component.
    panel->upgradeButton = MenuBuilder::Button(ItemShopContent::upgradeButtonObject, bag, {220.0f, -160.0f},
                                               panel, "OpenConfirm", {120.0f, 50.0f})
                               ->gameObject();
    MenuBuilder::Button(ItemShopContent::closeButtonObject, bag, {380.0f, 200.0f}, panel, "Close",
                        {60.0f, 60.0f});
}

// The window and its backdrop hang on the canvas beside the shop, so the shop's active state
// doesn't govern them. The price text starts empty and finishes the sentence begun by the question
// label.
void AddConfirm(ui::CapacityUpgradePanel* panel, GameObject* canvas) {
    panel->confirmBackdrop = ShopBackdrop("CapacityConfirmBackdrop", canvas);
    GameObject* confirm =
        MenuBuilder::Widget(ItemShopContent::confirmObject, canvas, {0.0f, 0.0f}, {400.0f, 220.0f});
    MenuBuilder::Label("Question", confirm, {0.0f, 70.0f}, "Carry one more of each item for");
    panel->confirmPriceText = MenuBuilder::Label("CapacityPrice", confirm, {0.0f, 20.0f});
    MenuBuilder::Button(ItemShopContent::confirmButtonObject, confirm, {-80.0f, -60.0f}, panel, "Upgrade");
    MenuBuilder::Button(ItemShopContent::cancelButtonObject, confirm, {80.0f, -60.0f}, panel, "CloseConfirm");
    confirm->SetActive(false);
    panel->confirmWindow = confirm;
}

// Finds the text by the names AddNoticeToast gave: the toast under the canvas, then the child
// named after the BagFull kind. If either is absent, nothing is added and the shop still works.
void AddCapacityNotice(GameObject* canvas) {
    platform::Transform* notice = canvas->transform()->Find(HomeLayout::noticeObject);
    platform::Transform* bagFull =
        notice ? notice->Find(platform::EnumName(core::NoticeKind::BagFull)) : nullptr;
    if (bagFull) bagFull->gameObject()->AddComponent<ui::CapacityLabel>();
}

}  // namespace

void ItemShopContent::Add(GameObject* canvas) {
    platform::Image* backdrop = ShopBackdrop("ItemShopBackdrop", canvas);
    GameObject* shop = MenuBuilder::Widget(shopObject, canvas, {}, {1.0f, 1.0f});
    // Wired while inactive, so its awake finds every part below it.
    shop->SetActive(false);
    auto* panel = shop->AddComponent<ui::CapacityUpgradePanel>();
    panel->backdrop = backdrop;
    GameObject* bag = MenuBuilder::Widget(bagPanelObject, shop, {}, {900.0f, 500.0f});
    // The bag has its own inactive flag, so it stays hidden when the shop above it is activated at
    // the end.
    bag->SetActive(false);
    bag->AddComponent<ui::ItemBagPanel>()->slideOffset = slideOffset;
    const auto& items = ContentData::Current().battleItems;
    // Centres the row on x = 0. Four items give -160 * 3 / 2 = -240, so they stand at -240, -80,
    // 80 and 240; a single item stands at 0.
    const float first = -kItemSpacing * static_cast<float>(items.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < items.size(); ++i)
        AddItem(items[i], bag, first + kItemSpacing * static_cast<float>(i));
    AddCapacity(panel, bag);
    AddConfirm(panel, canvas);
    shop->SetActive(true);
    AddCapacityNotice(canvas);
}

}  // namespace fern::content
