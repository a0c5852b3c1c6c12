#pragma once

#include <string_view>

#include "platform/objects/game_object.h"

namespace fern::content {

// The home scene's stage reward shop: its lines, confirmation and the button that opens it.
struct RewardPanelContent {
    static constexpr std::string_view panelObject = "StageRewardPanel";
    static constexpr std::string_view openerObject = "RewardShopButton";
    static constexpr std::string_view confirmObject = "ConfirmRewardButton";
    static constexpr std::string_view cancelObject = "CancelRewardButton";
    static constexpr std::string_view closeObject = "CloseRewardButton";
    static constexpr std::string_view lineObjects[] = {"RewardLine0", "RewardLine1", "RewardLine2"};
    // What the shop offers, by item name.
    static constexpr std::string_view offeredItems[] = {"Hero1Weapon0", "Hero2Weapon0", "Hero3Helmet0"};
    static constexpr std::string_view englishTitle = "Stage rewards";
    static constexpr std::string_view chineseTitle = "关卡奖励";

    static void Add(platform::GameObject* canvas);
};

}  // namespace fern::content
