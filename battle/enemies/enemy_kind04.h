#pragma once

#include <string>
#include <string_view>

#include "battle/enemies/enemy_unit.h"
#include "platform/base/enum_names.h"

namespace fern::battle {

// The eleven fighters of the fourth kind. Their names sort them into families by the marker each contains
// (Blade, Mage, Brute, Knight); the hunter and the warlord have attacks of their own.
enum class Kind04Variant {
    BladeScout = 0,
    BladeBerserker = 1,
    KnightBerserker = 2,
    MageAdept = 3,
    MageElder = 4,
    BruteShaman = 5,
    BruteChief = 6,
    KnightWarden = 7,
    BladeThrower = 8,
    Hunter = 9,
    Warlord = 10,
};

constexpr auto EnumNamesOf(Kind04Variant) {
    using enum Kind04Variant;
    return platform::MakeEnumTable<Kind04Variant>({
        {BladeScout, "BladeScout"},
        {BladeBerserker, "BladeBerserker"},
        {KnightBerserker, "KnightBerserker"},
        {MageAdept, "MageAdept"},
        {MageElder, "MageElder"},
        {BruteShaman, "BruteShaman"},
        {BruteChief, "BruteChief"},
        {KnightWarden, "KnightWarden"},
        {BladeThrower, "BladeThrower"},
        {Hunter, "Hunter"},
        {Warlord, "Warlord"},
    });
}

// Strikes, bolts, stomps, enraging, a meteor rain and a ground smash on every hero, summons, a thrown
// sweeping blade and a boomerang, chosen by variant.
class EnemyKind04 : public EnemyUnit {
public:
    static constexpr std::string_view familyA = "Blade";
    static constexpr std::string_view familyB = "Mage";
    static constexpr std::string_view familyC = "Brute";
    static constexpr std::string_view familyD = "Knight";
    static constexpr float rainDelay = 0.3f;

    Kind04Variant variant = Kind04Variant::BladeScout;
    platform::Ref<platform::ParticleSystem> rageParticles;
    platform::Ref<platform::ParticleSystem> rainParticles;
    platform::Ref<platform::Transform> boltOrigin;
    platform::Ref<platform::GameObject> summonPrefab;
    // Inactive between throws.
    platform::Ref<platform::Transform> boomerang;

    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void ApplyDamage(core::HitInfo& hit) override;
    void CalmDown() override;

    bool InFamily(std::string_view marker) const;
    platform::Routine RainRoutine();

private:
    int Number() const { return static_cast<int>(variant); }
    bool Enraged() const { return forcedCrits >= 1; }
    void EnrageOr(std::string_view animation, int roll);
    void Barrage();
    void Summon();
    void SmashOrStrike(const std::string& name, const std::string& playing);
    void OnMoveEvent(const std::string& name, const std::string& playing);
    void OnStrikeEvent(const std::string& name, const std::string& playing);
    void OnShotEvent(const std::string& name);
    void OnGroundEvent(const std::string& name);
    void OnSpecialDone(const std::string& playing);
    void ShootBolt(ProjectileKind kind, HitEffectKind effect, float multiplier, bool gainGauge);
    void MeteorRain();
    void GroundSmash();
    void ThrowBoomerang();
    void SetRedTint(float greenBlue);
};

}  // namespace fern::battle
