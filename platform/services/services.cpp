/*
 * Holds posted answers in one queue and runs them in batches, catching whatever an answer throws.
 * A statics reset discards those still waiting.
 */
#include "platform/services/services.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/statics.h"
#include "platform/objects/engine.h"

namespace fern::platform {

namespace {

std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> queue;
    return queue;
}

void Deliver(const std::function<void()>& answer) {
    try {
        answer();
    } catch (const std::exception& error) {
        Log::Error(std::string("Service answer failed: ") + error.what());
    } catch (...) {
        Log::Error("Service answer failed with an unknown error");
    }
}

void ResetQueue() {
    Queue().clear();
}

const bool servicesReset = Statics::Register(&ResetQueue);

}  // namespace

void Services::Post(std::function<void()> answer) {
    // An empty function is dropped here, so delivery has no uncallable entry to run.
    if (answer) Queue().push_back(std::move(answer));
}

void Services::DeliverPending() {
    std::vector<std::function<void()>> due;
    // Taking the whole batch first lets an answer post another without changing the vector being
    // looped over.
    due.swap(Queue());
    for (const auto& answer : due)
        Deliver(answer);
}

std::size_t Services::pendingCount() {
    return Queue().size();
}

}  // namespace fern::platform
