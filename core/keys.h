#pragma once

#include <string>
#include <string_view>

#include "core/hero_type.h"
#include "core/item_kind.h"

namespace fern::core {

// Every preference key and save-file name of the game state: fixed texts here, and the keys built from an
// enum member name, an object name or a number, joined in one place below.
struct Keys {
    // Save files under the persistent data folder, one integer each.
    static constexpr std::string_view coinsFile = "coins.sav";
    static constexpr std::string_view crystalsFile = "crystals.sav";
    static constexpr std::string_view gemsFile = "gems.sav";
    static constexpr std::string_view tokensFile = "tokens.sav";
    static constexpr std::string_view energyFile = "energy.sav";
    static constexpr std::string_view counterFile = "reset_counter.sav";

    // Where the currencies lived before they moved into save files.
    static constexpr std::string_view legacyCoinsKey = "Coins";
    static constexpr std::string_view legacyCrystalsKey = "Crystals";
    static constexpr std::string_view legacyGemsKey = "Gems";
    static constexpr std::string_view legacyTokensKey = "Tokens";

    // Stage progress and the one-time gift.
    static constexpr std::string_view progressKey = "Progress";
    static constexpr std::string_view firstRunGiftKey = "FirstRunGiftGiven";

    // A stage record's cleared flag: prefix, stage number, separator, then the tier unless it is 0.
    static constexpr std::string_view stageClearedPrefix = "Stage";
    static constexpr std::string_view stageClearedTierSeparator = "ClearedTier";

    // The battle scene's name; the cleared flag by stage index begins with it.
    static constexpr std::string_view battleSceneName = "BattleScene";
    static constexpr std::string_view stageClearedByIndexPrefix = battleSceneName;
    static constexpr std::string_view stageClearedByIndexSuffix = "Cleared";

    // Purchases of the in-app store.
    static constexpr std::string_view starterBundleKey = "StarterBundleBought";
    static constexpr std::string_view doubleSpeedKey = "DoubleSpeedBought";
    static constexpr std::string_view xpBoostKey = "XpBoostBought";
    static constexpr std::string_view doubleCoinsKey = "DoubleCoinsBought";
    static constexpr std::string_view purchasedGemsKey = "PurchasedGems";

    static constexpr std::string_view capacityLevelKey = "BagCapacityLevel";

    // Appended to a hero kind's name: the skill it uses on its own in auto battle.
    static constexpr std::string_view heroSkillChoiceSuffix = "AutoSkill";
    // Appended to a daily stage button's object name.
    static constexpr std::string_view attemptsSuffix = "Attempts";
    static constexpr std::string_view dayStampSuffix = "DayStamp";

    // The joining rules: pieces as plain text with no separator of their own, integers in decimal.
    static std::string NameThenText(std::string_view name, std::string_view text);
    static std::string NumberBetween(std::string_view before, int number, std::string_view after);

    // An item kind's count lives under its member name alone.
    static std::string ItemCount(ItemKind kind);
    static std::string HeroSkillChoice(HeroType kind);
    static std::string Attempts(std::string_view objectName);
    static std::string DayStamp(std::string_view objectName);
    static std::string StageClearedByIndex(int stageIndex);
    static std::string StageRecordCleared(int number, int level);
};

}  // namespace fern::core
