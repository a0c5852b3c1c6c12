#pragma once

#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::battle {

// The battle's item bag: the panel that slides in sideways with the item slots and back home when it
// closes or the phase changes. The counts themselves are core::ItemBag's.
class ItemBag : public platform::Behaviour {
public:
    static constexpr float slideSeconds = 0.25f;
    static constexpr float closeVolume = 1.0f;

    // Its world position at start; an x of exactly 0 means start has not run yet.
    platform::Vector3 homePosition;
    // Shown while the bag is open.
    platform::Ref<platform::GameObject> panel;
    // Enabled only while the bag is open.
    platform::Ref<platform::Image> image;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBagToggled(bool shown);
    void SlideHome();
    void SlideHomeIfPlaced();
    void CloseBag();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void SlideOut();
    void HidePanel();
};

}  // namespace fern::battle
