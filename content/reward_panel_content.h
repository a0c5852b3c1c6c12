#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/game_object.h"

namespace fern::content {

// The home scene's stage reward shop (its lines, confirmation and the button that opens it) and its gifts.
struct RewardPanelContent {
    static constexpr std::string_view panelObject = "StageRewardPanel";
    static constexpr std::string_view openerObject = "RewardShopButton";
    static constexpr std::string_view confirmObject = "ConfirmRewardButton";
    static constexpr std::string_view cancelObject = "CancelRewardButton";
    static constexpr std::string_view closeObject = "CloseRewardButton";
    static constexpr std::string_view lineObjects[] = {"RewardLine0", "RewardLine1", "RewardLine2"};

    // The shop and the gifts of the data files' reward records.
    static void Add(platform::GameObject* canvas);
    // A gift's claim button, which scripts tap.
    static std::string GiftClaimObject(std::string_view gift);
    // The names of its buttons that scripts tap.
    static void AddScriptTargets(std::vector<std::string_view>& names);
};

}  // namespace fern::content
