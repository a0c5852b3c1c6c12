/*
 * Works as a passive companion: its effect is an experience bonus set once as it wakes in the
 * battle scene, and its turns pass without action. The showcase only plays an animation and a
 * sound.
 */
#include "battle/companions/bonus_companion.h"

#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/character_progress.h"
#include "core/keys.h"
#include "platform/objects/scene_manager.h"

namespace fern::battle {

namespace {

constexpr float kShowcaseVolume = 0.75f;
constexpr float kShowcasePitch = 1.5f;

}  // namespace

void BonusCompanion::Awake() {
    CompanionUnit::Awake();
    // A preview in the companion screens wakes too; only the battle's own companion may grant the bonus.
    if (platform::SceneManager::GetActiveSceneName() == core::Keys::battleSceneName)
        core::CharacterProgress::CompanionXpBonus::Set(GetPowerValue(BattleSlot(), 0, 0.0f));
}

void BonusCompanion::TakeTurn() {
    // The turn is handed on at once, as there is no animation whose completion could end it later.
    EndTurn();
}

void BonusCompanion::PlayShowcase() {
    PlayAnimation(BattleNames::skillAnimation);
    PlaySfx(BattleNames::bonusClip, core::SfxVolume{kShowcaseVolume}, core::SfxPitch{kShowcasePitch});
}

std::optional<SkillInfo> BonusCompanion::BuildSkillInfoChinese(int slot, int grade) const {
    // The chosen language changes only the texts passed in; slot and grade go through unchanged,
    // so both versions describe the same values.
    return BuildValueInfo(CompanionTexts::bonus.chinese, CompanionTexts::maxLevelChinese, slot, grade, false);
}

std::optional<SkillInfo> BonusCompanion::BuildSkillInfoOther(int slot, int grade) const {
    return BuildValueInfo(CompanionTexts::bonus.other, CompanionTexts::maxLevelOther, slot, grade, false);
}

}  // namespace fern::battle
