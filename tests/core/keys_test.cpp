#include "core/keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace fern::core {
namespace {

// Every key and save-file name of the game state with what it stores; two meanings must never share a text.
std::vector<std::pair<std::string, std::string>> EveryKey() {
    std::vector<std::pair<std::string, std::string>> keys = {
        {std::string(Keys::coinsFile), "Coins file"},
        {std::string(Keys::crystalsFile), "Crystals file"},
        {std::string(Keys::gemsFile), "Gems file"},
        {std::string(Keys::tokensFile), "Tokens file"},
        {std::string(Keys::energyFile), "energy file"},
        {std::string(Keys::counterFile), "counter file"},
        {std::string(Keys::legacyCoinsKey), "legacy Coins"},
        {std::string(Keys::legacyCrystalsKey), "legacy Crystals"},
        {std::string(Keys::legacyGemsKey), "legacy Gems"},
        {std::string(Keys::legacyTokensKey), "legacy Tokens"},
        {std::string(Keys::progressKey), "progress"},
        {std::string(Keys::firstRunGiftKey), "first-run gift"},
        {std::string(Keys::starterBundleKey), "starter bundle bought"},
        {std::string(Keys::doubleSpeedKey), "double speed bought"},
        {std::string(Keys::xpBoostKey), "experience boost bought"},
        {std::string(Keys::doubleCoinsKey), "double coins bought"},
        {std::string(Keys::purchasedGemsKey), "Gems bought"},
        {std::string(Keys::capacityLevelKey), "bag capacity level"},
    };
    for (int kind = 0; kind <= 4; ++kind)
        keys.emplace_back(Keys::ItemCount(static_cast<ItemKind>(kind)), "item count " + std::to_string(kind));
    for (int kind = 1; kind <= 4; ++kind)
        keys.emplace_back(Keys::HeroSkillChoice(static_cast<HeroType>(kind)),
                          "skill choice " + std::to_string(kind));
    keys.emplace_back(std::string(Keys::bestHeroLevelKey), "best hero level");
    keys.emplace_back(std::string(Keys::skillTooltipStartsKey), "skill tooltip starts");
    keys.emplace_back(std::string(Keys::battleCompanionSlotKey), "battle companion slot");
    keys.emplace_back(std::string(Keys::battleCompanionKindKey), "battle companion kind");
    keys.emplace_back(std::string(Keys::battleCompanionGradeKey), "battle companion grade");
    keys.emplace_back(std::string(Keys::companionFirstDrawDoneKey), "first companion draw done");
    keys.emplace_back(std::string(Keys::companionMarkerSeenKey), "companion marker seen");
    keys.emplace_back(std::string(Keys::heroPointsCountKey), "hero points badge");
    keys.emplace_back(std::string(Keys::stagePromptSeenKey), "stage prompt seen");
    keys.emplace_back(std::string(Keys::skillTutorialDoneKey), "skill tutorial done");
    keys.emplace_back(std::string(Keys::equipTutorialDoneKey), "equip tutorial done");
    keys.emplace_back(std::string(Keys::statPointTutorialDoneKey), "stat point tutorial done");
    keys.emplace_back(std::string(Keys::recruitTutorialDoneKey), "recruit tutorial done");
    for (int kind = 1; kind <= 4; ++kind) {
        const auto hero = static_cast<HeroType>(kind);
        const std::string of = " of hero " + std::to_string(kind);
        keys.emplace_back(Keys::HeroRecruited(hero), "recruited" + of);
        for (int value = 0; value <= 6; ++value)
            keys.emplace_back(Keys::HeroSaved(hero, static_cast<HeroSavedValue>(value)),
                              "saved value " + std::to_string(value) + of);
        for (int slot = 1; slot <= 3; ++slot) {
            keys.emplace_back(Keys::Skill(hero, static_cast<SkillSlot>(slot)),
                              "skill level " + std::to_string(slot) + of);
            keys.emplace_back(Keys::SkillUnlocked(hero, static_cast<SkillSlot>(slot)),
                              "skill unlocked " + std::to_string(slot) + of);
        }
    }
    for (int slot = 1; slot <= 3; ++slot) {
        const auto companion = static_cast<CompanionSlot>(slot);
        keys.emplace_back(Keys::CompanionSlotKind(companion),
                          "companion kind in slot " + std::to_string(slot));
        keys.emplace_back(Keys::CompanionSlotGrade(companion),
                          "companion grade in slot " + std::to_string(slot));
        keys.emplace_back(Keys::CompanionSlotLevel(companion),
                          "companion level in slot " + std::to_string(slot));
    }
    // Daily stage buttons are named like the stage buttons, or by their own names.
    std::vector<std::string> buttonNames = {"DailyStage", "DailyStage1", "DailyStage2", "DailyStage3"};
    for (int number = 0; number <= 120; ++number)
        buttonNames.push_back("Stage" + std::to_string(number));
    for (const std::string& name : buttonNames) {
        keys.emplace_back(Keys::Attempts(name), "attempts of " + name);
        keys.emplace_back(Keys::DayStamp(name), "day stamp of " + name);
    }
    for (int number = -1; number <= 120; ++number) {
        keys.emplace_back(Keys::StageClearedByIndex(number), "cleared by index " + std::to_string(number));
        for (int level = 0; level <= 3; ++level)
            keys.emplace_back(
                Keys::StageRecordCleared(number, level),
                "stage " + std::to_string(number) + " cleared at tier " + std::to_string(level));
    }
    return keys;
}

TEST(Keys, NoTwoStoredValuesShareAKey) {
    std::map<std::string, std::string> seen;
    for (const auto& [key, meaning] : EveryKey()) {
        EXPECT_FALSE(key.empty()) << meaning;
        const auto [it, inserted] = seen.emplace(key, meaning);
        EXPECT_TRUE(inserted) << "'" << key << "' is used for " << it->second << " and for " << meaning;
    }
}

TEST(Keys, PiecesJoinAsPlainTextWithDecimalNumbers) {
    EXPECT_EQ(Keys::NameThenText("Hero2", "AutoSkill"), "Hero2AutoSkill");
    EXPECT_EQ(Keys::NumberBetween("BattleScene", -12, "Cleared"), "BattleScene-12Cleared");
    EXPECT_EQ(Keys::StageRecordCleared(7, 0), "Stage7ClearedTier");
    EXPECT_EQ(Keys::StageRecordCleared(7, 2), "Stage7ClearedTier2");
    EXPECT_EQ(Keys::StageClearedByIndex(7), std::string(Keys::battleSceneName) + "7Cleared");
    EXPECT_EQ(Keys::ItemCount(ItemKind::RageFill), platform::EnumName(ItemKind::RageFill));
}

}  // namespace
}  // namespace fern::core
