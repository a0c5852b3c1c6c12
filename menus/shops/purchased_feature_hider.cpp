/*
 * One handler hides the offer and is reached two ways: from Awake when the save already holds the
 * starter bundle, and from the purchase signal while the component is enabled.
 */
#include "menus/shops/purchased_feature_hider.h"

#include "core/event_hub.h"
#include "core/save_store.h"

namespace fern::ui {

void PurchasedFeatureHider::Awake() {
    // Fetched before the save check, because the handler called there disables this image.
    image_ = gameObject()->GetComponent<platform::Image>();
    if (core::SaveStore::HasStarterBundle()) OnPurchaseCompleted();
}

void PurchasedFeatureHider::OnEnable() {
    core::EventHub::PurchaseCompleted.Add(this, &PurchasedFeatureHider::OnPurchaseCompleted);
}

void PurchasedFeatureHider::OnDisable() {
    core::EventHub::PurchaseCompleted.Remove(this, &PurchasedFeatureHider::OnPurchaseCompleted);
}

void PurchasedFeatureHider::OnPurchaseCompleted() {
    if (target) target->SetActive(false);
    if (image_) image_->SetEnabled(false);
}

}  // namespace fern::ui
