#pragma once

#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/render/particle_system.h"
#include "platform/sprite/tk2d_base_sprite.h"
#include "platform/sprite/tk2d_ui_item.h"

namespace fern::battle {

// One reward chest of the victory row: it pops in, and a tap opens it (the first opening of a battle is
// free, each further one costs a Gem): it wiggles for a second, fades and leaves its prize, the stage's
// reward item or a Coin prize.
class BattleChest : public platform::Behaviour {
public:
    static constexpr int openingSteps = 20;
    static constexpr float showDelay = 0.35f;
    static constexpr float popDelay = 0.2f;
    static constexpr float popSeconds = 0.15f;
    static constexpr float swingSeconds = 0.05f;
    static constexpr float swingDegrees = 10.0f;
    static constexpr float wiggleSoundSeconds = 1.0f;
    static constexpr float fadeSeconds = 0.5f;

    // Completed half-swings of the wiggle.
    int wiggleSteps = 0;
    // Placed at a random offset when the chest starts.
    platform::Ref<platform::ParticleSystem> effectA;
    // Played when the chest opens.
    platform::Ref<platform::ParticleSystem> effectB;
    platform::Ref<platform::Tk2dBaseSprite> sprite;
    // The wiggle has started; the chest cannot start it again.
    bool opening = false;
    bool holdsItem = false;
    platform::Ref<platform::Tk2dUIItem> touchTarget;

    void Start() override;

    void Show();
    void PopIn();
    void TryOpen();
    // False, and nothing done, while the chest is still moving or already opening.
    bool StartWiggle();
    void OnWiggleStep();
    void Open();
    void SpawnItemPrize();
    void SpawnCoinPrize();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void PlacePrize(platform::GameObject* prize, float scale);
};

}  // namespace fern::battle
