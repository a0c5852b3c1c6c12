#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/inventory.h"
#include "platform/objects/game_object.h"

namespace fern::content {

// The home scene's heroes: the party formation with the player's four heroes in the world, and on the home
// canvas the hero screen (carousel, statistics and point buttons, skills, unlock, gear slots and bag), the
// pop-ups it opens (respec, skill, recruit, item upgrade, item tooltip) and the team-score box. The names
// below are the controls scripts and tutorials reach.
struct HeroScreenContent {
    static constexpr std::string_view carouselObject = "HeroCarousel";
    static constexpr std::string_view pagesObject = "HeroPages";
    // A swipe over the carousel runs between these two: right to left turns to the next hero.
    static constexpr std::string_view swipeLeftObject = "HeroSwipeLeft";
    static constexpr std::string_view swipeRightObject = "HeroSwipeRight";
    static constexpr std::string_view previousHeroButton = "PreviousHeroButton";
    static constexpr std::string_view nextHeroButton = "NextHeroButton";
    static constexpr std::string_view statsPanelObject = "HeroStatsPanel";
    // The four point buttons, attribute 1 to 4.
    static constexpr std::string_view addPointButtons[] = {"AddPoint1Button", "AddPoint2Button",
                                                           "AddPoint3Button", "AddPoint4Button"};
    static constexpr std::string_view respecOpenButton = "HeroRespecButton";
    static constexpr std::string_view respecPopupObject = "RespecPopup";
    static constexpr std::string_view respecConfirmButton = "RespecConfirmButton";
    static constexpr std::string_view respecCloseButton = "RespecCloseButton";
    static constexpr std::string_view skillPanelObject = "SkillPanel";
    static constexpr std::string_view skillRows[] = {"SkillRow1", "SkillRow2", "SkillRow3"};
    static constexpr std::string_view skillPopupObject = "SkillPopup";
    static constexpr std::string_view skillUpgradeButton = "SkillUpgradeButton";
    static constexpr std::string_view skillChooseButton = "SkillChooseButton";
    static constexpr std::string_view skillCloseButton = "SkillCloseButton";
    static constexpr std::string_view lockMarkerObject = "HeroLockMarker";
    static constexpr std::string_view unlockButton = "UnlockHeroButton";
    static constexpr std::string_view recruitPopupObject = "RecruitPopup";
    static constexpr std::string_view recruitConfirmButton = "RecruitConfirmButton";
    static constexpr std::string_view recruitCloseButton = "RecruitCloseButton";
    static constexpr std::string_view infoPanelObject = "HeroInfoPanel";
    static constexpr std::string_view bagPanelObject = "BagPanel";
    static constexpr std::string_view upgradePanelObject = "ItemUpgradePanel";
    static constexpr std::string_view tooltipObject = "ItemTooltip";
    static constexpr std::string_view teamScoreObject = "TeamScoreBox";
    static constexpr std::string_view teamScoreButton = "TeamScoreButton";
    static constexpr std::string_view confirmFormationButton = "ConfirmFormationButton";
    // Leaves the hero screen for the team view.
    static constexpr std::string_view closeScreenButton = "HeroScreenCloseButton";
    static constexpr std::string_view markerCameraObject = "MarkerCamera";
    // The info panel's icons for physical and magic attacks.
    static constexpr std::string_view physicalIconSprite = "AttackPhysical";
    static constexpr std::string_view magicIconSprite = "AttackMagic";
    static constexpr int bagColumns = 3;
    static constexpr int bagRows = 4;
    static_assert(bagColumns * bagRows == core::Inventory::bagCapacity);

    // The formation and its heroes, in the world, before the canvas.
    static void AddFormation();
    // The hero screen's parts under the home menu's hero screen, and the formation's confirm button on its
    // team view (built while the menu is inactive).
    static void AddScreen(platform::GameObject* heroScreen, platform::GameObject* teamView);
    // The pop-ups and the team-score box, on the canvas itself so they hear their signals while the hero
    // screen is hidden.
    static void AddPopups(platform::GameObject* canvas);

    // The pictures the screen shows by name: every skill's icon, the Chinese unlock button and the attack
    // icons.
    static std::vector<std::string> ShownSprites();
    // Every control above, for the runner's help.
    static std::vector<std::string_view> ScriptTargets();
};

}  // namespace fern::content
