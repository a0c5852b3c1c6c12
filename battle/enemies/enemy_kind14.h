#pragma once

#include <string>

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// Its prefabs' ways of fighting, each named after the prefab that fights so; the data files give them by
// number.
enum class Kind14AttackSet { FrostMage = 0, FrostWitch = 1 };

// A freezing shooter: strikes, heavy hits and a bolt that freezes its hero. Its turns end by a keyed
// event or by the freezing bolt's landing, never by both.
class EnemyKind14 : public EnemyUnit {
public:
    static constexpr float moveSeconds = 0.5f;

    Kind14AttackSet attackSet = Kind14AttackSet::FrostMage;
    // Also where its shots start.
    platform::Ref<platform::ParticleSystem> shotParticles;
    platform::Ref<platform::ParticleSystem> deathParticles;
    platform::Ref<platform::ParticleSystem> entranceParticles;

    void Setup() override;
    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnMoveDone() override;
    void ApplyDamage(core::HitInfo& hit) override;

private:
    void OnHit(const std::string& playing);
    void OnHeavyHit();
    void ShootFreezingBolt();
    void OnSpecialDone(const std::string& playing);
    void OnTurnEndEvent();
    void ShowShotParticles(bool shown);

    // A freezing bolt in flight owns the turn's end.
    bool boltInFlight_ = false;
};

}  // namespace fern::battle
