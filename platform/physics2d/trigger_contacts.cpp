#include "platform/physics2d/trigger_contacts.h"

#include <algorithm>
#include <vector>

#include "platform/base/bounds.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/physics2d/collider_2d.h"
#include "platform/physics2d/rigidbody_2d.h"

namespace fern::platform {

namespace {

struct Contact {
    Ref<Collider2D> first;
    Ref<Collider2D> second;

    bool Involves(const Collider2D& collider) const {
        return first.id() == collider.id() || second.id() == collider.id();
    }
    bool Joins(ObjectId a, ObjectId b) const {
        return (first.id() == a && second.id() == b) || (first.id() == b && second.id() == a);
    }
};

std::vector<Contact>& Contacts() {
    static std::vector<Contact> contacts;
    return contacts;
}

const bool contactsReset = Statics::Register(&TriggerContacts::Reset);

// A collider's world shape and bounds are worked out only once a pair that can touch needs them: most
// colliders of a scene (the units' touch areas) meet no trigger with a body in most steps.
struct Participant {
    Collider2D* collider = nullptr;
    Rigidbody2D* body = nullptr;
    bool trigger = false;
    // The collider's kept shape and bounds, which nothing in the step changes.
    const ColliderShape2D* shape = nullptr;
    const Bounds* bounds = nullptr;
    bool placed = false;

    void Place() {
        if (placed) return;
        bounds = &collider->keptBounds();
        shape = &collider->KeptWorldShape();
        placed = true;
    }
};

bool CanTouch(const Participant& a, const Participant& b) {
    if (!a.trigger && !b.trigger) return false;
    if (!a.body && !b.body) return false;
    return a.body != b.body;
}

void Send(const Ref<Collider2D>& to, const Ref<Collider2D>& other, void (Behaviour::*message)(Collider2D*)) {
    Collider2D* receiver = to.get();
    if (!receiver || !receiver->gameObject()) return;
    SendColliderMessage(*receiver->gameObject(), message, other.get());
}

void SendExit(const Contact& contact) {
    Send(contact.first, contact.second, &Behaviour::OnTriggerExit2D);
    Send(contact.second, contact.first, &Behaviour::OnTriggerExit2D);
}

// Buffers kept from step to step; the step is never re-entered (handlers cannot run the physics).
struct StepBuffers {
    std::vector<Participant> live;
    // Where the triggers are among `live`, in its order.
    std::vector<std::size_t> triggers;
    std::vector<Contact> touching;
    std::vector<Contact> ended;
    std::vector<Contact> kept;
};

StepBuffers& ContactBuffers() {
    static StepBuffers buffers;
    return buffers;
}

// The entries are reused from step to step; only the few that are placed need their shapes.
void CollectLive(std::vector<Participant>& live, std::vector<std::size_t>& triggers) {
    std::size_t count = 0;
    triggers.clear();
    Engine* engine = Engine::Current();
    if (engine) {
        for (Collider2D* collider : engine->ComponentsOfType<Collider2D>()) {
            // The list is the scene order just made and nothing has changed since, so its objects are
            // active.
            if (!collider->isLiveInSceneOrder()) continue;
            if (count == live.size()) live.emplace_back();
            Participant& participant = live[count++];
            participant.collider = collider;
            participant.body = collider->attachedRigidbody();
            participant.trigger = collider->isTrigger;
            participant.placed = false;
            if (participant.trigger) triggers.push_back(count - 1);
        }
    }
    live.resize(count);
}

void TryPair(Participant& a, Participant& b, std::vector<Contact>& touching) {
    if (!CanTouch(a, b)) return;
    a.Place();
    b.Place();
    const Vector3 aMin = a.bounds->min(), aMax = a.bounds->max();
    const Vector3 bMin = b.bounds->min(), bMax = b.bounds->max();
    if (aMin.x > bMax.x || bMin.x > aMax.x || aMin.y > bMax.y || bMin.y > aMax.y) return;
    if (a.shape->Overlaps(*b.shape)) touching.push_back({a.collider, b.collider});
}

// Every pair in scene order (the earlier first, then the later). A pair needs a trigger, so a collider that
// is not one meets only the triggers after it, in the order a pass over every later collider would.
void FindTouching(std::vector<Participant>& live, const std::vector<std::size_t>& triggers,
                  std::vector<Contact>& touching) {
    touching.clear();
    std::size_t laterTrigger = 0;
    for (std::size_t i = 0; i < live.size(); ++i) {
        while (laterTrigger < triggers.size() && triggers[laterTrigger] <= i)
            ++laterTrigger;
        if (live[i].trigger) {
            for (std::size_t j = i + 1; j < live.size(); ++j)
                TryPair(live[i], live[j], touching);
        } else {
            for (std::size_t k = laterTrigger; k < triggers.size(); ++k)
                TryPair(live[i], live[triggers[k]], touching);
        }
    }
}

}  // namespace

void TriggerContacts::Step() {
    StepBuffers& b = ContactBuffers();
    CollectLive(b.live, b.triggers);
    FindTouching(b.live, b.triggers, b.touching);

    b.ended.clear();
    b.kept.clear();
    for (const Contact& contact : Contacts()) {
        const bool still = std::any_of(b.touching.begin(), b.touching.end(), [&](const Contact& now) {
            return now.Joins(contact.first.id(), contact.second.id());
        });
        (still ? b.kept : b.ended).push_back(contact);
    }
    Contacts().swap(b.kept);
    for (const Contact& contact : b.ended)
        SendExit(contact);

    for (const Contact& now : b.touching) {
        // An earlier handler may have switched either side off.
        if (!now.first || !now.second || !now.first->isLive() || !now.second->isLive()) continue;
        auto& contacts = Contacts();
        const bool known = std::any_of(contacts.begin(), contacts.end(), [&](const Contact& contact) {
            return contact.Joins(now.first.id(), now.second.id());
        });
        if (!known) contacts.push_back(now);
        auto message = known ? &Behaviour::OnTriggerStay2D : &Behaviour::OnTriggerEnter2D;
        Send(now.first, now.second, message);
        Send(now.second, now.first, message);
    }
}

void TriggerContacts::End(Collider2D& collider) {
    auto& contacts = Contacts();
    std::vector<Contact> ended;
    for (const Contact& contact : contacts)
        if (contact.Involves(collider)) ended.push_back(contact);
    if (ended.empty()) return;
    contacts.erase(std::remove_if(contacts.begin(), contacts.end(),
                                  [&](const Contact& contact) { return contact.Involves(collider); }),
                   contacts.end());
    for (const Contact& contact : ended)
        SendExit(contact);
}

void TriggerContacts::Reset() {
    Contacts().clear();
}

}  // namespace fern::platform
