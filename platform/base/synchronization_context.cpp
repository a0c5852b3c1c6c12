/*
 * Holds one context pointer per thread, null until that thread sets it. The pointer does not own
 * the context.
 */
#include "platform/base/synchronization_context.h"

namespace fern::platform {

namespace {

thread_local SynchronizationContext* currentContext = nullptr;

}  // namespace

SynchronizationContext* SynchronizationContext::Current() {
    return currentContext;
}

void SynchronizationContext::SetCurrent(SynchronizationContext* context) {
    currentContext = context;
}

}  // namespace fern::platform
