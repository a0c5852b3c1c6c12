#include "content/reward_panel_content.h"

#include <string>

#include "content/menu_builder.h"
#include "core/keys.h"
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

GameObject* Backdrop(std::string_view name, GameObject* canvas) {
    GameObject* backdrop = MenuBuilder::Widget(name, canvas, {}, kScreen);
    backdrop->AddComponent<platform::Image>()->SetColor(kClearShade);
    backdrop->SetActive(false);
    return backdrop;
}

void AddLines(ui::StageRewardPanel* panel, GameObject* list) {
    for (std::size_t i = 0; i < std::size(RewardPanelContent::lineObjects); ++i) {
        platform::Button* button = MenuBuilder::Button(RewardPanelContent::lineObjects[i], list,
                                                       {-200.0f + 200.0f * static_cast<float>(i), 0.0f},
                                                       nullptr, {}, {120.0f, 120.0f});
        auto* line = button->gameObject()->AddComponent<ui::RewardItemView>();
        button->onClick.AddPersistentListener(line, "Buy");
        MenuBuilder::Label("Price", button->gameObject(), {0.0f, -80.0f});
        MenuBuilder::Widget(ui::RewardItemView::badgeName, button->gameObject(), {45.0f, -45.0f},
                            {24.0f, 24.0f})
            ->AddComponent<platform::Image>();
        panel->lines.emplace_back(line);
    }
}

void AddConfirm(ui::StageRewardPanel* panel, GameObject* canvas, GameObject* root) {
    panel->confirmBackdrop = Backdrop("RewardConfirmBackdrop", canvas)->GetComponent<platform::Image>();
    GameObject* confirm = MenuBuilder::Widget("RewardConfirm", root, {0.0f, 0.0f}, {400.0f, 200.0f});
    MenuBuilder::Label("Question", confirm, {0.0f, 50.0f}, "Buy this item?");
    MenuBuilder::Button(RewardPanelContent::confirmObject, confirm, {-80.0f, -40.0f}, panel,
                        "ConfirmPurchase");
    MenuBuilder::Button(RewardPanelContent::cancelObject, confirm, {80.0f, -40.0f}, panel, "CancelPurchase");
    confirm->SetActive(false);
    panel->confirm = confirm;
}

void AddOpener(GameObject* canvas) {
    platform::Button* button =
        MenuBuilder::Button(RewardPanelContent::openerObject, canvas, {-500.0f, -120.0f}, nullptr, {});
    auto* opener = button->gameObject()->AddComponent<ui::LanguageSwitch>();
    button->onClick.AddPersistentListener(opener, "Open");
    for (std::string_view item : RewardPanelContent::offeredItems)
        opener->rewardEntries.push_back({platform::Resources::Load<platform::Sprite>(
            std::string(core::Keys::spritePrefix) + std::string(item))});
    opener->englishTitle = std::string(RewardPanelContent::englishTitle);
    opener->chineseTitle = std::string(RewardPanelContent::chineseTitle);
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
    MenuBuilder::Button(closeObject, root, {320.0f, 170.0f}, panel, "Close", {60.0f, 60.0f});
    AddConfirm(panel, canvas, root);
    root->SetActive(true);
    root->transform()->SetLocalScale(platform::Vector3::zero());
    AddOpener(canvas);
}

}  // namespace fern::content
