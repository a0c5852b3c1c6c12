/*
 * Builds polygon colliders on its object from the bounding boxes that the skins hold for one slot,
 * then switches them as the slot's attachment changes. Initialize fills the two maps, either from
 * Start or from a renderer reset, and leaves the colliders disabled. LateUpdate compares the slot
 * with the remembered box and calls SetCurrent on a difference.
 */
#include "libs/bounding_box_tracker.h"

#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/skeleton/skeleton_utility.h"

namespace fern::libs {

void BoundingBoxTracker::OnEnable() {
    ClearColliders();
    if (!skeletonRenderer)
        skeletonRenderer = gameObject()->GetComponentInParent<platform::SkeletonRenderer>();
    if (!skeletonRenderer) return;
    skeletonRenderer->OnReset.Remove(this, &BoundingBoxTracker::HandleReset);
    skeletonRenderer->OnReset.Add(this, &BoundingBoxTracker::HandleReset);
}

void BoundingBoxTracker::OnDisable() {
    if (skeletonRenderer) skeletonRenderer->OnReset.Remove(this, &BoundingBoxTracker::HandleReset);
}

void BoundingBoxTracker::Start() {
    // A renderer reset may already have built the colliders before Start; the flag avoids a second
    // build.
    if (!initialized && skeletonRenderer) Initialize();
}

void BoundingBoxTracker::HandleReset(platform::SkeletonRenderer&) {
    Initialize();
}

// The shown box is forgotten with its collider, so the next late update enables the new collider of it.
void BoundingBoxTracker::ClearColliders() {
    // This destroys each polygon collider on the object, including ones made elsewhere, so the
    // object should carry no others.
    for (platform::PolygonCollider2D* collider : gameObject()->GetComponents<platform::PolygonCollider2D>())
        platform::Destroy(collider);
    colliders.clear();
    names.clear();
    currentAttachment_.reset();
    currentCollider_ = nullptr;
    currentName_.clear();
}

void BoundingBoxTracker::Initialize() {
    if (slotName.empty() || !skeletonRenderer) return;
    initialized = true;
    ClearColliders();
    if (!skeletonRenderer->valid()) {
        // The handler is taken off while the renderer initialises, because an OnReset raised in
        // there would enter this method again halfway through.
        skeletonRenderer->OnReset.Remove(this, &BoundingBoxTracker::HandleReset);
        skeletonRenderer->Initialize(false);
        skeletonRenderer->OnReset.Add(this, &BoundingBoxTracker::HandleReset);
    }
    platform::Skeleton& skeleton = skeletonRenderer->skeleton();
    slot_ = skeleton.FindSlot(slotName);
    valid_ = false;
    if (!slot_ || !skeleton.data()) {
        ReportOnce("BoundingBoxTracker on " + gameObject()->name() + ": no slot named " + slotName);
        return;
    }
    const int slotIndex = skeleton.FindSlotIndex(slotName);
    // The walk covers the skins that are not worn too, so changing skin later needs no rebuild.
    for (const std::shared_ptr<const platform::Skin>& skin : skeleton.data()->skins) {
        for (const std::string& name : skin->FindNamesForSlot(slotIndex)) {
            auto box = std::dynamic_pointer_cast<const platform::BoundingBoxAttachment>(
                skin->GetAttachment(slotIndex, name));
            // A box shared by two skins gets one collider and keeps the name found first.
            if (!box || colliders.contains(box)) continue;
            platform::PolygonCollider2D* collider =
                platform::SkeletonUtility::AddBoundingBoxAsComponent(*box, *gameObject(), true);
            collider->SetEnabled(false);
            colliders.emplace(box, collider);
            names.emplace(box, name);
        }
    }
    valid_ = !colliders.empty();
    if (!valid_)
        platform::Log::Warning(std::string(NoBoundingBoxPrefix) + slotName +
                               std::string(NoBoundingBoxSuffix));
}

void BoundingBoxTracker::LateUpdate() {
    if (!skeletonRenderer || !skeletonRenderer->valid() || !slot_) return;
    if (slot_->attachment() == currentAttachment_.get()) return;
    // Another kind of attachment in the slot counts as no bounding box.
    SetCurrent(std::dynamic_pointer_cast<const platform::BoundingBoxAttachment>(slot_->sharedAttachment()));
}

void BoundingBoxTracker::SetCurrent(std::shared_ptr<const platform::BoundingBoxAttachment> attachment) {
    // The old collider goes off before the lookup, so at most one stays enabled whatever the
    // outcome.
    if (currentCollider_) currentCollider_->SetEnabled(false);
    const auto found = attachment ? colliders.find(attachment) : colliders.end();
    if (attachment && found == colliders.end())
        ReportOnce("BoundingBoxTracker on " + gameObject()->name() + ": bounding box " + attachment->name() +
                   " was not in the skins when it initialised");
    if (found == colliders.end()) {
        currentAttachment_.reset();
        currentCollider_ = nullptr;
        currentName_.clear();
        return;
    }
    currentCollider_ = found->second;
    if (currentCollider_) currentCollider_->SetEnabled(true);
    currentAttachment_ = std::move(attachment);
    // `attachment` is empty after the move, so the name is looked up through currentAttachment_.
    currentName_ = names[currentAttachment_];
}

void BoundingBoxTracker::ReportOnce(const std::string& what) {
    // Only the latest message is remembered: A, A logs once, while A, B, A logs three times.
    if (reported_ == what) return;
    reported_ = what;
    platform::Log::Warning(what);
}

}  // namespace fern::libs
