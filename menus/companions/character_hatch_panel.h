#pragma once

#include <string_view>
#include <vector>

#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"

namespace fern::ui {

// The egg of the hatch view: each tap shows one more crack, the tap after the last crack reveals a companion
// of a random kind and tier, and Collect charges a paid draw and stores the companion in the first free slot.
class CharacterHatchPanel : public platform::Behaviour {
public:
    static constexpr float shakeSeconds = 0.25f;
    static constexpr float shakeAmplitude = 0.1f;
    static constexpr float shakePeriod = 0.12f;
    // Whole degrees from -maxTilt to maxTilt - 1.
    static constexpr int maxTilt = 15;
    // The tier rolls: up to tier1Roll of 100 tier 1, up to tier2Roll tier 2, above it tier 3.
    static constexpr float tier1Roll = 65.0f;
    static constexpr float tier2Roll = 95.0f;
    static constexpr float tapVolume = 0.6f;
    static constexpr float tapPitch = 3.0f;
    static constexpr std::string_view eggTapSound = "CompanionEggTap";
    static constexpr std::string_view revealSound = "CompanionReveal";

    platform::Ref<platform::GameObject> hiddenWhileHatching;
    platform::Ref<platform::GameObject> resultPanel;
    std::vector<platform::Ref<platform::GameObject>> crackStages;
    int crackIndex = 0;
    platform::Ref<platform::GameObject> drawnPreview;
    int drawnKind = 0;
    int drawnTier = 0;
    platform::Ref<platform::ParticleSystem> revealParticles;
    platform::Ref<platform::GameObject> freeHint;

    void OnEnable() override;
    void OnMouseDown() override;

    void OnTap();
    void Reveal();
    void Collect();
    // 1, 2 or 3 from a roll of 0 to 100, written to the log.
    static int RollTier();
    // How many kinds a draw can give: the companion prefabs there are.
    static int CompanionKindCount();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void Crack();
    bool ChargeDraw();
    void ResetRotation();
};

}  // namespace fern::ui
