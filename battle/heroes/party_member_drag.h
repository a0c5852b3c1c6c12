#pragma once

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::battle {

class PartyFormation;

// Lets the player drag one of the home scene's heroes into a formation slot or back to the roster; a tap
// from the fifth stage on opens the hero's panel.
class PartyMemberDrag : public platform::Behaviour {
public:
    // A press held this long starts moving the hero.
    static constexpr float holdBeforeDrag = 0.1f;
    static constexpr int heroPanelProgress = 5;

    // Hidden while the hero is dragged.
    platform::Ref<platform::GameObject> marker;
    // The slot the hero overlaps now.
    platform::Ref<platform::GameObject> currentSlot;
    // Its place in the roster.
    platform::Vector3 homeLocalPosition;
    platform::Ref<PartyFormation> formation;
    float holdTime = 0.0f;
    // Pressed, and no drag has moved the hero yet.
    bool tapped = false;

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnTriggerStay2D(platform::Collider2D* other) override;
    void OnTriggerExit2D(platform::Collider2D* other) override;

    void ReturnHome();

private:
    void FollowPointer();
    void Drop();
};

}  // namespace fern::battle
