/*
 * Builds the stage reward panel, its gifts and the button that opens it as objects under a canvas,
 * from the rows of RewardLayout. Add makes the panel inactive, attaches its component, fills the
 * component's fields through AddLines, AddGift and AddConfirm, and only then activates it. Buttons
 * reach their handlers by method name, so renaming a handler in a menu class means changing the
 * string here too. The data has to be loaded first, because Add and AddScriptTargets both read
 * RewardLayout::Current.
 */
#include "content/reward_panel_content.h"

#include <string>

#include "content/menu_builder.h"
#include "content/reward_layout.h"
#include "core/keys.h"
#include "menus/map/gift_claim_button.h"
#include "menus/map/language_switch.h"
#include "menus/map/reward_item_view.h"
#include "menus/map/stage_reward_panel.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "platform/objects/resources.h"
#include "platform/objects/transform.h"
#include "platform/sprite/sprite.h"

namespace fern::content {

using platform::GameObject;
using platform::Vector2;

namespace {

constexpr Vector2 kScreen{1136.0f, 640.0f};
constexpr platform::Color kClearShade{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Vector2 kGiftSize{220.0f, 80.0f};

// Makes a screen-sized image that is fully transparent and inactive. Callers take its Image
// component and hand it to the panel, so showing and shading it is left to the panel's code.
GameObject* Backdrop(std::string_view name, GameObject* canvas) {
    GameObject* backdrop = MenuBuilder::Widget(name, canvas, {}, kScreen);
    backdrop->AddComponent<platform::Image>()->SetColor(kClearShade);
    backdrop->SetActive(false);
    return backdrop;
}

void AddLines(ui::StageRewardPanel* panel, GameObject* list) {
    for (std::size_t i = 0; i < std::size(RewardPanelContent::lineObjects); ++i) {
        // The button is made without a handler because its listener, the RewardItemView, sits on
        // the button's own object and can't exist before it. The x positions step by 200 from
        // -200, which puts the three lines at -200, 0 and 200; a fourth would land at 400, beyond
        // the panel's half width of 350.
        platform::Button* button = MenuBuilder::Button(RewardPanelContent::lineObjects[i], list,
                                                       {-200.0f + 200.0f * static_cast<float>(i), 0.0f},
                                                       nullptr, {}, {120.0f, 120.0f});
        auto* line = button->gameObject()->AddComponent<ui::RewardItemView>();
        button->onClick.AddPersistentListener(line, "Buy");
        MenuBuilder::Label("Price", button->gameObject(), {0.0f, -80.0f});
        MenuBuilder::Widget(ui::RewardItemView::badgeName, button->gameObject(), {45.0f, -45.0f},
                            {24.0f, 24.0f})
            ->AddComponent<platform::Image>();
        // Appended in the order of lineObjects, so panel->lines[i] is the object named
        // lineObjects[i].
        panel->lines.emplace_back(line);
    }
}

void AddConfirm(ui::StageRewardPanel* panel, GameObject* canvas, GameObject* root) {
    // The confirmation's backdrop hangs from the canvas while the confirmation itself hangs from
    // the panel's root, so scaling or hiding the root leaves this backdrop as it is.
    panel->confirmBackdrop = Backdrop("RewardConfirmBackdrop", canvas)->GetComponent<platform::Image>();
    GameObject* confirm = MenuBuilder::Widget("RewardConfirm", root, {0.0f, 0.0f}, {400.0f, 200.0f});
    MenuBuilder::Label("Question", confirm, {0.0f, 50.0f}, "Buy this item?");
    MenuBuilder::Button(RewardPanelContent::confirmObject, confirm, {-80.0f, -40.0f}, panel,
                        "ConfirmPurchase");
    MenuBuilder::Button(RewardPanelContent::cancelObject, confirm, {80.0f, -40.0f}, panel, "CancelPurchase");
    confirm->SetActive(false);
    panel->confirm = confirm;
}

void AddOpener(const RewardLayout::Shop& shop, GameObject* canvas) {
    platform::Button* button =
        MenuBuilder::Button(RewardPanelContent::openerObject, canvas, shop.at, nullptr, {});
    auto* opener = button->gameObject()->AddComponent<ui::LanguageSwitch>();
    button->onClick.AddPersistentListener(opener, "Open");
    // Takes over the shop's whole item list, even past the number of lines. The item's name
    // doubles as its sprite's name: the sprite is loaded from the sprite prefix followed by that
    // name.
    for (const DataName& item : shop.items)
        opener->rewardEntries.push_back(
            {platform::Resources::Load<platform::Sprite>(std::string(core::Keys::spritePrefix) + item.name)});
    opener->englishTitle = shop.english;
    opener->chineseTitle = shop.chinese;
}

// A gift on the reward panel: its progress toward its threshold and its claim button; the items it gives
// are named by objects kept out of sight.
void AddGift(const RewardLayout::Gift& row, GameObject* panel) {
    GameObject* root = MenuBuilder::Widget(row.name, panel, row.at, kGiftSize);
    // Inactive while its fields are filled, so the gift's component doesn't start with a missing
    // button, fill or text.
    root->SetActive(false);
    auto* gift = root->AddComponent<ui::GiftClaimButton>();
    gift->type = row.type;
    gift->threshold = row.threshold;
    gift->amount = row.amount;
    GameObject* items = MenuBuilder::Child("GiftItems", root);
    items->SetActive(false);
    // The gift holds objects rather than strings, so each item name is carried by a child object
    // of that name.
    for (const DataName& item : row.items)
        gift->items.emplace_back(MenuBuilder::Child(item.name, items));
    platform::Button* claim =
        MenuBuilder::Button(row.claimButton, root, {60.0f, 0.0f}, gift, "Claim", {80.0f, 50.0f});
    MenuBuilder::Widget("Icon", claim->gameObject(), {}, {40.0f, 40.0f})->AddComponent<platform::Image>();
    gift->claimButton = claim->gameObject();
    gift->fill =
        MenuBuilder::Widget("Fill", root, {-40.0f, -25.0f}, {120.0f, 12.0f})->AddComponent<platform::Image>();
    gift->progressText = MenuBuilder::Label("Progress", root, {-40.0f, 5.0f});
    // Inside Add the panel's root is still inactive at this point, so the gift becomes active in
    // the scene only when the root does.
    root->SetActive(true);
}

}  // namespace

void RewardPanelContent::Add(GameObject* canvas) {
    GameObject* backdrop = Backdrop("RewardBackdrop", canvas);
    GameObject* root = MenuBuilder::Widget(panelObject, canvas, {}, {700.0f, 400.0f});
    root->SetActive(false);
    auto* panel = root->AddComponent<ui::StageRewardPanel>();
    panel->backdrop = backdrop->GetComponent<platform::Image>();
    panel->title = MenuBuilder::Label("RewardTitle", root, {0.0f, 160.0f});
    GameObject* list = MenuBuilder::Widget("RewardList", root, {}, {700.0f, 200.0f});
    panel->list = list;
    AddLines(panel, list);
    // Under the confirmation, which shows over them.
    for (const RewardLayout::Gift& gift : RewardLayout::Current().gifts)
        AddGift(gift, root);
    MenuBuilder::Button(closeObject, root, {320.0f, 170.0f}, panel, "Close", {60.0f, 60.0f});
    AddConfirm(panel, canvas, root);
    root->SetActive(true);
    // The panel stays active but is scaled to nothing, so it can't be seen until something scales
    // it up.
    root->transform()->SetLocalScale(platform::Vector3::zero());
    // Check allows at most one shop, so this makes one opener, or none when the data has no shop.
    for (const RewardLayout::Shop& shop : RewardLayout::Current().shops)
        AddOpener(shop, canvas);
}

void RewardPanelContent::AddScriptTargets(std::vector<std::string_view>& names) {
    names.insert(names.end(), {openerObject, confirmObject, cancelObject, closeObject});
    // These are views of the strings held in the gift rows, not copies, so the names are good only
    // as long as those rows stay in place.
    for (const RewardLayout::Gift& gift : RewardLayout::Current().gifts)
        names.push_back(gift.claimButton);
}

// "DailyGift" gives "DailyGiftClaimButton". ReadGift stores the result in the row, and both the
// built button and the script target take it from there, so the two can't differ.
std::string RewardPanelContent::GiftClaimObject(std::string_view gift) {
    return std::string(gift) + "ClaimButton";
}

}  // namespace fern::content
