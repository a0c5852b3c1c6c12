/*
 * Picks whom to heal when the turn starts and heals them when the animation's heal event arrives,
 * so the choice is made before the amount is drawn. The mode decides both whose health is restored
 * and which texts are shown. With nobody to heal the turn ends at once; otherwise the base class
 * ends it when the heal animation completes.
 */
#include "battle/companions/healer_companion.h"

#include "battle/heroes/hero_unit.h"
#include "battle/units/battle_names.h"
#include "battle/units/hit_log.h"
#include "core/audio_hub.h"
#include "core/character_progress.h"
#include "core/hit_info.h"
#include "platform/base/log.h"

namespace fern::battle {

namespace {

constexpr float kCritHeal = 1.5f;
constexpr float kHealVolume = 0.7f;
constexpr float kHealPitch = 3.0f;

void HealHero(platform::GameObject* hero, core::HitInfo& hit) {
    HeroUnit* unit = hero ? hero->GetComponent<HeroUnit>() : nullptr;
    if (!unit) return;
    // The heal goes through ApplyDamage; the kind set in Heal is what marks it as a heal.
    unit->ApplyDamage(hit);
    // The health is read after ApplyDamage, so the log gets the value that results from the heal.
    HitLog::Write(*hero, hit, false, static_cast<int>(unit->Stats()->hp));
}

}  // namespace

void HealerCompanion::TakeTurn() {
    if (!PickTargets()) {
        EndTurn();
        return;
    }
    PlayAnimation(BattleNames::healAnimation);
}

// Whether there is someone to heal; the heal event heals exactly these.
bool HealerCompanion::PickTargets() {
    if (mode == everyHeroMode) {
        targets = FindAllHeroes();
        return !targets.empty();
    }
    if (mode == mostWoundedMode) {
        target = FindMostWoundedHero();
        return static_cast<bool>(target);
    }
    // An unknown mode would leave the battle waiting for a heal that never comes.
    platform::Log::Warning("HealerCompanion: unknown mode, the turn ends");
    return false;
}

void HealerCompanion::OnAnimationEvent(platform::AnimationState&, int,
                                       const platform::AnimationEvent& event) {
    if (event.name == BattleNames::healEvent) Heal();
}

void HealerCompanion::Heal() {
    core::HitInfo hit(core::HitInfo::healKind);
    // The amount is drawn and the critical rolled once, before the loop, so in the every-hero mode
    // the heroes share one result.
    hit.amount = DrawAmount(core::CharacterProgress::GetBattleGradeFactor());
    hit.critical = RollCrit();
    // A critical heal of 25 gives 37.5 and is cut to 37.
    if (hit.critical) hit.amount = static_cast<int>(static_cast<float>(hit.amount) * kCritHeal);
    if (mode == everyHeroMode) {
        // The loop runs over a copy, so a change to targets during a heal cannot upset it.
        const std::vector<platform::Ref<platform::GameObject>> healed = targets;
        for (const platform::Ref<platform::GameObject>& hero : healed)
            HealHero(hero.get(), hit);
    } else {
        HealHero(target.get(), hit);
    }
    PlaySfx(BattleNames::healClip, core::SfxVolume{kHealVolume}, core::SfxPitch{kHealPitch});
}

void HealerCompanion::PlayShowcase() {
    PlayAnimation(BattleNames::healAnimation);
}

const CompanionTexts::Languages* HealerCompanion::Texts() const {
    if (mode == mostWoundedMode) return &CompanionTexts::healOne;
    if (mode == everyHeroMode) return &CompanionTexts::healAll;
    return nullptr;
}

std::optional<SkillInfo> HealerCompanion::BuildSkillInfoChinese(int slot, int grade) const {
    const CompanionTexts::Languages* texts = Texts();
    // For an unknown mode the caller gets a SkillInfo with empty texts, not nullopt.
    if (!texts) return SkillInfo{};
    return BuildRangeInfo(texts->chinese, CompanionTexts::maxLevelChinese, slot, grade);
}

std::optional<SkillInfo> HealerCompanion::BuildSkillInfoOther(int slot, int grade) const {
    const CompanionTexts::Languages* texts = Texts();
    if (!texts) return SkillInfo{};
    return BuildRangeInfo(texts->other, CompanionTexts::maxLevelOther, slot, grade);
}

}  // namespace fern::battle
