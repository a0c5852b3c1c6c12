#pragma once

#include <functional>

namespace fern::platform {

// Where work posted from another thread runs: a thread that owns a context (the frame loop, a test's queue)
// sets itself as current and runs what is posted to it.
class SynchronizationContext {
public:
    virtual ~SynchronizationContext() = default;
    virtual void Post(std::function<void()> work) = 0;

    // The context of the calling thread, or none.
    static SynchronizationContext* Current();
    static void SetCurrent(SynchronizationContext* context);
};

}  // namespace fern::platform
