#pragma once

#include "battle/enemies/enemy_unit.h"

namespace fern::battle {

// Its prefabs' ways of fighting, each named after the prefab that fights so; the data files give them by
// number.
enum class Kind05Variant { Footman = 0, Sergeant = 1, Captain = 2 };

// A striker that, by variant, adds a special strike or calls two helpers onto the field.
class EnemyKind05 : public EnemyUnit {
public:
    platform::Ref<platform::GameObject> summonPrefab;
    bool firstSummonDone = false;
    Kind05Variant variant = Kind05Variant::Footman;

    void Setup() override;
    void NormalAction() override;
    void SpecialAction() override;
    void OnAnimationEvent(platform::AnimationState& state, int track,
                          const platform::AnimationEvent& event) override;
    void OnAnimationEnd(platform::AnimationState& state, int track) override;
    void ApplyDamage(core::HitInfo& hit) override;

private:
    void SummonOrStrike();
};

}  // namespace fern::battle
