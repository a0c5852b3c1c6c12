/*
 * Runs a turn through animation callbacks. TakeTurn only starts the blast animation; its hit event
 * deals the damage through Blast, and its completion ends the turn. The showcase shares the
 * playing helper but uses the skill animation and does not end a turn itself.
 */
#include "battle/companions/blast_companion.h"

#include "battle/effects/effect_kinds.h"
#include "battle/enemies/enemy_unit.h"
#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/hit_info.h"

namespace fern::battle {

namespace {

constexpr float kNoGrade = 1.0f;
constexpr float kStepVolume = 0.25f;
constexpr float kStepPitch = 1.2f;

}  // namespace

void BlastCompanion::OnAnimationComplete(platform::AnimationState& state, int, int) {
    // The name is checked because other animations report here too, such as the idle queued behind
    // the blast, and they must not end a turn.
    if (state.ToString() == BattleNames::blastAnimation) EndTurn();
}

void BlastCompanion::TakeTurn() {
    // Enemies can fall between the phases; a blast at nobody would still wait for its animation.
    if (FindAllEnemies().empty()) {
        EndTurn();
        return;
    }
    PlayThenRest(BattleNames::blastAnimation);
}

void BlastCompanion::PlayThenRest(std::string_view animation) {
    if (!skeleton) return;
    // The chosen animation plays once, replacing what is on track 0; the looping idle is queued
    // behind it on the same track.
    skeleton->state().SetAnimation(0, animation, false);
    skeleton->state().AddAnimation(0, BattleNames::secondIdleAnimation, true, 0.0f);
}

void BlastCompanion::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    if (event.name == BattleNames::hitEvent) {
        Blast();
    } else if (event.name == BattleNames::stepEvent) {
        PlaySfx(BattleNames::blastStepClip, core::SfxVolume{kStepVolume}, core::SfxPitch{kStepPitch});
    }
}

void BlastCompanion::Blast() {
    // The enemies are looked up again when the hit lands, since the field may have changed after
    // TakeTurn checked it.
    targets = FindAllEnemies();
    // The loop walks a copy, so a hit that leads to a change of targets cannot upset the
    // iteration.
    const std::vector<platform::Ref<platform::GameObject>> struck = targets;
    for (const platform::Ref<platform::GameObject>& object : struck) {
        EnemyUnit* enemy = object ? object->GetComponent<EnemyUnit>() : nullptr;
        if (!enemy) continue;
        core::HitInfo hit(core::HitInfo::damageKind);
        hit.effect = blastHitEffect;
        // Amount and critical are drawn inside the loop, so one enemy can take a plain hit and the
        // next a critical one. A critical doubles the drawn amount: 40 becomes 80.
        hit.amount = DrawAmount(kNoGrade);
        hit.critical = RollCrit();
        if (hit.critical) hit.amount *= 2;
        enemy->ReceiveHit(hit);
        if (effects) effects->SpawnEffect(EffectKind::Blast, false, nullptr, object->transform()->position());
    }
}

void BlastCompanion::PlayShowcase() {
    PlayThenRest(BattleNames::skillAnimation);
}

std::optional<SkillInfo> BlastCompanion::BuildSkillInfoChinese(int slot, int grade) const {
    return BuildRangeInfo(CompanionTexts::blast.chinese, CompanionTexts::maxLevelChinese, slot, grade);
}

std::optional<SkillInfo> BlastCompanion::BuildSkillInfoOther(int slot, int grade) const {
    return BuildRangeInfo(CompanionTexts::blast.other, CompanionTexts::maxLevelOther, slot, grade);
}

}  // namespace fern::battle
