#pragma once

#include <string>
#include <string_view>

#include "core/companion_slot.h"
#include "core/hero_saved_value.h"
#include "core/hero_type.h"
#include "core/item_kind.h"
#include "core/skill_slot.h"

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
    // The other scenes the game moves between by name.
    static constexpr std::string_view splashSceneName = "SplashScene";
    static constexpr std::string_view loadingSceneName = "LoadingScene";
    static constexpr std::string_view titleSceneName = "TitleScene";
    static constexpr std::string_view homeSceneName = "HomeScene";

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
    // 1 once the button has set its first three attempts.
    static constexpr std::string_view attemptsSetSuffix = "AttemptsSet";
    // The daily refill timer's next reset, and the login calendar's next day item and last claim: local
    // dates as text.
    static constexpr std::string_view refillResetKey = "RefillReset";
    static constexpr std::string_view loginDayKey = "LoginDay";
    static constexpr std::string_view loginDateKey = "LoginDate";

    // Heroes: a hero kind's name followed by a saved value's name, or by the recruited suffix.
    static constexpr std::string_view heroRecruitedSuffix = "Recruited";
    // The best level any hero has reached, shared by all heroes.
    static constexpr std::string_view bestHeroLevelKey = "BestHeroLevel";

    // Skills: a hero kind's name followed by a skill slot's name holds the level; the unlock flag adds this.
    static constexpr std::string_view skillUnlockedSuffix = "Unlocked";
    // How many times the skill tooltip started with its first-use hint.
    static constexpr std::string_view skillTooltipStartsKey = "SkillTooltipStarts";

    // An item's level is stored under its bag slot's or gear slot's key followed by this.
    static constexpr std::string_view itemLevelSuffix = "Level";
    // Gear bag slot objects are named this prefix and their number; the name is the key of their content.
    static constexpr std::string_view bagSlotPrefix = "BagSlot";
    // Equipment item prefabs are loaded under this prefix followed by the item's name.
    static constexpr std::string_view itemPrefix = "Items/";
    // 1 once the item upgrade panel showed its tip by itself.
    static constexpr std::string_view itemUpgradeTipKey = "ItemUpgradeTipShown";
    // 1 once the gem store opened by itself on Android.
    static constexpr std::string_view storeAutoOpenKey = "StoreAutoOpened";

    // Companions: a companion slot's name followed by one of these. The grade shares the item level's
    // text and the level the battle scene's name.
    static constexpr std::string_view companionKindSuffix = "Kind";
    static constexpr std::string_view companionGradeSuffix = itemLevelSuffix;
    static constexpr std::string_view companionLevelSuffix = battleSceneName;
    // The companion chosen for battle.
    static constexpr std::string_view battleCompanionSlotKey = "BattleCompanionSlot";
    static constexpr std::string_view battleCompanionKindKey = "BattleCompanionKind";
    static constexpr std::string_view battleCompanionGradeKey = "BattleCompanionGrade";
    // The companion screens' one-time flags.
    static constexpr std::string_view companionFirstDrawDoneKey = "CompanionFirstDrawDone";
    static constexpr std::string_view companionMarkerSeenKey = "CompanionMarkerSeen";

    // The party formation: a slot's key is its object's name, this prefix and its index; the flag is 1 once
    // the first run put the default member into slot 0.
    static constexpr std::string_view formationSlotPrefix = "PartySlot";
    static constexpr std::string_view defaultMemberGivenKey = "DefaultMemberGiven";
    // The battle speed setting: 0 normal, 1 double.
    static constexpr std::string_view battleSpeedKey = "BattleSpeed";

    // The level of the formation, as each computation stores it.
    static constexpr std::string_view teamLevelKey = "TeamLevel";
    // 1 once the first item has dropped on the stage whose first kill always drops one.
    static constexpr std::string_view firstItemDropKey = "FirstItemDropped";

    // Unspent hero points shown on the badges.
    static constexpr std::string_view heroPointsCountKey = "HeroPointsBadge";
    // 1 once the hero carousel's swipe hint has been dismissed.
    static constexpr std::string_view swipeHintSeenKey = "SwipeHintSeen";

    // The tutorials' one-time flags: 1 once that tutorial or prompt has been seen through.
    static constexpr std::string_view stagePromptSeenKey = "TutorialStagePromptSeen";
    static constexpr std::string_view skillTutorialDoneKey = "TutorialSkillDone";
    static constexpr std::string_view equipTutorialDoneKey = "TutorialEquipDone";
    static constexpr std::string_view statPointTutorialDoneKey = "TutorialStatPointDone";
    static constexpr std::string_view recruitTutorialDoneKey = "TutorialRecruitDone";
    // The recruit lesson's 2000 Coins: 1 once paid, never cleared.
    static constexpr std::string_view recruitCoinGrantKey = "RecruitCoinGrantPaid";
    // The rating prompt: its object's name, then which milestone's prompt was shown; and the rating given.
    static constexpr std::string_view ratePromptFirstSuffix = "FirstShown";
    static constexpr std::string_view ratePromptSecondSuffix = "SecondShown";
    static constexpr std::string_view ratePromptRatedKey = "RatePromptRated";

    // The follow-and-review prompt: starts of its scene since the last prompt, and prompts shown so far.
    static constexpr std::string_view reviewPromptStartsKey = "ReviewPromptStarts";
    static constexpr std::string_view reviewPromptLevelKey = "ReviewPromptLevel";

    // Resource names: music clips and sprites are looked up under these prefixes, fonts under the prefix
    // followed by a language's member name. The home music is the clip named like the home scene.
    static constexpr std::string_view musicPrefix = "Music/";
    static constexpr std::string_view homeMusicClip = homeSceneName;
    static constexpr std::string_view spritePrefix = "Sprites/";
    static constexpr std::string_view fontPrefix = "Fonts/";
    static constexpr std::string_view chineseLoadingSprite = "LoadingChineseSimplified";
    // The currency pops' sounds, and the text before a popped amount.
    static constexpr std::string_view coinsPopClip = "CoinsPop";
    static constexpr std::string_view crystalsPopClip = "CrystalsPop";
    static constexpr std::string_view gemsPopClip = "GemsPop";
    static constexpr std::string_view popAmountPrefix = "+";
    // A hero's level-up.
    static constexpr std::string_view levelUpClip = "LevelUp";

    // Every fixed text above that names a stored value or a save file, with what it holds. The key test
    // checks each against every other key; a fixed key missing here fails it.
    struct StoredKey {
        std::string_view text;
        std::string_view meaning;
    };
    static constexpr StoredKey storedKeys[] = {
        {coinsFile, "Coins file"},
        {crystalsFile, "Crystals file"},
        {gemsFile, "Gems file"},
        {tokensFile, "Tokens file"},
        {energyFile, "energy file"},
        {counterFile, "counter file"},
        {legacyCoinsKey, "legacy Coins"},
        {legacyCrystalsKey, "legacy Crystals"},
        {legacyGemsKey, "legacy Gems"},
        {legacyTokensKey, "legacy Tokens"},
        {progressKey, "progress"},
        {firstRunGiftKey, "first-run gift"},
        {starterBundleKey, "starter bundle bought"},
        {doubleSpeedKey, "double speed bought"},
        {xpBoostKey, "experience boost bought"},
        {doubleCoinsKey, "double coins bought"},
        {purchasedGemsKey, "Gems bought"},
        {capacityLevelKey, "bag capacity level"},
        {bestHeroLevelKey, "best hero level"},
        {skillTooltipStartsKey, "skill tooltip starts"},
        {battleCompanionSlotKey, "battle companion slot"},
        {battleCompanionKindKey, "battle companion kind"},
        {battleCompanionGradeKey, "battle companion grade"},
        {companionFirstDrawDoneKey, "first companion draw done"},
        {companionMarkerSeenKey, "companion marker seen"},
        {heroPointsCountKey, "hero points badge"},
        {swipeHintSeenKey, "swipe hint seen"},
        {teamLevelKey, "team level"},
        {defaultMemberGivenKey, "default formation member given"},
        {battleSpeedKey, "battle speed setting"},
        {firstItemDropKey, "first item dropped"},
        {stagePromptSeenKey, "stage prompt seen"},
        {skillTutorialDoneKey, "skill tutorial done"},
        {equipTutorialDoneKey, "equip tutorial done"},
        {statPointTutorialDoneKey, "stat point tutorial done"},
        {recruitTutorialDoneKey, "recruit tutorial done"},
        {recruitCoinGrantKey, "recruit coin grant paid"},
        {ratePromptRatedKey, "rating given"},
        {reviewPromptStartsKey, "review prompt starts"},
        {reviewPromptLevelKey, "review prompt level"},
        {itemUpgradeTipKey, "item upgrade tip shown"},
        {storeAutoOpenKey, "store opened by itself"},
        {refillResetKey, "next daily refill"},
        {loginDayKey, "login calendar day"},
        {loginDateKey, "login calendar last claim"},
    };

    // The joining rules: pieces as plain text with no separator of their own, integers in decimal.
    static std::string NameThenText(std::string_view name, std::string_view text);
    static std::string NumberBetween(std::string_view before, int number, std::string_view after);

    // An item kind's count lives under its member name alone.
    static std::string ItemCount(ItemKind kind);
    static std::string HeroSkillChoice(HeroType kind);
    static std::string Attempts(std::string_view objectName);
    static std::string RatePromptFirstShown(std::string_view objectName);
    static std::string RatePromptSecondShown(std::string_view objectName);
    static std::string DayStamp(std::string_view objectName);
    static std::string AttemptsSet(std::string_view objectName);
    // A treasure node collected at a tier: the node's name, then the tier.
    static std::string MapNodeVisited(std::string_view nodeName, int level);
    // A one-time gift's claimed flag: the gift button's own name.
    static std::string GiftClaimed(std::string_view giftName);
    static std::string StageClearedByIndex(int stageIndex);
    static std::string StageRecordCleared(int number, int level);
    static std::string HeroSaved(HeroType kind, HeroSavedValue value);
    static std::string HeroRecruited(HeroType kind);
    static std::string Skill(HeroType kind, SkillSlot slot);
    static std::string SkillUnlocked(HeroType kind, SkillSlot slot);
    // The hero's item in the gear slot of that name, and its level.
    static std::string GearItem(HeroType kind, std::string_view slotName);
    static std::string GearLevel(HeroType kind, std::string_view slotName);
    static std::string BagSlot(int number);
    static std::string FormationSlot(int index);
    // The level of the item in the bag slot of that name.
    static std::string BagSlotLevel(std::string_view slotName);
    static std::string CompanionSlotKind(CompanionSlot slot);
    static std::string CompanionSlotGrade(CompanionSlot slot);
    static std::string CompanionSlotLevel(CompanionSlot slot);
};

}  // namespace fern::core
