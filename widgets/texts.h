#pragma once

#include <string_view>

namespace fern::ui {

// Fixed texts of the menus: object names, sound clips and the pieces screens build their texts from.
struct Texts {
    // The scene object whose picture follows the finger while an item is dragged.
    static constexpr std::string_view dragIconName = "DragIcon";
    // Objects under the gear slot group that keep their looks through a carousel page change.
    static constexpr std::string_view groupSkipName = "TweenSkip";

    // Sound clips.
    static constexpr std::string_view clickSound = "Click";
    static constexpr std::string_view selectSound = "Select";
    static constexpr std::string_view panelSound = "PanelOpen";
    static constexpr std::string_view noticeSound = "Notice";
    static constexpr std::string_view teamMusic = "TeamView";
    static constexpr std::string_view panelCloseSound = "PanelClose";
    static constexpr std::string_view itemPickSound = "ItemPick";
    static constexpr std::string_view itemDropSound = "ItemDrop";
    static constexpr std::string_view mergeSound = "ItemMerge";
    // Rewards and purchases.
    static constexpr std::string_view rewardSound = "Reward";

    // Item texts: a level after a name, the joints of ranges, percentages, counts and preview lines.
    static constexpr std::string_view valuePrefix = "+";
    static constexpr std::string_view titleSeparator = " ";
    static constexpr std::string_view rangeSeparator = " - ";
    static constexpr std::string_view magicRangeSeparator = " ~ ";
    static constexpr std::string_view percentSuffix = "%";
    static constexpr std::string_view itemStatFormat = "0";
    static constexpr std::string_view itemChanceFormat = "0.0";
    static constexpr std::string_view powerFormat = "0";
    static constexpr std::string_view countPrefix = "x";
    static constexpr std::string_view previewLinePrefix = "\n+";
    static constexpr std::string_view previewLevelSeparator = " +";
    // The hero screen: the carousel's input axis and centre marker, number formats, text pieces and the
    // rank texts of the team-score box.
    static constexpr std::string_view swipeAxisName = "Mouse X";
    static constexpr std::string_view carouselCentreName = "CarouselCentre";
    static constexpr std::string_view statNumberFormat = "0";
    static constexpr std::string_view chanceFormat = "0.0";
    static constexpr std::string_view wholeNumberFormat = "0";
    static constexpr std::string_view experienceSeparator = " / ";
    static constexpr std::string_view pointsPrefixEnglish = "Points: ";
    static constexpr std::string_view pointsPrefixChinese = "\u70b9\u6570: ";
    static constexpr std::string_view pricePrefix = "x";
    static constexpr std::string_view skillLevelPrefix = "Lv.";
    static constexpr std::string_view skillPricePrefix = "x";
    static constexpr std::string_view unlockButtonChineseSprite = "UnlockButtonChinese";
    static constexpr std::string_view noRankText = "-";
    static constexpr std::string_view rankBeyondText = "9999+";
    // Before the amount a Coin prize shows; one character, as the reward labels are read back.
    static constexpr std::string_view coinRewardPrefix = "+";
};

}  // namespace fern::ui
