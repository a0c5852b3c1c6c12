#pragma once

#include <cstddef>
#include <functional>

namespace fern::platform {

// On a device the outside services (ads, store, sign-in, leaderboards) answer later, from their own threads,
// and the engine hands their answers to the game on the main thread. The stand-ins queue their answers here;
// the frame step delivers them before pointer input, so an answer never arrives inside the call that asked.
struct Services {
    // Queues an answer for the next delivery. One queued while a delivery runs waits for the next frame.
    static void Post(std::function<void()> answer);
    // Runs every answer queued before the call, in order; a fault in one is logged and ends only that one.
    static void DeliverPending();
    static std::size_t pendingCount();
};

}  // namespace fern::platform
