#pragma once

#include <string>

#include "core/hero_type.h"

namespace fern::content {

// The skeleton data of the four hero kinds: the animations every unit plays, each kind's attack, skills
// and moves with their keyed events, and the gear look. The times below are where the keyed moments fall.
struct HeroSkeletons {
    // Every kind.
    static constexpr float advanceLength = 0.5f;
    static constexpr float returnLength = 0.5f;

    // Ranged: one shot in the attack; skill 1 shoots three (the first ends the charge, the last the
    // action); the volley in skill 2; the big shot in skill 3, after its glow.
    static constexpr float rangedAttackLength = 0.6f;
    static constexpr float rangedAttackShot = 0.3f;
    static constexpr float rangedSkill1Length = 1.2f;
    static constexpr float rangedSkill1Shots[] = {0.3f, 0.6f, 0.9f};
    static constexpr float rangedSkill2Length = 1.0f;
    static constexpr float rangedVolley = 0.5f;
    static constexpr float rangedSkill3Length = 1.2f;
    static constexpr float rangedGlow = 0.2f;
    static constexpr float rangedBigShot = 0.8f;

    // Melee: dash, strike and return in the attack; the buff; the plunder run; fade, teleport behind the
    // target, assassination and reappearance.
    // Long enough for the buff's extra strike, half a second after the hit, to land before the end.
    static constexpr float meleeAttackLength = 1.2f;
    static constexpr float meleeDash = 0.05f;
    static constexpr float meleeStrike = 0.45f;
    static constexpr float meleeBack = 0.6f;
    static constexpr float meleeSkill1Length = 0.8f;
    static constexpr float meleeBuff = 0.4f;
    static constexpr float meleeSkill2Length = 1.2f;
    static constexpr float meleeSkill2Effect = 0.1f;
    static constexpr float meleePlunder = 0.45f;
    static constexpr float meleeSkill3Length = 1.4f;
    static constexpr float meleeFade = 0.1f;
    static constexpr float meleeTeleport = 0.5f;
    static constexpr float meleeAssassinate = 0.7f;
    static constexpr float meleeReappear = 1.1f;

    // Healer: each attack and skill throws on its hit; the support heals at one mark and ends at another,
    // before the animation does.
    static constexpr float healerAttackLength = 0.8f;
    static constexpr float healerThrow = 0.4f;
    static constexpr float healerSkill1Length = 1.2f;
    static constexpr float healerSkill2Length = 0.8f;
    static constexpr float healerSkill3Length = 1.0f;
    static constexpr float healerSupportLength = 1.0f;
    static constexpr float healerHealMark = 0.4f;
    static constexpr float healerEndMark = 0.7f;

    // Area: the attack's hit; the charge and the ground strike of skill 1; the sweep's shake and its one
    // hit; the rally.
    static constexpr float areaAttackLength = 0.8f;
    static constexpr float areaHit = 0.4f;
    static constexpr float areaSkill1Length = 1.5f;
    static constexpr float areaCharge = 0.1f;
    static constexpr float areaStrike = 1.0f;
    static constexpr float areaSkill3Length = 1.8f;
    static constexpr float areaShake = 0.1f;
    static constexpr float areaSweepHit = 0.6f;
    static constexpr float areaShakeEnd = 1.5f;
    static constexpr float areaRallyLength = 0.6f;

    static std::string Name(core::HeroType kind);
    static void RegisterAll();
};

}  // namespace fern::content
