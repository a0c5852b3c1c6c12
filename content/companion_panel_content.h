#pragma once

#include <string_view>

#include "platform/objects/game_object.h"

namespace fern::content {

// The home scene's companion panel: the draw button and its hatch view, the three companion slots with
// their upgrade, battle-choice and release buttons, the release confirmation, the battle-choice marker, the
// first-time guide and the panel's decorative props.
struct CompanionPanelContent {
    static constexpr std::string_view panelObject = "CompanionPanel";
    static constexpr std::string_view shopObject = "CompanionShop";
    static constexpr std::string_view drawButtonObject = "DrawButton";
    static constexpr std::string_view closeButtonObject = "CloseCompanionButton";
    static constexpr std::string_view hatchObject = "HatchView";
    static constexpr std::string_view eggObject = "Egg";
    static constexpr std::string_view resultObject = "HatchResult";
    static constexpr std::string_view collectButtonObject = "CollectButton";
    // Below each slot view, named after the CompanionSlot members (CompanionSlot1/ChooseButton).
    static constexpr std::string_view chooseButtonName = "ChooseButton";
    static constexpr std::string_view releaseButtonName = "ReleaseButton";
    static constexpr std::string_view emptyMarkerName = "EmptyMarker";
    static constexpr std::string_view battleMarkerObject = "BattleMarker";
    static constexpr std::string_view releaseConfirmObject = "ReleaseConfirm";
    static constexpr std::string_view confirmReleaseButtonObject = "ConfirmReleaseButton";
    static constexpr std::string_view cancelReleaseButtonObject = "CancelReleaseButton";
    static constexpr std::string_view lanternButtonObject = "LanternButton";
    static constexpr int crackCount = 3;
    // What a runner script taps: the slot views' buttons by path.
    static constexpr std::string_view scriptTargets[] = {
        drawButtonObject,
        closeButtonObject,
        eggObject,
        collectButtonObject,
        "CompanionSlot1/ChooseButton",
        "CompanionSlot1/UpgradeButton",
        "CompanionSlot1/ReleaseButton",
        confirmReleaseButtonObject,
        cancelReleaseButtonObject,
        lanternButtonObject,
    };
    // The skeleton record whose animations the props' skeletons carry.
    static constexpr std::string_view propSkeleton = "CompanionPropSkeleton";
    static constexpr std::string_view birdSkeleton = "HatchBirdSkeleton";
    static constexpr std::string_view lanternSkeleton = "CompanionLanternSkeleton";
    static constexpr std::string_view birdHeadBone = "head";

    // The props' skeleton data.
    static void RegisterAll();
    static void Add(platform::GameObject* canvas);
};

}  // namespace fern::content
