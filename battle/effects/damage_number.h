#pragma once

#include "core/hit_info.h"
#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/sprite/tk2d_text_mesh.h"

namespace fern::battle {

// The number that pops up over a unit that was hit or healed, rises and fades.
class DamageNumber : public platform::Behaviour {
public:
    static constexpr float criticalScale = 1.5f;
    static constexpr float popScale = 4.0f;
    static constexpr float lifetime = 2.5f;

    platform::Ref<platform::Tk2dTextMesh> text;
    // One unless the hit is critical.
    platform::Vector3 targetScale = platform::Vector3::one();

    void Awake() override;
    void Show(const core::HitInfo& hit);

private:
    void ShowMiss();
    void ShowHeal(const core::HitInfo& hit);
    void ShowDamage(const core::HitInfo& hit);
    void PlayPopUp();
};

}  // namespace fern::battle
