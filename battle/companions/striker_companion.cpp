/*
 * Runs the strikers' attack from the events of one animation. The lunge event picks and stores the
 * enemy, the hit event strikes that same enemy and the return event goes home, so the animation
 * must fire them in this order. The base class ends the turn once the attack animation completes.
 */
#include "battle/companions/striker_companion.h"

#include "battle/enemies/enemy_unit.h"
#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/character_progress.h"
#include "core/hit_info.h"

namespace fern::battle {

namespace {

constexpr float kVoiceVolume = 0.9f;

}  // namespace

void StrikerCompanion::TakeTurn() {
    // Enemies can fall between the phases; with none left there is nobody to dash at.
    if (FindAllEnemies().empty()) {
        EndTurn();
        return;
    }
    PlayAnimation(BattleNames::attackAnimation);
    OnAttackStarted();
}

void StrikerCompanion::OnAnimationEvent(platform::AnimationState&, int,
                                        const platform::AnimationEvent& event) {
    if (event.name == BattleNames::lungeEvent) {
        DashToRandomEnemy(dashSeconds);
    } else if (event.name == BattleNames::hitEvent) {
        Strike();
    } else if (event.name == BattleNames::returnEvent) {
        ReturnHome(dashSeconds);
    } else if (event.name == BattleNames::voiceEvent) {
        PlaySfx(BattleNames::strikerVoiceClip, core::SfxVolume{kVoiceVolume}, core::SfxPitch{VoicePitch()});
    }
}

void StrikerCompanion::Strike() {
    core::HitInfo hit(core::HitInfo::damageKind);
    hit.effect = hitEffect;
    hit.amount = DrawAmount(core::CharacterProgress::GetBattleGradeFactor());
    hit.critical = RollCrit();
    // A drawn 37 becomes 74 on a critical hit.
    if (hit.critical) hit.amount *= 2;
    // The target is empty when the lunge found no enemy; then nobody is hit.
    if (EnemyUnit* enemy = target ? target->GetComponent<EnemyUnit>() : nullptr) enemy->ReceiveHit(hit);
    // Called even when nobody was hit, so a kind can end here what it began in OnAttackStarted.
    OnStruck();
}

std::optional<SkillInfo> StrikerCompanion::BuildSkillInfoChinese(int slot, int grade) const {
    return BuildRangeInfo(CompanionTexts::strike.chinese, CompanionTexts::maxLevelChinese, slot, grade);
}

std::optional<SkillInfo> StrikerCompanion::BuildSkillInfoOther(int slot, int grade) const {
    return BuildRangeInfo(CompanionTexts::strike.other, CompanionTexts::maxLevelOther, slot, grade);
}

}  // namespace fern::battle
