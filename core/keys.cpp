/*
 * Builds the preference keys by joining names, numbers and fixed suffixes. Most go through
 * NameThenText or NumberBetween, and some extend another key, as GearLevel does with GearItem.
 * Enum names are part of many keys, so renaming such a member, or changing a suffix, leaves values
 * already saved out of reach.
 */
#include "core/keys.h"

namespace fern::core {

// Nothing is put between the parts; a separator has to come with one of them.
std::string Keys::NameThenText(std::string_view name, std::string_view text) {
    std::string key(name);
    key += text;
    return key;
}

// An empty last part ends the key with the number: "Node", 3 and {} give "Node3".
std::string Keys::NumberBetween(std::string_view before, int number, std::string_view after) {
    std::string key(before);
    key += std::to_string(number);
    key += after;
    return key;
}

std::string Keys::ItemCount(ItemKind kind) {
    return std::string(platform::EnumName(kind));
}

std::string Keys::HeroSkillChoice(HeroType kind) {
    return NameThenText(platform::EnumName(kind), heroSkillChoiceSuffix);
}

std::string Keys::Attempts(std::string_view objectName) {
    return NameThenText(objectName, attemptsSuffix);
}

std::string Keys::RatePromptFirstShown(std::string_view objectName) {
    return NameThenText(objectName, ratePromptFirstSuffix);
}

std::string Keys::RatePromptSecondShown(std::string_view objectName) {
    return NameThenText(objectName, ratePromptSecondSuffix);
}

std::string Keys::DayStamp(std::string_view objectName) {
    return NameThenText(objectName, dayStampSuffix);
}

std::string Keys::AttemptsSet(std::string_view objectName) {
    return NameThenText(objectName, attemptsSetSuffix);
}

std::string Keys::MapNodeVisited(std::string_view nodeName, int level) {
    return NumberBetween(nodeName, level, {});
}

std::string Keys::GiftClaimed(std::string_view giftName) {
    return std::string(giftName);
}

std::string Keys::StageClearedByIndex(int stageIndex) {
    return NumberBetween(stageClearedByIndexPrefix, stageIndex, stageClearedByIndexSuffix);
}

std::string Keys::StageRecordCleared(int number, int level) {
    std::string key = NumberBetween(stageClearedPrefix, number, stageClearedTierSeparator);
    // Level 0 adds no number, so its key ends with the separator; other levels follow it.
    return level == 0 ? key : NumberBetween(key, level, {});
}

std::string Keys::HeroSaved(HeroType kind, HeroSavedValue value) {
    return NameThenText(platform::EnumName(kind), platform::EnumName(value));
}

std::string Keys::HeroRecruited(HeroType kind) {
    return NameThenText(platform::EnumName(kind), heroRecruitedSuffix);
}

std::string Keys::Skill(HeroType kind, SkillSlot slot) {
    return NameThenText(platform::EnumName(kind), platform::EnumName(slot));
}

// Extends the skill's own key, so a change to Skill moves this one too.
std::string Keys::SkillUnlocked(HeroType kind, SkillSlot slot) {
    return NameThenText(Skill(kind, slot), skillUnlockedSuffix);
}

// This and the next two keys share the slot's name and differ only in their suffix.
std::string Keys::CompanionSlotKind(CompanionSlot slot) {
    return NameThenText(platform::EnumName(slot), companionKindSuffix);
}

std::string Keys::CompanionSlotGrade(CompanionSlot slot) {
    return NameThenText(platform::EnumName(slot), companionGradeSuffix);
}

std::string Keys::CompanionSlotLevel(CompanionSlot slot) {
    return NameThenText(platform::EnumName(slot), companionLevelSuffix);
}

std::string Keys::GearItem(HeroType kind, std::string_view slotName) {
    return NameThenText(platform::EnumName(kind), slotName);
}

// The item's key plus the level suffix, which keeps a gear slot's item and level under
// neighbouring names for each hero.
std::string Keys::GearLevel(HeroType kind, std::string_view slotName) {
    return NameThenText(GearItem(kind, slotName), itemLevelSuffix);
}

// The numbers count from 1 where the bag is searched, and the result must equal the slot object's
// name for both to reach the same item.
std::string Keys::BagSlot(int number) {
    return NumberBetween(bagSlotPrefix, number, {});
}

std::string Keys::FormationSlot(int index) {
    return NumberBetween(formationSlotPrefix, index, {});
}

// Takes the full slot name, not the number, so a key from BagSlot and a slot object's name lead to
// the same level.
std::string Keys::BagSlotLevel(std::string_view slotName) {
    return NameThenText(slotName, itemLevelSuffix);
}

}  // namespace fern::core
