/*
 * Attacks by keyed events and can work itself into a rage as its special. The rage is spread over
 * callbacks: the animation's start calls Enrage, OnEnrageDone lights the rage particles, and
 * CalmDown puts them out, the last two also passing on to the base class. Several sounds go
 * through Voice, which maps a number to a clip, volume and pitch. Turns end with the attack, guard
 * or rage animation.
 */
#include "battle/enemies/enemy_kind15.h"

#include <array>
#include <string>

#include "battle/effects/particles.h"
#include "battle/enemies/enemy_names.h"
#include "platform/base/random.h"

namespace fern::battle {

using N = EnemyNames;

namespace {

// For the boss a roll of 50 rages and 51 guards.
constexpr int kKind15RageUpTo = 50;
constexpr float kKind15EnrageSeconds = 1.0f;

struct Kind15VoiceSound {
    float volume;
    float pitch;
};

// Indexed by the RagerVoice numbers, so the order here must match the enum: voice 1 plays
// RagerShout at volume 0.8 and pitch 1.2.
constexpr std::array<Kind15VoiceSound, 5> kKind15Voices = {
    {{0.55f, 0.85f}, {0.8f, 1.2f}, {0.85f, 0.85f}, {0.8f, 1.0f}, {1.0f, 0.85f}}};
constexpr int kKind15OwnClipVoice = 3;

}  // namespace

void EnemyKind15::Voice(int voice) {
    // Tested while still signed; a negative number cast to size_t would turn into a huge index.
    if (voice < 0 || voice >= static_cast<int>(kKind15Voices.size())) return;
    const Kind15VoiceSound& sound = kKind15Voices[static_cast<std::size_t>(voice)];
    // Voice 3 alone takes its clip from EnemyNames, the others from their enum names.
    const std::string_view clip =
        voice == kKind15OwnClipVoice ? N::rageShotClip : platform::EnumName(static_cast<RagerVoice>(voice));
    Sfx(clip, sound.volume, sound.pitch);
}

void EnemyKind15::Setup() {
    EnemyUnit::Setup();
    PlayAnimation(BattleNames::entranceAnimation);
}

void EnemyKind15::NormalAction() {
    EnemyUnit::NormalAction();
    PlayAnimation(BattleNames::attackAnimation);
}

void EnemyKind15::SpecialAction() {
    EnemyUnit::SpecialAction();
    if (attackSet == Kind15AttackSet::Berserker) {
        PlayAnimation(N::rageAnimation);
    } else if (attackSet == Kind15AttackSet::BerserkerBoss) {
        const int roll = platform::Random::Range(0, 100);
        PlayAnimation(roll <= kKind15RageUpTo ? N::rageAnimation : N::guardAnimation);
    } else {
        SkipAction();
    }
}

void EnemyKind15::OnAnimationStart(platform::AnimationState&, int) {
    // Enrage is tied to the start of the rage animation, so the other animations must be turned
    // away here or they would enrage it too.
    if (CurrentAnimation() != N::rageAnimation) return;
    Particles::Play(roarParticles.get());
    Enrage(kKind15EnrageSeconds);
    Voice(4);
}

void EnemyKind15::OnEnrageDone() {
    Particles::Play(rageParticlesB.get());
    Particles::Play(rageParticlesA.get());
    EnemyUnit::OnEnrageDone();
}

void EnemyKind15::CalmDown() {
    Particles::Stop(rageParticlesA.get());
    Particles::Stop(rageParticlesB.get());
    EnemyUnit::CalmDown();
}

void EnemyKind15::OnAnimationEvent(platform::AnimationState&, int, const platform::AnimationEvent& event) {
    const std::string& name = event.name;
    if (name == BattleNames::lungeEvent) {
        LungeToTarget(moveSeconds, 0.0f);
    } else if (name == BattleNames::returnEvent) {
        ReturnHome(moveSeconds);
    } else if (name == BattleNames::hitEvent) {
        core::HitInfo hit = RollHit(HitEffectKind::Slash, 1.0f);
        HitTargets(hit);
        Voice(1);
        AddGauge(false, 0);
    } else if (name == BattleNames::specialDoneEvent) {
        Particles::Play(roarParticles.get());
        PlayRoar();
    } else if (name == N::bigShotEvent) {
        // This heavier hit, at multiplier 3, resets the gauge, while the normal hit above adds to
        // it.
        ResetGauge();
        core::HitInfo hit = RollHit(HitEffectKind::Spark, 3.0f);
        HitTargets(hit);
        Voice(3);
    } else if (name == BattleNames::stepEvent) {
        Sfx(N::stepClip, 1.0f, 0.65f);
    }
}

void EnemyKind15::OnMoveDone() {
    Voice(0);
}

void EnemyKind15::OnAnimationEnd(platform::AnimationState&, int) {
    const std::string playing = CurrentAnimation();
    if (playing == BattleNames::attackAnimation || playing == N::guardAnimation ||
        playing == N::rageAnimation)
        EndTurn();
}

void EnemyKind15::ApplyDamage(core::HitInfo& hit) {
    EnemyUnit::ApplyDamage(hit);
    Voice(2);
}

}  // namespace fern::battle
