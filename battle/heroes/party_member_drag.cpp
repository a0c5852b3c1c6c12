/*
 * Moves a home-scene hero with the pointer and, on release, hands it to the formation or sends it
 * back to its roster place. The press raises a tap flag, the drag adds up hold time and lowers the
 * flag once the hero moves, and the release acts on both the flag and the current slot. The
 * trigger callbacks keep that slot up to date in between, so a drop is decided by what the hero's
 * collider touches, not by where the pointer is.
 */
#include "battle/heroes/party_member_drag.h"

#include "battle/heroes/party_formation.h"
#include "battle/units/battle_names.h"
#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "platform/input/input.h"
#include "platform/objects/scene_manager.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"

namespace fern::battle {

using platform::GameObject;
using platform::Vector3;

namespace {

bool InHomeScene() {
    return platform::SceneManager::GetActiveSceneName() == core::Keys::homeSceneName;
}

bool IsFormationSlot(const platform::Collider2D* other) {
    return other && other->gameObject()->CompareTag(BattleNames::formationSlotTag);
}

}  // namespace

void PartyMemberDrag::Awake() {
    GameObject* holder = GameObject::Find(BattleNames::formationObject);
    formation = holder ? holder->GetComponent<PartyFormation>() : nullptr;
    platform::Transform* found = transform()->Find(BattleNames::memberMarkerPath);
    marker = found ? found->gameObject() : nullptr;
    // Read before a drag can move the hero, and in local space, so the place stays right if the
    // parent moves.
    homeLocalPosition = transform()->localPosition();
}

void PartyMemberDrag::OnMouseDown() {
    tapped = true;
}

void PartyMemberDrag::OnMouseDrag() {
    if (!InHomeScene()) return;
    holdTime += platform::Time::deltaTime();
    // With frames of 0.04 s the sum goes 0.04, 0.08, 0.12, so the hero first moves on the third.
    if (holdTime > holdBeforeDrag) FollowPointer();
}

// The hero hangs one body height below the finger, so the finger does not hide it.
void PartyMemberDrag::FollowPointer() {
    const platform::Camera* camera = GetComponentInParent<platform::Camera>();
    if (!camera) camera = platform::Camera::main();
    if (!camera) return;
    const Vector3 point = camera->ScreenToWorldPoint(platform::Input::mousePosition());
    const auto* collider = GetComponent<platform::Collider2D>();
    const float height = collider ? collider->bounds().size().y : 0.0f;
    transform()->SetPosition({point.x, point.y - height, transform()->position().z});
    if (marker) marker->SetActive(false);
    tapped = false;
}

void PartyMemberDrag::OnMouseUp() {
    if (!InHomeScene()) return;
    // Runs after a plain tap too: a hero in a slot is placed there again, another is sent home
    // again.
    Drop();
    if (marker) marker->SetActive(true);
    if (tapped && core::GameState::GetProgress() >= heroPanelProgress) {
        core::EventHub::RaiseHeroPanelToggled(true);
        tapped = false;
    }
    holdTime = 0.0f;
}

void PartyMemberDrag::Drop() {
    if (currentSlot) {
        if (formation) formation->PlaceMember(gameObject(), currentSlot.get());
        core::EventHub::RaisePartyMemberPlaced();
        return;
    }
    ReturnHome();
    if (formation) formation->RemoveMember(gameObject());
}

void PartyMemberDrag::OnTriggerStay2D(platform::Collider2D* other) {
    // Set again on each stay call, so when leaving one of two overlapped slots clears the
    // reference, the other slot fills it back in.
    if (IsFormationSlot(other)) currentSlot = other->gameObject();
}

void PartyMemberDrag::OnTriggerExit2D(platform::Collider2D* other) {
    if (IsFormationSlot(other)) currentSlot.reset();
}

void PartyMemberDrag::ReturnHome() {
    transform()->SetLocalPosition(homeLocalPosition);
    currentSlot.reset();
}

}  // namespace fern::battle
