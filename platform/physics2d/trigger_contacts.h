#pragma once

namespace fern::platform {

class Collider2D;

// The trigger contacts between 2D colliders, kept from one physics step to the next (the rule is on
// Physics2D::Simulate).
struct TriggerContacts {
    static void Step();
    // Ends every contact of a collider that stops taking part, messaging both sides.
    static void End(Collider2D& collider);
    static void Reset();
};

}  // namespace fern::platform
