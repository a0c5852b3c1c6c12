#pragma once

#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// Takes the starter bundle's offer away once the bundle is bought, at once and after every restart.
class PurchasedFeatureHider : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> target;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPurchaseCompleted();

private:
    platform::Ref<platform::Image> image_;
};

}  // namespace fern::ui
